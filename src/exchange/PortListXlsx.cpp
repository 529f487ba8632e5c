// Port lists as XLSX workbooks through libxlsxwriter, in its constant-memory mode: each row goes
// to a temporary file as it is made, so a list of a million ports is never held whole.
#include "PortListXlsx.h"

#include "ExchangeText.h"
#include "FileErrorText.h"
#include "SafeWrite.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <memory>

namespace {
constexpr double MaxColumnWidth = 60;  // in characters; a longer text shows when the cell is chosen
constexpr double ColumnMargin = 2;     // the heading's filter button

struct TWorkbookCloser {
  void operator()(lxw_workbook* workbook) const { workbook_close(workbook); }
};
using TWorkbook = std::unique_ptr<lxw_workbook, TWorkbookCloser>;

ERackoraError CannotSave(const QString& path, const QString& reason) {
  return ERackoraError(TExchangeText::tr("\"%1\" kann nicht gespeichert werden: %2").arg(FileNameOf(path), reason));
}

// Why libxlsxwriter could not make the workbook; `systemError` is errno right after it failed.
QString WorkbookFailure(lxw_error error, int systemError) {
  const QString system = systemError ? GermanErrnoReason(systemError) : QString();
  switch (error) {
    case LXW_ERROR_MEMORY_MALLOC_FAILED: return TExchangeText::tr("Nicht genug Arbeitsspeicher.");
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_READING_TMPFILE:
      if (system.isEmpty())
        return TExchangeText::tr("Die Zwischendatei im temporären Ordner kann nicht geschrieben werden.");
      return TExchangeText::tr("Die Zwischendatei im temporären Ordner kann nicht geschrieben werden (%1).")
          .arg(system);
    default:
      if (!system.isEmpty()) return system;
      return TExchangeText::tr("Die Arbeitsmappe kann nicht geschrieben werden (Fehler %1).")
          .arg(QString::number(static_cast<int>(error)));
  }
}

// A spreadsheet reads "_xHHHH_" in a text as the character of that code (libxlsxwriter writes
// control characters so): where a text holds such a sequence itself, its "_" is written as
// "_x005F_" so that it reads back as written.
QByteArray CellText(QStringView text) {
  if (!text.contains(u"_x", Qt::CaseInsensitive)) return text.toUtf8();
  static const QRegularExpression code(QStringLiteral("_(?=[xX][0-9A-Fa-f]{4}_)"));
  return text.toString().replace(code, QStringLiteral("_x005F_")).toUtf8();
}

// What libxlsxwriter counts as a text's length: its characters, as UTF-8 holds them.
qsizetype Utf8Chars(const QByteArray& utf8) {
  qsizetype chars = 0;
  for (const char byte : utf8) chars += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
  return chars;
}

class TSheet {
 public:
  TSheet(lxw_worksheet* sheet, const QString& path) : FSheet(sheet), FPath(path) { FLongest.fill(0); }

  void Add(const TPortListCells& row, lxw_format* format) {
    for (int c = 0; c < PortListColumnCount; ++c) {
      if (row[c].isEmpty()) continue;
      const QByteArray text = CellText(row[c]);
      if (text.size() > XlsxMaxCellChars && Utf8Chars(text) > XlsxMaxCellChars)
        throw CannotSave(FPath, TExchangeText::tr("Der Text in Zeile %1, Spalte \"%2\" (%3 · Port %4) ist länger "
                                                  "als die %5 Zeichen, die eine Zelle fasst.")
                                    .arg(ShownCount(FRow + 1), PortListHeading(c), row[plDevice].toString(),
                                         row[plPort].toString(), ShownCount(XlsxMaxCellChars)));
      const lxw_error error = worksheet_write_string(FSheet, static_cast<lxw_row_t>(FRow), static_cast<lxw_col_t>(c),
                                                     text.constData(), format);
      if (error != LXW_NO_ERROR) throw CannotSave(FPath, WorkbookFailure(error, 0));
      FLongest[c] = std::max(FLongest[c], row[c].size());
    }
    ++FRow;
  }

  // Column widths, frozen heading row and filter: after the rows, which decide the widths.
  void Finish() {
    for (int c = 0; c < PortListColumnCount; ++c) {
      const double width = std::min(static_cast<double>(FLongest[c]) + ColumnMargin, MaxColumnWidth);
      worksheet_set_column(FSheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c), width, nullptr);
    }
    worksheet_freeze_panes(FSheet, 1, 0);
    const lxw_error error = worksheet_autofilter(FSheet, 0, 0, static_cast<lxw_row_t>(std::max<qint64>(FRow - 1, 0)),
                                                 PortListColumnCount - 1);
    if (error != LXW_NO_ERROR) throw CannotSave(FPath, WorkbookFailure(error, 0));
  }

 private:
  lxw_worksheet* FSheet;
  QString FPath;
  qint64 FRow = 0;
  std::array<qsizetype, PortListColumnCount> FLongest;
};
}  // namespace

qint64 WritePortListXlsx(const TDocNode& element, const QString& path, qint64 maxRows) {
  const qint64 rows = PortListRowCount(element);
  if (rows > maxRows)
    throw CannotSave(path, TExchangeText::tr("Die Portliste hat %1 Zeilen, ein Tabellenblatt fasst höchstens %2. "
                                             "Bitte als CSV exportieren oder einen kleineren Teil wählen.")
                               .arg(ShownCount(rows), ShownCount(maxRows)));
  TSafeWrite file(path);
  {
    // The rows wait in a temporary file of the user's temporary folder (TMPDIR), not always /tmp.
    QByteArray tmpFolder = QFile::encodeName(QDir::tempPath());
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    options.tmpdir = tmpFolder.data();
    const QByteArray tmpName = QFile::encodeName(file.TmpPath());
    TWorkbook workbook(workbook_new_opt(tmpName.constData(), &options));
    lxw_worksheet* sheet = workbook ? workbook_add_worksheet(workbook.get(), "Ports") : nullptr;
    lxw_format* bold = workbook ? workbook_add_format(workbook.get()) : nullptr;
    if (!sheet || !bold) throw CannotSave(path, WorkbookFailure(LXW_ERROR_CREATING_TMPFILE, errno));
    format_set_bold(bold);

    TSheet out(sheet, path);
    out.Add(CellsOf(PortListHeadings()), bold);
    ForEachPortListRow(element, [&](const TPortListCells& row) {
      out.Add(row, nullptr);
      return true;
    });
    out.Finish();
    errno = 0;
    const lxw_error closed = workbook_close(workbook.release());  // writes the file
    if (closed != LXW_NO_ERROR) throw CannotSave(path, WorkbookFailure(closed, errno));
  }
  file.Commit();
  return rows;
}
