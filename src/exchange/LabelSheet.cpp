// Label sheets: the built-in formats, their names and the check of a user-defined one.
#include "LabelSheet.h"

#include "ExchangeText.h"
#include "uModel.h"

#include <QLocale>

namespace {

// Room for rounding in the sheet's sums: a sheet that is 0.01 mm too wide still prints.
constexpr double Slack = 0.05;

// A length as the program's texts write it: "48,5" in German, "48.5" in English.
QString Mm(double value) { return TextLocale().toString(value, 'g', 6); }

}  // namespace

// Slots count across before they count down. On the default 3 × 8 sheet slot 4 gives column 1 and
// row 1, so its corner lies at 70 mm and 0.5 + 37 = 37.5 mm. The slot is not checked against
// PerSheet, so callers reduce it to one sheet first, as TLabelSheetPages does.
QRectF TLabelSheet::LabelRect(int slot) const {
  const int column = slot % Columns, row = slot / Columns;
  return {Left + column * PitchX, Top + row * PitchY, Width, Height};
}

int SheetCount(qsizetype count, const TLabelSheet& sheet, int start) {
  // Must come before the division below, which a sheet without slots would turn into a division by
  // zero.
  if (count <= 0 || sheet.PerSheet() <= 0) return 0;
  // The slot of the last label decides. With 24 slots, start 20 and 5 labels the last one takes
  // slot 24, and 24 / 24 + 1 = 2 sheets.
  return static_cast<int>((start + count - 1) / sheet.PerSheet() + 1);
}

const std::vector<TLabelSheet>& BuiltInSheets() {
  // The values follow the order of TLabelSheet's fields: columns, rows, width, height, both
  // pitches, left and top margin. Moving a field there changes every row here without an error
  // from the compiler.
  static const std::vector<TLabelSheet> sheets{
      {3, 8, 70, 37, 70, 37, 0, 0.5},
      {4, 10, 48.5, 25.4, 48.5, 25.4, 8, 21.5},
      {5, 13, 38.1, 21.2, 40.6, 21.2, 4.75, 10.7},
      {2, 6, 105, 48, 105, 48, 0, 4.5},
  };
  return sheets;
}

QString SheetKey(const TLabelSheet& sheet) {
  // QString::number writes a decimal point in every language, so a key stays the same when the
  // program's language changes. SheetCaption uses the locale instead.
  return QString::number(sheet.Width, 'g', 6) + QLatin1Char('x') + QString::number(sheet.Height, 'g', 6);
}

QString SheetCaption(const TLabelSheet& sheet) {
  return TExchangeText::tr("%1 × %2 mm (%3 × %4)")
      .arg(Mm(sheet.Width), Mm(sheet.Height), QString::number(sheet.Columns), QString::number(sheet.Rows));
}

std::optional<TLabelSheet> SheetByKey(const QString& key) {
  QString plain = key.trimmed().toLower();
  // Brings the key to the form SheetKey writes: "48,5 × 25,4" becomes "48.5x25.4" once the blanks
  // are removed too. The comparison below is one of exact text.
  plain.replace(QChar(0x00D7), QLatin1Char('x')).replace(QLatin1Char(','), QLatin1Char('.'));
  plain.remove(QLatin1Char(' '));
  for (const TLabelSheet& sheet : BuiltInSheets())
    if (SheetKey(sheet) == plain) return sheet;
  return std::nullopt;
}

QString SheetProblem(const TLabelSheet& s) {
  if (s.Columns < 1 || s.Rows < 1) return TExchangeText::tr("Der Bogen braucht mindestens eine Spalte und eine Zeile.");
  if (s.Columns > MaxSheetLines || s.Rows > MaxSheetLines)
    return TExchangeText::tr("Ein Bogen hat höchstens %1 Spalten und %1 Zeilen.").arg(MaxSheetLines);
  // The comparisons are negated so that NaN, which fails every comparison, is refused as well.
  if (!(s.Width >= MinLabelSide) || !(s.Height >= MinLabelSide))
    return TExchangeText::tr("Breite und Höhe eines Etiketts müssen mindestens %1 mm betragen.").arg(Mm(MinLabelSide));
  if (!(s.Left >= 0) || !(s.Top >= 0)) return TExchangeText::tr("Die Ränder dürfen nicht negativ sein.");
  // The pitch counts only where there is a next label, so a sheet with one column may have any
  // PitchX.
  if ((s.Columns > 1 && !(s.PitchX + Slack >= s.Width)) || (s.Rows > 1 && !(s.PitchY + Slack >= s.Height)))
    return TExchangeText::tr(
        "Der Abstand von Etikett zu Etikett ist kleiner als das Etikett: Die Etiketten würden sich überlappen.");
  // The far edge of the last column, which takes one pitch less than there are columns: for 5
  // columns 4.75 + 4 × 40.6 + 38.1 = 205.25 mm.
  const double right = s.Left + (s.Columns - 1) * s.PitchX + s.Width;
  const double bottom = s.Top + (s.Rows - 1) * s.PitchY + s.Height;
  if (!(right <= A4WidthMM + Slack) || !(bottom <= A4HeightMM + Slack))
    return TExchangeText::tr(
               "Die Etiketten passen nicht auf einen A4-Bogen (210 × 297 mm): Sie reichen bis %1 × %2 mm.")
        .arg(Mm(right), Mm(bottom));
  return QString();
}
