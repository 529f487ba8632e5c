/*
 * Turns clipboard text into rows of cells and back. The parser makes one pass with a flag for
 * quoted cells, and the writer quotes the cells that the parser would otherwise split or misread.
 */
#include "TabText.h"

TCellBlock ParseTabText(const QString& text, int maxRows, int maxColumns) {
  TCellBlock rows;
  QStringList row;
  QString cell;
  bool quoted = false;       // inside a quoted cell
  bool cellStarted = false;  // the cell has a character (or quotes) of its own
  const auto endCell = [&] {
    // Cells past the limit are dropped but still scanned, so quotes and line ends in them keep
    // their meaning.
    if (row.size() < maxColumns) row << cell;
    cell.clear();
    cellStarted = false;
  };
  const auto endRow = [&] {
    endCell();
    if (static_cast<int>(rows.size()) < maxRows) rows.push_back(row);
    row.clear();
  };
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = text[i];
    if (quoted) {
      if (c == u'"') {
        if (i + 1 < n && text[i + 1] == u'"') {
          cell += u'"';
          ++i;
        } else {
          quoted = false;
        }
      } else {
        cell += c;
      }
      continue;
    }
    // A quote opens a quoted cell only as its first character; in 5" it is plain text.
    if (c == u'"' && !cellStarted) {
      quoted = true;
      cellStarted = true;
    } else if (c == u'\t') {
      endCell();
    } else if (c == u'\r' || c == u'\n') {
      if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') ++i;
      endRow();
    } else {
      cell += c;
      cellStarted = true;
    }
  }
  // Ends a last row without a line end; after "a" and a tab, it adds the empty second cell.
  if (cellStarted || !cell.isEmpty() || !row.isEmpty()) endRow();
  return rows;
}

QString TabText(const TCellBlock& block) {
  QString text;
  for (const QStringList& row : block) {
    for (qsizetype c = 0; c < row.size(); ++c) {
      if (c > 0) text += u'\t';
      const QString& cell = row[c];
      const bool quote = cell.contains(u'\t') || cell.contains(u'"') || cell.contains(u'\n') || cell.contains(u'\r');
      if (quote)
        text += u'"' + QString(cell).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
      else
        text += cell;
    }
    text += QStringLiteral("\r\n");
  }
  return text;
}
