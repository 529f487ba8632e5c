// Labels on sheets and panel strips on A4: fitting the texts, placing the labels, drawing them.
#include "LabelPages.h"

#include "uDraw.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr TArgb Ink = 0xFF000000;
constexpr TArgb OutlineGrey = 0xFFB4B4B4;
constexpr TArgb FreeSlotGrey = 0xFFEDEDED;
constexpr double PointMM = 25.4 / 72;
// Texts are measured at this size on a device of 100 units per millimetre: without hinting the
// advances grow in proportion to the size, so one measurement serves every size and canvas.
constexpr double MeasureMM = 10;
constexpr int UnitsPerMM = 100;
constexpr double TitleWeight = 1.5, LineWeight = 1.0;
constexpr double TitleMaxMM = 10, LineMaxMM = 5;

// Plain A4 for strips: margins, and the cut marks' distance from the corner and their length.
constexpr double StripMargin = 10, MarkGap = 1, MarkLength = 3;
constexpr double CaptionMM = 2.6, CaptionRoom = MarkGap + MarkLength + 1;

class TMeasure {
 public:
  TMeasure() : FDevice(1, 1, QImage::Format_RGB32) {
    FDevice.setDotsPerMeterX(UnitsPerMM * 1000);
    FDevice.setDotsPerMeterY(UnitsPerMM * 1000);
    for (bool bold : {false, true})
      FMetrics[bold].emplace(CanvasFont(&FDevice, MeasureMM * UnitsPerMM, bold), &FDevice);
  }
  // Millimetres per millimetre of font size.
  double Advance(const QString& text, bool bold) const {
    return FMetrics[bold]->horizontalAdvance(text) / (MeasureMM * UnitsPerMM);
  }
  double HeightPerEm(bool bold) const { return FMetrics[bold]->height() / (MeasureMM * UnitsPerMM); }
  QString Elided(const QString& text, bool bold, double sizeMM, double widthMM) const {
    return FMetrics[bold]->elidedText(text, Qt::ElideRight, widthMM * MeasureMM / sizeMM * UnitsPerMM);
  }

 private:
  QImage FDevice;
  std::optional<QFontMetricsF> FMetrics[2];
};

struct TLineText {
  QString Text;
  bool Bold;
  double Weight, MaxMM;
};

double Padding(const QSizeF& sizeMM) { return std::clamp(0.07 * std::min(sizeMM.width(), sizeMM.height()), 1.0, 3.0); }

QRectF Padded(const QSizeF& sizeMM, double pad) {
  return {pad, pad, sizeMM.width() - 2 * pad, sizeMM.height() - 2 * pad};
}

// A line as large as its share of the area's height (`weights`: all lines' weights) and the
// area's width allow; not below the smallest size unless the height is less.
double LineSize(const TMeasure& measure, const TLineText& line, const QRectF& area, double weights) {
  const double minMM = MinLabelTextPt * PointMM;
  const double byHeight = area.height() * line.Weight / weights / measure.HeightPerEm(line.Bold);
  const double advance = measure.Advance(line.Text, line.Bold);
  const double byWidth = advance > 0 ? area.width() * 0.98 / advance : line.MaxMM;
  return std::max(std::min({byHeight, byWidth, line.MaxMM}), std::min(minMM, byHeight));
}

// The size Fit gives a label of the one main line `text`, without fitting it.
double TitleSize(const TMeasure& measure, const QString& text, const QSizeF& sizeMM) {
  return LineSize(measure, {text, true, TitleWeight, TitleMaxMM}, Padded(sizeMM, Padding(sizeMM)), TitleWeight);
}

// titleMaxMM: the largest size of the main line (a strip's fields share one).
TLabelFit Fit(const TMeasure& measure, const TLabel& label, const QSizeF& sizeMM, double titleMaxMM = TitleMaxMM) {
  TLabelFit fit;
  const double pad = Padding(sizeMM);
  QRectF area = Padded(sizeMM, pad);
  if (!label.Qr.isEmpty()) {
    const double side = std::min(area.height(), area.width() * 0.4);
    fit.Qr = QRectF(area.left(), area.top() + (area.height() - side) / 2, side, side);
    area.setLeft(area.left() + side + pad);
  }
  std::vector<TLineText> lines{{label.Text, true, TitleWeight, titleMaxMM}};
  for (const QString& line : label.Lines) lines.push_back({line, false, LineWeight, LineMaxMM});
  const double minMM = MinLabelTextPt * PointMM;
  const auto weights = [&] {
    double sum = 0;
    for (const TLineText& line : lines) sum += line.Weight;
    return sum;
  };
  // Lines that cannot have the smallest size are left out from the bottom.
  while (lines.size() > 1 && area.height() * lines.back().Weight / weights() / measure.HeightPerEm(false) < minMM) {
    lines.pop_back();
    fit.Shortened = true;
  }
  // Each line as large as its share of the height and the width allow; the smaller lines below
  // the main one share the size of the smallest, so that they read as one block.
  const double total = weights();
  std::vector<double> sizes;
  for (const TLineText& line : lines) sizes.push_back(LineSize(measure, line, area, total));
  if (sizes.size() > 1) {
    const double common = *std::min_element(sizes.begin() + 1, sizes.end());
    std::fill(sizes.begin() + 1, sizes.end(), common);
  }
  double stacked = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    const TLineText& line = lines[i];
    QString shown = line.Text;
    if (measure.Advance(shown, line.Bold) * sizes[i] > area.width() * 0.98) {
      shown = measure.Elided(line.Text, line.Bold, sizes[i], area.width() * 0.98);
      fit.Shortened = true;
    }
    const double width = std::min(measure.Advance(shown, line.Bold) * sizes[i], area.width());
    const double height = sizes[i] * measure.HeightPerEm(line.Bold);
    fit.Lines.push_back(
        {QRectF(area.left() + (area.width() - width) / 2, stacked, width, height), sizes[i], line.Bold, shown});
    stacked += height;
  }
  const double top = area.top() + (area.height() - stacked) / 2;
  for (TLabelLine& line : fit.Lines) line.Box.translate(0, top);
  return fit;
}

// Millimetres of a sheet onto the canvas rectangle r that shows it whole. Where r is the whole
// device (a PDF page, the paper, a page bitmap), a millimetre is the device's own: Qt's A4 page is
// 595 × 842 points, 0.1 mm narrower than the paper, and the labels must sit where the sheet has them.
struct TSheetMap {
  double Scale = 1;  // canvas units per millimetre
  double X = 0, Y = 0;

  TSheetMap(const QPainter& canvas, const TRectF& r, double widthMM) : Scale(r.Width() / widthMM), X(r.Left), Y(r.Top) {
    const double deviceScale = CanvasDpi(canvas.device()) / 25.4;
    if (std::abs(deviceScale - Scale) < Scale * 0.01) Scale = deviceScale;
  }
  QRectF Map(const QRectF& mm) const {
    return {X + mm.x() * Scale, Y + mm.y() * Scale, mm.width() * Scale, mm.height() * Scale};
  }
  TRectF MapF(const QRectF& mm) const {
    const QRectF q = Map(mm);
    return {float(q.left()), float(q.top()), float(q.right()), float(q.bottom())};
  }
};

void DrawFitted(QPainter& canvas, const TSheetMap& map, const QPointF& originMM, const TLabelFit& fit,
                const TQrCode* code) {
  if (code && !fit.Qr.isEmpty()) DrawQr(canvas, map.Map(fit.Qr.translated(originMM)), *code);
  for (const TLabelLine& line : fit.Lines)
    TextInRect(canvas, map.MapF(line.Box.translated(originMM)), line.Text, float(line.SizeMM * map.Scale), Ink,
               taCenter, taCenter, line.Bold, false);
}

void Outline(QPainter& canvas, const TSheetMap& map, const QRectF& mm, TArgb color, double thicknessMM) {
  FrameBox(canvas, map.MapF(mm), color, float(thicknessMM * map.Scale), 0);
}

void Segment(QPainter& canvas, const TSheetMap& map, QPointF a, QPointF b) {
  const QRectF r = map.Map(QRectF(a, b));
  DrawSegment(canvas, float(r.left()), float(r.top()), float(r.right()), float(r.bottom()), Ink,
              float(0.2 * map.Scale));
}

// Two short lines off each corner, in line with the edges, where the knife goes.
void CutMarks(QPainter& canvas, const TSheetMap& map, const QRectF& r) {
  for (const double x : {r.left(), r.right()})
    for (const double y : {r.top(), r.bottom()}) {
      const double dx = x == r.left() ? -1 : 1, dy = y == r.top() ? -1 : 1;
      Segment(canvas, map, {x + dx * MarkGap, y}, {x + dx * (MarkGap + MarkLength), y});
      Segment(canvas, map, {x, y + dy * MarkGap}, {x, y + dy * (MarkGap + MarkLength)});
    }
}

int CountShortened(const std::vector<TLabelFit>& fits) {
  return static_cast<int>(std::count_if(fits.begin(), fits.end(), [](const TLabelFit& f) { return f.Shortened; }));
}

}  // namespace

TLabelFit FitLabel(const TLabel& label, const QSizeF& sizeMM) { return Fit(TMeasure(), label, sizeMM); }

// ---- Label sheets -------------------------------------------------------------------------------

TLabelSheetPages::TLabelSheetPages(const std::vector<TLabel>& labels, const TLabelSheet& sheet, int start)
    : FSheet(sheet), FStart(std::clamp(start, 0, std::max(sheet.PerSheet() - 1, 0))) {
  const TMeasure measure;
  const QSizeF size(sheet.Width, sheet.Height);
  FFits.reserve(labels.size());
  FCodes.reserve(labels.size());
  for (const TLabel& label : labels) {
    TQrCode code = label.Qr.isEmpty() ? TQrCode() : EncodeQr(label.Qr);
    if (label.Qr.isEmpty() || code.Size > 0) {
      FFits.push_back(Fit(measure, label, size));
    } else {  // more than a code holds: the label goes without, and counts as cut short
      FFits.push_back(Fit(measure, TLabel{label.Text, label.Lines, {}}, size));
      FFits.back().Shortened = true;
    }
    FCodes.push_back(std::move(code));
  }
}

int TLabelSheetPages::Count() const { return SheetCount(static_cast<qsizetype>(FFits.size()), FSheet, FStart); }

int TLabelSheetPages::Shortened() const { return CountShortened(FFits); }

void TLabelSheetPages::Draw(QPainter& canvas, const TRectF& r, int index) const {
  const TSheetMap map(canvas, r, A4WidthMM);
  const int per = FSheet.PerSheet();
  const int first = std::max(index * per - FStart, 0);
  const int last = std::min((index + 1) * per - FStart, static_cast<int>(FFits.size()));
  for (int i = first; i < last; ++i) DrawFitted(canvas, map, LabelRect(i).topLeft(), FFits[i], &FCodes[i]);
}

void TLabelSheetPages::DrawPreview(QPainter& canvas, const TRectF& r, int index) const {
  const TSheetMap map(canvas, r, A4WidthMM);
  const int per = FSheet.PerSheet();
  for (int slot = 0; slot < per; ++slot) {
    const int label = index * per + slot - FStart;
    const QRectF rect = FSheet.LabelRect(slot);
    if (label < 0 || label >= static_cast<int>(FFits.size())) FillBox(canvas, map.MapF(rect), FreeSlotGrey, 0);
    Outline(canvas, map, rect, OutlineGrey, 0.2);
  }
  Draw(canvas, r, index);
}

// ---- Panel strips -------------------------------------------------------------------------------

double TStripPages::MaxPieceWidth() { return A4HeightMM - 2 * (StripMargin + MarkGap + MarkLength); }

void TStripPages::Place(const std::vector<TStripPiece>& pieces, std::vector<TPlace>& places,
                        std::vector<int>& pageStarts) {
  const double left = StripMargin + MarkGap + MarkLength, bottom = A4WidthMM - StripMargin;
  double y = StripMargin;
  int page = -1;
  for (size_t i = 0; i < pieces.size(); ++i) {
    const TStripPiece& piece = pieces[i];
    const double blockHeight = CaptionRoom + piece.Height + MarkGap + MarkLength;
    if (page < 0 || y + blockHeight > bottom) {
      ++page;
      y = StripMargin;
      pageStarts.push_back(static_cast<int>(i));
    }
    places.push_back({page, QRectF(left, y + CaptionRoom, piece.Width, piece.Height)});
    y += blockHeight + 3;
  }
}

int TStripPages::PageCount(const std::vector<TStripPiece>& pieces) {
  std::vector<TPlace> places;
  std::vector<int> pageStarts;
  Place(pieces, places, pageStarts);
  return static_cast<int>(pageStarts.size());
}

TStripPages::TStripPages(std::vector<TStripPiece> pieces) : FPieces(std::move(pieces)) {
  Place(FPieces, FPlaces, FPageStarts);
  const TMeasure measure;
  for (const TStripPiece& piece : FPieces) {
    // The fields of a piece share the size of the one that needs the smallest.
    double shared = TitleMaxMM;
    for (const TStripField& field : piece.Fields)
      shared = std::min(shared, TitleSize(measure, field.Text, QSizeF(field.Width, piece.Height)));
    std::vector<TLabelFit>& fits = FFits.emplace_back();
    for (const TStripField& field : piece.Fields)
      fits.push_back(Fit(measure, TLabel{field.Text, {}, {}}, QSizeF(field.Width, piece.Height), shared));
  }
}

QRectF TStripPages::FieldRect(int i, int f) const {
  const TStripField& field = FPieces[i].Fields[f];
  const QRectF piece = FPlaces[i].Rect;
  return {piece.left() + field.Left, piece.top(), field.Width, piece.height()};
}

int TStripPages::Shortened() const {
  int count = 0;
  for (const auto& fits : FFits) count += CountShortened(fits);
  return count;
}

void TStripPages::Draw(QPainter& canvas, const TRectF& r, int index) const {
  const TSheetMap map(canvas, r, A4HeightMM);
  const int end = index + 1 < Count() ? FPageStarts[index + 1] : static_cast<int>(FPieces.size());
  for (int i = FPageStarts[index]; i < end; ++i) {
    const QRectF rect = FPlaces[i].Rect;
    const QRectF caption(rect.left() + MarkGap + MarkLength, rect.top() - CaptionRoom,
                         std::max(rect.width() - 2 * (MarkGap + MarkLength), 60.0), CaptionMM * 1.4);
    TextInRect(canvas, map.MapF(caption), FPieces[i].Caption, float(CaptionMM * map.Scale), Ink, taLeading, taCenter,
               false, false);
    for (int f = 0; f < static_cast<int>(FPieces[i].Fields.size()); ++f) {
      const QRectF field = FieldRect(i, f);
      Outline(canvas, map, field, OutlineGrey, 0.15);
      DrawFitted(canvas, map, field.topLeft(), FFits[i][f], nullptr);
    }
    CutMarks(canvas, map, rect);
  }
}
