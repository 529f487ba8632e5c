#pragma once
// A4 label sheets by their dimensions: how many labels across and down, their size, the pitch
// from one label to the next and the margins to the first, all in millimetres on A4 portrait.

#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

constexpr double A4WidthMM = 210, A4HeightMM = 297;
// The smallest label side and the most labels across or down that a sheet may have.
constexpr double MinLabelSide = 5;
constexpr int MaxSheetLines = 60;

struct TLabelSheet {
  int Columns = 3, Rows = 8;
  double Width = 70, Height = 37;   // of one label
  double PitchX = 70, PitchY = 37;  // from a label's left (top) edge to the next one's
  double Left = 0, Top = 0.5;       // from the sheet's edge to the first label

  int PerSheet() const { return Columns * Rows; }
  // Where label `slot` (0-based, across then down) lies on the sheet.
  QRectF LabelRect(int slot) const;
  bool operator==(const TLabelSheet&) const = default;
};

// The sheets `count` labels take from slot `start` (0-based) of the first sheet on; none for no
// labels or a sheet without slots.
int SheetCount(qsizetype count, const TLabelSheet& sheet, int start);

// 70 × 37 mm (3 × 8), 48.5 × 25.4 mm (4 × 10), 38.1 × 21.2 mm (5 × 13), 105 × 48 mm (2 × 6).
const std::vector<TLabelSheet>& BuiltInSheets();
// "70x37", "48.5x25.4": how the settings and the command line name a built-in sheet.
QString SheetKey(const TLabelSheet& sheet);
// "70 × 37 mm (3 × 8)"; decimals as the program's texts write them ("48,5" in German).
QString SheetCaption(const TLabelSheet& sheet);
// The built-in sheet of a key ("×" and "," are taken for "x" and "."), none for another key.
std::optional<TLabelSheet> SheetByKey(const QString& key);

// Empty when the sheet can be printed, else the reason: no labels, a label without size,
// labels that overlap or do not fit on A4.
QString SheetProblem(const TLabelSheet& sheet);
