// Labels as CSV rows.
#include "LabelCsv.h"

#include "ExchangeText.h"
#include "PortListCsv.h"
#include "SafeWriteDevice.h"

namespace {

// Must equal the number of "Zeile" columns in LabelCsvHeadings, or cells and headings shift apart.
constexpr int ExtraLines = 2;

QByteArray Row(const QStringList& cells) {
  QStringList quoted;
  for (const QString& cell : cells) quoted << CsvCellText(cell);
  return (quoted.join(u';') + QStringLiteral("\r\n")).toUtf8();
}

}  // namespace

QStringList LabelCsvHeadings() {
  return {TExchangeText::tr("Nr."), TExchangeText::tr("Text"), TExchangeText::tr("Zeile 2"),
          TExchangeText::tr("Zeile 3"), TExchangeText::tr("QR-Code")};
}

void WriteLabelCsv(const std::vector<TLabel>& labels, const QString& path) {
  TSafeWriteDevice file(path);
  // Written by hand because toUtf8 in Row adds no byte-order mark.
  file.write("\xEF\xBB\xBF", 3);
  file.write(Row(LabelCsvHeadings()));
  int number = 0;
  for (const TLabel& label : labels) {
    QStringList cells{QString::number(++number), label.Text};
    // value(i) gives an empty string past the end, so a label with one extra line still fills five
    // cells; a third extra line is not written.
    for (int i = 0; i < ExtraLines; ++i) cells << label.Lines.value(i);
    cells << label.Qr;
    file.write(Row(cells));
  }
  file.Commit();
}
