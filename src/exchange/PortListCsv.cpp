// Port lists as CSV files, written row by row: a list of a million ports is never one string.
#include "PortListCsv.h"

#include "SafeWriteDevice.h"

#include <QStringEncoder>

#include <vector>

namespace {
// What the rows are collected to before they go to the file as UTF-8, in characters.
constexpr std::size_t ChunkChars = 16 * 1024;

// A first character that makes a spreadsheet read the cell as a formula, or that the import
// would take for the protection itself.
bool StartsFormula(QStringView text) {
  if (text.isEmpty()) return false;
  switch (text.front().unicode()) {
    case u'=':
    case u'+':
    case u'-':
    case u'@':
    case u'\t':
    case u'\r':
    case u'\'': return true;
    default: return false;
  }
}

// The most characters a cell of the text takes in the file: protected, quoted, every character a
// doubled quote.
std::size_t MostChars(QStringView text) { return 2 * static_cast<std::size_t>(text.size()) + 3; }

// Writes the cell at `out`, which has room for MostChars; returns the end. Most cells need no
// quotes: they are copied as they are checked, and written again, quoted, when a character needs
// quotes after all.
char16_t* PutCell(char16_t* out, QStringView text) {
  char16_t* const start = out;
  const bool guarded = StartsFormula(text);
  if (guarded) *out++ = u'\'';
  bool quoted = false;
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    quoted |= u == u';' || u == u'"' || u == u'\r' || u == u'\n';
    *out++ = u;
  }
  if (!quoted) return out;
  out = start;
  *out++ = u'"';
  if (guarded) *out++ = u'\'';
  for (const QChar c : text) {
    if (c == u'"') *out++ = u'"';
    *out++ = c.unicode();
  }
  *out++ = u'"';
  return out;
}

// Collects rows and hands them to the device as UTF-8 in chunks.
class TCsvOutput {
 public:
  explicit TCsvOutput(QIODevice& device) : FDevice(device), FText(ChunkChars) {}

  // False once the device refused a write: the rest would be lost too.
  bool Add(const TPortListCells& row) {
    std::size_t most = 2;  // CR LF
    for (const QStringView cell : row) most += MostChars(cell) + 1;
    if (FUsed + most > FText.size()) {
      if (!Flush()) return false;
      if (most > FText.size()) FText.resize(most);  // a row of long notes
    }
    char16_t* out = FText.data() + FUsed;
    for (int c = 0; c < PortListColumnCount; ++c) {
      if (c > 0) *out++ = u';';
      out = PutCell(out, row[c]);
    }
    *out++ = u'\r';
    *out++ = u'\n';
    FUsed = static_cast<std::size_t>(out - FText.data());
    return true;
  }

  bool Flush() {
    const QStringView text(FText.data(), static_cast<qsizetype>(FUsed));
    FBytes.resize(FEncoder.requiredSpace(text.size()));
    const char* end = FEncoder.appendToBuffer(FBytes.data(), text);
    const qint64 size = end - FBytes.constData();
    FUsed = 0;
    return FDevice.write(FBytes.constData(), size) == size;
  }

 private:
  QIODevice& FDevice;
  QStringEncoder FEncoder{QStringConverter::Utf8};
  std::vector<char16_t> FText;
  std::size_t FUsed = 0;
  QByteArray FBytes;
};
}  // namespace

QString CsvCellText(const QString& text) {
  QString cell(static_cast<qsizetype>(MostChars(text)), Qt::Uninitialized);
  const char16_t* end = PutCell(reinterpret_cast<char16_t*>(cell.data()), text);
  cell.truncate(end - reinterpret_cast<const char16_t*>(cell.constData()));
  return cell;
}

qint64 WritePortListCsv(const TDocNode& element, const QString& path) {
  TSafeWriteDevice file(path);
  file.write("\xEF\xBB\xBF", 3);  // spreadsheet programs take a CSV file without it for their code page
  TCsvOutput out(file);
  qint64 rows = 0;
  bool written = out.Add(CellsOf(PortListHeadings()));
  if (written)
    ForEachPortListRow(element, [&](const TPortListCells& row) {
      ++rows;
      written = out.Add(row);
      return written;
    });
  if (written) out.Flush();
  file.Commit();  // raises the first failure of any write, naming the file
  return rows;
}
