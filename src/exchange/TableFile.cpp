// Spreadsheet files read into rows of texts: CSV parsed straight from the file's bytes (cell by
// cell, so the text is held once), XLSX through libzip and Qt's XML stream reader. The XML loops
// step with readNext: Qt 6.4's readNextStartElement reads on past the end of the document and
// reports a complete one as ended early.
#include "TableFile.h"

#include "ExchangeText.h"
#include "FileErrorText.h"
#include "Zip.h"
#include "uModel.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QXmlStreamReader>

#include <array>

namespace {
// Both texts go in with one arg call, so a "%2" inside a file name is not taken for a place
// marker.
[[noreturn]] void Fail(const QString& fileName, const QString& reason) {
  throw ERackoraError(QStringLiteral("\"%1\": %2").arg(fileName, reason));
}

// Whole megabytes, rounded down; the default limit shows as 256.
QString TooLargeText(const TTableLimits& limits) {
  return TExchangeText::tr("Die Datei ist größer als %1 MB.").arg(QString::number(limits.FileBytes / (1024 * 1024)));
}

// row counts from 1: callers pass RowCount() + 1, as the row being read has not been ended yet. In
// a CSV file this can differ from the line number, because a quoted cell may hold line breaks.
QString LongCellText(int row, const TTableLimits& limits) {
  return TExchangeText::tr("Eine Zelle in Zeile %1 ist länger als %2 Zeichen.")
      .arg(QString::number(row), QString::number(limits.CellChars));
}

QString WideRowText(int row, const TTableLimits& limits) {
  return TExchangeText::tr("Zeile %1 hat mehr als %2 Spalten.")
      .arg(QString::number(row), QString::number(limits.Columns));
}

// The characters of Windows-1252 at 0x80 to 0x9F; the other bytes are the same code points.
constexpr std::array<char16_t, 32> Cp1252High = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// One byte gives one character, so the text has its final length from the start. A byte outside
// the table's range is its own code point: 0xE4 becomes "ä".
QString FromCp1252(QByteArrayView bytes) {
  QString text(bytes.size(), Qt::Uninitialized);
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    text[i] = QChar(b >= 0x80 && b <= 0x9F ? Cp1252High[b - 0x80] : char16_t(b));
  }
  return text;
}

// Whether the bytes are valid UTF-8, checked without decoding them.
bool ValidUtf8(const QByteArray& bytes) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
  const qsizetype n = bytes.size();
  for (qsizetype i = 0; i < n;) {
    const unsigned char c = p[i];
    if (c < 0x80) {
      ++i;
      continue;
    }
    int more = 0;
    unsigned int code = 0;
    // The lead byte tells how many bytes follow and holds the top bits of the code. For 0xC3 0xA4,
    // code starts as 3 and becomes 3 * 64 + 0x24 = 0xE4.
    if ((c & 0xE0) == 0xC0) {
      more = 1;
      code = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      more = 2;
      code = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      more = 3;
      code = c & 0x07;
    } else {
      return false;
    }
    for (int k = 1; k <= more; ++k) {
      // A sequence cut off by the end of the bytes is invalid too.
      if (i + k >= n || (p[i + k] & 0xC0) != 0x80) return false;
      code = (code << 6) | (p[i + k] & 0x3F);
    }
    static constexpr unsigned int least[] = {0, 0x80, 0x800, 0x10000};
    // Refuses codes written with more bytes than they need (0xC0 0x80 gives 0, below the least
    // 0x80 for two bytes), surrogates and codes past the end of Unicode. Without a byte-order
    // mark, one such sequence makes ReadCsvBytes take the whole file for Windows-1252.
    if (code < least[more] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += more + 1;
  }
  return true;
}

// The separator the first line uses most, outside quotes: ";", "," or tab (";" when none).
char FindSeparator(const QByteArray& bytes) {
  int counts[3] = {0, 0, 0};
  const char separators[3] = {';', ',', '\t'};
  bool quoted = false;
  for (const char c : bytes) {
    // A doubled quote flips the flag twice and so changes nothing. A line break inside quotes does
    // not end the first line.
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '\r' || c == '\n') break;
    for (int s = 0; s < 3; ++s)
      if (c == separators[s]) ++counts[s];
  }
  int best = 0;
  // Only a higher count wins, so a tie goes to the earlier separator: "a;b,c" is split at ";".
  for (int s = 1; s < 3; ++s)
    if (counts[s] > counts[best]) best = s;
  return separators[best];
}

// Column "A" = 0, "Z" = 25, "AA" = 26 … of a cell reference such as "AB12"; -1 when none.
int ColumnOf(QStringView reference) {
  int column = 0;
  bool any = false;
  for (const QChar c : reference) {
    if (c < u'A' || c > u'Z') break;
    // The letters are digits from 1 to 26, with no zero, hence the minus one on return: "AB" is 1
    // * 26 + 2 = 28, column 27.
    column = column * 26 + (c.unicode() - u'A' + 1);
    any = true;
    // Stops long before a run of letters could overflow the int. ReadXlsxFile puts a cell with -1
    // into the next column.
    if (column > 20'000) return -1;
  }
  return any ? column - 1 : -1;
}

// A workbook's text with its escapes taken off: "_xHHHH_" stands for the character HHHH (a line
// break or another control character), "_x005F_" for the underscore of a literal "_xHHHH_".
QString Unescaped(const QString& text) {
  if (!text.contains(QStringLiteral("_x"))) return text;
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'_' && i + 6 < text.size() && text[i + 1] == u'x' && text[i + 6] == u'_') {
      bool ok = false;
      const ushort code = QStringView(text).mid(i + 2, 4).toUShort(&ok, 16);
      if (ok) {
        out += QChar(code);
        // Six here and one from the loop step over the seven characters of the escape. The
        // character put out is not scanned again, so "_x005F_x000A_" becomes the literal "_x000A_"
        // and not a line break.
        i += 6;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

// The text of an element and everything inside it (rich text runs), without phonetic runs.
QString InnerText(QXmlStreamReader& xml) {
  QString text;
  // Counts the element the reader stands on. The loop ends on that element's end tag, so the
  // caller's next readNext goes on with whatever follows it.
  int depth = 1;
  bool phonetic = false;
  while (depth > 0 && !xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      ++depth;
      if (xml.name() == u"rPh") phonetic = true;
    } else if (xml.isEndElement()) {
      --depth;
      if (xml.name() == u"rPh") phonetic = false;
    } else if (xml.isCharacters() && !phonetic) {
      text += xml.text();
    }
  }
  // Unescaped only once joined, so an escape that arrives in several pieces is still recognized.
  return Unescaped(text);
}
}  // namespace

// FRowEnds holds running totals: with row ends 3 and 5, row 1 has 5 - 3 = 2 cells. A row outside
// the table has none, which makes Cell and Row return empty results for it.
int TTable::CellCount(int row) const {
  if (row < 0 || row >= RowCount()) return 0;
  const quint32 first = row == 0 ? 0 : FRowEnds[static_cast<std::size_t>(row - 1)];
  return static_cast<int>(FRowEnds[static_cast<std::size_t>(row)] - first);
}

QString TTable::Cell(int row, int column) const {
  if (column < 0 || column >= CellCount(row)) return QString();
  // The cell's index in the whole table, then its bytes in FText: with row ends 3 and 5, row 1,
  // column 1 is cell 4, which runs from FCellEnds[3] to FCellEnds[4].
  const std::size_t cell =
      (row == 0 ? 0 : FRowEnds[static_cast<std::size_t>(row - 1)]) + static_cast<std::size_t>(column);
  const quint32 start = cell == 0 ? 0 : FCellEnds[cell - 1];
  return QString::fromUtf8(QByteArrayView(FText).sliced(start, FCellEnds[cell] - start));
}

QStringList TTable::Row(int row) const {
  QStringList cells;
  for (int c = 0; c < CellCount(row); ++c) cells << Cell(row, c);
  return cells;
}

// Builds a string for each cell, which gives up the memory that the single buffer saves.
std::vector<QStringList> TTable::Rows() const {
  std::vector<QStringList> rows;
  for (int r = 0; r < RowCount(); ++r) rows.push_back(Row(r));
  return rows;
}

// The cell belongs to no row until EndRow records the count; up to then CellCount and Cell do not
// show it.
void TTable::AddCell(QByteArrayView utf8) {
  FText.append(utf8);
  FCellEnds.push_back(static_cast<quint32>(FText.size()));
}

// Settles encoding and separator first, then splits the bytes in one pass. Working on bytes is
// sound because quotes, separators and line ends are ASCII, and no byte of a longer UTF-8 sequence
// is in that range. Each cell is converted, if need be, when it ends.
TTable ReadCsvBytes(const QByteArray& bytes, const QString& fileName, const TTableLimits& limits) {
  if (bytes.size() > limits.FileBytes) Fail(fileName, TooLargeText(limits));
  const bool bom = bytes.startsWith("\xEF\xBB\xBF");
  // A byte-order mark settles the encoding without a check of the bytes.
  const bool utf8 = bom || ValidUtf8(bytes);
  if (bytes.contains('\0')) Fail(fileName, TExchangeText::tr("Die Datei ist keine Textdatei (CSV)."));
  const char separator = FindSeparator(bytes);

  TTable table;
  QByteArray cell;
  int cells = 0;  // in the row being read
  bool quoted = false, started = false;
  // A cell's UTF-8 takes at most four bytes a character: past that, it is too long for sure.
  const auto checkLength = [&] {
    // The bound is in bytes, 131'068 with the default limit; LL keeps the product in 64 bits.
    if (cell.size() > limits.CellChars * 4LL) Fail(fileName, LongCellText(table.RowCount() + 1, limits));
  };
  const auto endCell = [&] {
    checkLength();
    // Tested before the cell is added, so a row may hold exactly limits.Columns cells.
    if (cells >= limits.Columns) Fail(fileName, WideRowText(table.RowCount() + 1, limits));
    if (utf8)
      table.AddCell(QByteArrayView(cell));
    else
      table.AddCell(FromCp1252(cell));
    ++cells;
    cell.clear();
    started = false;
  };
  const auto endRow = [&] {
    // Closes the pending cell first, so a blank line becomes a row with one empty cell.
    endCell();
    if (table.RowCount() >= limits.Rows)
      Fail(fileName, TExchangeText::tr("Die Datei hat mehr als %1 Zeilen.").arg(ShownCount(limits.Rows)));
    table.EndRow();
    cells = 0;
  };
  const qsizetype n = bytes.size();
  for (qsizetype i = bom ? 3 : 0; i < n; ++i) {
    const char c = bytes[i];
    if (quoted) {
      if (c == '"') {
        if (i + 1 < n && bytes[i + 1] == '"') {
          cell += '"';
          ++i;
        } else {
          quoted = false;
        }
      } else {
        cell += c;
        checkLength();  // a quoted cell may run to the end of the file
      }
      continue;
    }
    // A quote after other characters is plain text. started stays true after the closing quote, so
    // a further quote in the same cell does not open a new quoted part.
    if (c == '"' && !started) {
      quoted = started = true;
    } else if (c == separator) {
      endCell();
    } else if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < n && bytes[i + 1] == '\n') ++i;
      endRow();
    } else {
      cell += c;
      started = true;
    }
  }
  // Ends a last line that has no line end. cells > 0 covers one that stops after a separator: "a;"
  // has two cells. A quote left open also ends here, with the text read so far.
  if (started || !cell.isEmpty() || cells > 0) endRow();
  return table;
}

namespace {
// An XLSX workbook being read: its entries within the bounds, its sheets by name and part.
class TWorkbook {
 public:
  // Refuses a file that does not open as an archive, so the other methods can rely on an open
  // FZip.
  TWorkbook(const QString& path, const TTableLimits& limits) : FZip(path), FName(FileNameOf(path)), FLimits(limits) {
    if (!FZip.IsOpen()) Fail(FName, TExchangeText::tr("Die Datei ist keine gültige Excel-Arbeitsmappe (XLSX)."));
  }
  const QString& FileName() const { return FName; }

  // Unpacks one entry, up to FileBytes. An optional entry that is missing comes back empty, just
  // like one without content; a needed one ends the reading.
  QByteArray Entry(const QString& name, bool needed) {
    std::optional<QByteArray> bytes;
    try {
      bytes = FZip.Read(name, FLimits.FileBytes);
    } catch (const ERackoraError& e) {
      // Raised again through Fail, which puts the workbook's name in front of the message.
      Fail(FName, e.Message());
    }
    if (!bytes && needed)
      Fail(FName, TExchangeText::tr("Der Arbeitsmappe fehlt \"%1\"; sie ist keine gültige XLSX-Datei.").arg(name));
    return bytes.value_or(QByteArray());
  }

  // atEnd() is also true after a parse error, so the end of a loop does not show that the document
  // was complete. Each loop over an entry is followed by this call before its results are used.
  void Check(const QXmlStreamReader& xml, const QString& name) const {
    if (xml.hasError())
      Fail(FName, TExchangeText::tr("\"%1\" in der Arbeitsmappe ist beschädigt (%2).").arg(name, xml.errorString()));
  }

  // The sheets in the workbook's order: their names and the entries that hold them.
  std::vector<std::pair<QString, QString>> Sheets() {
    std::vector<std::pair<QString, QString>> sheets;  // name and relation id, then part
    {
      const QString part = QStringLiteral("xl/workbook.xml");
      QXmlStreamReader xml(Entry(part, true));
      while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"sheet") {
          QString id;
          // Compares the name without its prefix, so "r:id" is found whatever prefix the file
          // binds to that namespace; "sheetId" is a different name and does not match.
          for (const QXmlStreamAttribute& a : xml.attributes())
            if (a.name() == u"id") id = a.value().toString();
          sheets.emplace_back(xml.attributes().value(QStringLiteral("name")).toString(), id);
        }
      Check(xml, part);
    }
    if (sheets.empty()) Fail(FName, TExchangeText::tr("Die Arbeitsmappe enthält kein Tabellenblatt."));
    QHash<QString, QString> targets;
    {
      const QString part = QStringLiteral("xl/_rels/workbook.xml.rels");
      QXmlStreamReader xml(Entry(part, true));
      while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"Relationship")
          targets.insert(xml.attributes().value(QStringLiteral("Id")).toString(),
                         xml.attributes().value(QStringLiteral("Target")).toString());
      Check(xml, part);
    }
    for (auto& [name, id] : sheets) {
      QString target = targets.value(id);
      // Targets are relative to the "xl" folder unless they start with a slash:
      // "worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml", and
      // "/xl/worksheets/sheet1.xml" only loses its slash.
      target = target.startsWith(u'/') ? target.mid(1) : QStringLiteral("xl/") + target;
      // Looks the id up again, because target has its "xl/" in front by now and no longer shows
      // that the relation is missing.
      if (targets.value(id).isEmpty() || target.contains(QStringLiteral("..")))
        Fail(FName, TExchangeText::tr("Die Arbeitsmappe verweist auf ein ungültiges Blatt \"%1\".").arg(name));
      // id is a reference into the list, so this replaces the relation id with the entry's name in
      // the result.
      id = target;
    }
    return sheets;
  }

 private:
  TZipReader FZip;
  QString FName;
  const TTableLimits FLimits;  // a copy: callers may pass a temporary
};
}  // namespace

// Reads only the list of sheets and their relations, not the cells. One sheet with an invalid
// target still fails the whole call.
QStringList XlsxSheetNames(const QString& path) {
  TWorkbook book(path, TTableLimits());
  QStringList names;
  for (const auto& sheet : book.Sheets()) names << sheet.first;
  return names;
}

// Reads the sheet list, then all shared strings, then the chosen sheet. The strings must come
// before the sheet, since its cells of type "s" hold only an index into them.
TTable ReadXlsxFile(const QString& path, const TTableLimits& limits, int sheet) {
  TWorkbook book(path, limits);
  const QString fileName = book.FileName();
  const auto sheets = book.Sheets();
  if (sheet < 0 || sheet >= static_cast<int>(sheets.size()))
    Fail(fileName, TExchangeText::tr("Die Arbeitsmappe hat kein Blatt Nummer %1.").arg(QString::number(sheet + 1)));
  const QString sheetPart = sheets[static_cast<std::size_t>(sheet)].second;
  const auto entry = [&](const QString& name, bool needed) { return book.Entry(name, needed); };
  const auto damaged = [&](const QXmlStreamReader& xml, const QString& name) { book.Check(xml, name); };

  QStringList shared;
  qint64 sharedChars = 0;
  if (const QByteArray strings = entry(QStringLiteral("xl/sharedStrings.xml"), false); !strings.isEmpty()) {
    QXmlStreamReader xml(strings);  // a workbook of inline strings and numbers has none
    while (!xml.atEnd())
      if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"si") {
        // An empty "si" adds an empty string too; skipping it would shift the index of every
        // string after it.
        shared << InnerText(xml);
        sharedChars += shared.back().size();
        if (sharedChars > limits.FileBytes) Fail(fileName, TExchangeText::tr("Die Arbeitsmappe enthält zu viel Text."));
      }
    damaged(xml, QStringLiteral("xl/sharedStrings.xml"));
  }

  // How the program's language writes the values of true-or-false cells, as spreadsheets show them.
  const QString trueText = TExchangeText::tr("WAHR"), falseText = TExchangeText::tr("FALSCH");
  TTable table;
  QXmlStreamReader xml(entry(sheetPart, true));
  int cells = -1;  // in the row being read; -1 before the first row
  while (!xml.atEnd()) {
    const QXmlStreamReader::TokenType token = xml.readNext();
    if (token == QXmlStreamReader::EndElement && xml.name() == u"row") {
      table.EndRow();
      // Makes the loop pass over a "c" element that stands outside a row.
      cells = -1;
      continue;
    }
    if (token != QXmlStreamReader::StartElement) continue;
    if (xml.name() == u"row") {
      if (table.RowCount() >= limits.Rows)
        Fail(fileName, TExchangeText::tr("Das Blatt hat mehr als %1 Zeilen.").arg(ShownCount(limits.Rows)));
      // An element without content still gives a start and an end token, so an empty "row" becomes
      // a row without cells.
      cells = 0;
    } else if (xml.name() == u"c" && cells >= 0) {
      const QXmlStreamAttributes attributes = xml.attributes();
      const QString type = attributes.value(QStringLiteral("t")).toString();
      int column = ColumnOf(attributes.value(QStringLiteral("r")));
      if (column < cells) column = cells;  // no reference, or one that goes back: the next cell
      if (column >= limits.Columns) Fail(fileName, WideRowText(table.RowCount() + 1, limits));
      QString value;
      // Walks the cell's children down to its own end tag. "v" and "is" do not raise depth,
      // because readElementText and InnerText already consume their end tags; anything else, such
      // as a formula, is stepped through without being kept.
      int depth = 1;
      while (depth > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement()) {
          --depth;
        } else if (xml.isStartElement()) {
          if (xml.name() == u"v") {
            value = xml.readElementText();
          } else if (xml.name() == u"is") {
            value = InnerText(xml);
          } else {
            ++depth;
          }
        }
      }
      // The type decides what value means. An index that is no number or outside the list gives an
      // empty cell, not a refusal. Types without a branch here, such as plain numbers, keep the
      // text as the file writes it.
      if (type == u"s") {
        bool ok = false;
        const int index = value.toInt(&ok);
        value = ok && index >= 0 && index < shared.size() ? shared[index] : QString();
      } else if (type == u"str") {
        value = Unescaped(value);
      } else if (type == u"b") {
        value = value == u"1" ? trueText : falseText;
      }
      if (value.size() > limits.CellChars) Fail(fileName, LongCellText(table.RowCount() + 1, limits));
      // A sheet may leave out empty cells: after A1, cells is 1, and C1 has column 2, so one empty
      // cell is added for B before C1.
      for (; cells < column; ++cells) table.AddCell(QByteArrayView());
      table.AddCell(value);
      ++cells;
    }
  }
  // Only now is it known that the sheet was read to its end; on damage the table is discarded with
  // the exception.
  damaged(xml, sheetPart);
  return table;
}

// sheet has no effect on a CSV file.
TTable ReadTableFile(const QString& path, const TTableLimits& limits, int sheet) {
  if (LowerExtension(path) == QStringLiteral(".xlsx")) return ReadXlsxFile(path, limits, sheet);
  const QString fileName = FileNameOf(path);
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) Fail(fileName, GermanFileError(file));
  // Checked before readAll, so a file over the limit is not loaded first.
  if (file.size() > limits.FileBytes) Fail(fileName, TooLargeText(limits));
  const QByteArray bytes = file.readAll();
  // readAll has no failure result of its own: it returns what it got, and only error() tells a
  // broken read from a short file.
  if (file.error() != QFileDevice::NoError) Fail(fileName, GermanFileError(file));
  return ReadCsvBytes(bytes, fileName, limits);
}
