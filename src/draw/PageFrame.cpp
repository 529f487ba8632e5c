// The A4 landscape page: millimetre map, title bar, information box and footer.
#include "DrawText.h"
#include "PageParts.h"

#include <QDateTime>
#include <QPainter>

#include <algorithm>

using namespace PagePalette;

namespace {
// Lays out a landscape page in millimetres and converts to canvas units only when drawing, so one
// set of coordinates serves every output size. BeginPage comes first: it clears the page and
// returns the TPageMap that FitPage worked out. The header, information box and footer take that
// map and reach the canvas through MMRect, MMText and MMLine. No state is kept between calls, so
// the pieces may follow in any order once the page is cleared.
constexpr float PageW = 297, PageH = 210;
constexpr float MarginL = 10, MarginR = 287;
}  // namespace

// The smaller of the two ratios wins, so the whole page fits, and the spare room is split evenly.
// For r at the origin, 594 wide and 500 high, the ratios are 2 and 2.38: Scale is 2, OffsetX 0 and
// OffsetY (500 - 420) / 2 = 40.
TPageMap FitPage(const TRectF& r) {
  TPageMap map;
  map.Scale = static_cast<float>(std::min(double(r.Width()) / PageW, double(r.Height()) / PageH));
  map.OffsetX = static_cast<float>(r.Left + (r.Width() - PageW * double(map.Scale)) / 2);
  map.OffsetY = static_cast<float>(r.Top + (r.Height() - PageH * double(map.Scale)) / 2);
  return map;
}

TRectF MMRect(const TPageMap& map, float x1, float y1, float x2, float y2) {
  const auto x = [&](float v) { return static_cast<float>(map.OffsetX + double(v) * map.Scale); };
  const auto y = [&](float v) { return static_cast<float>(map.OffsetY + double(v) * map.Scale); };
  return {x(x1), y(y1), x(x2), y(y2)};
}

QPointF MMPoint(const TPageMap& map, float x, float y) {
  return {map.OffsetX + double(x) * map.Scale, map.OffsetY + double(y) * map.Scale};
}

// A point is 1/72 of 25.4 mm, so text grows with the page: 14 pt at Scale 2 gives 9.88 canvas
// units.
float PtToPx(const TPageMap& map, float pt) { return static_cast<float>(pt * 25.4 / 72 * map.Scale); }

void MMText(QPainter& canvas, const TPageMap& map, const TRectF& mm, const QString& text, float pt, TArgb color,
            TTextAlign hAlign, TTextAlign vAlign, bool bold, bool wordWrap) {
  TextInRect(canvas, MMRect(map, mm.Left, mm.Top, mm.Right, mm.Bottom), text, PtToPx(map, pt), color, hAlign, vAlign,
             bold, wordWrap);
}

void MMLine(QPainter& canvas, const TPageMap& map, float x1, float y1, float x2, float y2, TArgb color, float mm) {
  const QPointF a = MMPoint(map, x1, y1), b = MMPoint(map, x2, y2);
  DrawSegment(canvas, float(a.x()), float(a.y()), float(b.x()), float(b.y()), color, mm * map.Scale);
}

TPageMap BeginPage(QPainter& canvas, const TRectF& r) {
  PrepareCanvas(canvas);
  // Fills all of r, including the strips FitPage leaves beside the page, and covers anything drawn
  // there before.
  FillBox(canvas, r, Paper, 0);
  return FitPage(r);
}

QString StandText() { return TDrawText::tr("Stand: %1").arg(ShownDate(QDate::currentDate())); }

QString PageFooterLeft(const TDocNode& node) {
  return QStringLiteral("Rackora – ") + NodePath(&node, QStringLiteral(" / "));
}

QString NameOrDash(const TDocNode* node) { return node ? node->Name : QStringLiteral("-"); }

void DrawPageHeader(QPainter& canvas, const TPageMap& map, const QString& title, const QString& rightText) {
  FillBox(canvas, MMRect(map, MarginL, 10, MarginR, 21), TitleBar, 0);
  MMText(canvas, map, {13, 10, 200, 21}, title, 14, TitleText, taLeading, taCenter, true);
  MMText(canvas, map, {150, 10, 284, 21}, rightText, 9, TitleText, taTrailing, taCenter, false);
}

void DrawInfoBox(QPainter& canvas, const TPageMap& map, float top, const QStringList& labels,
                 const QStringList& values) {
  // The shorter list decides, so a label without a value, or the reverse, is dropped. With no
  // pairs just the empty framed box remains.
  const qsizetype n = std::min(labels.size(), values.size());
  const TRectF box = MMRect(map, MarginL, top, MarginR, top + 11);
  FillBox(canvas, box, Tint, 0);
  FrameBox(canvas, box, InfoLine, 0.25f * map.Scale, 0);
  if (n == 0) return;
  // 277 is MarginR - MarginL and has to change with them. Four pairs give columns 69.25 mm wide,
  // the third starting at 148.5.
  const double colW = 277.0 / n;
  for (qsizetype i = 0; i < n; ++i) {
    const float x = static_cast<float>(MarginL + i * colW);
    const float right = static_cast<float>(x + colW);
    if (i > 0) MMLine(canvas, map, x, top, x, top + 11, InfoLine, 0.25f);
    MMText(canvas, map, {x + 1.5f, top + 0.6f, right - 1, top + 4.5f}, labels[i], 6, DimText, taLeading, taCenter,
           false);
    MMText(canvas, map, {x + 1.5f, top + 4.2f, right - 1, top + 10.6f}, values[i], 8.5f, Text, taLeading, taCenter,
           true);
  }
}

void DrawPageFooter(QPainter& canvas, const TPageMap& map, const QString& leftText, const QString& pageText) {
  MMLine(canvas, map, MarginL, 201, MarginR, 201, Rule, 0.25f);
  MMText(canvas, map, {MarginL, 201.5f, 220, 206}, leftText, 7, DimText, taLeading, taCenter, false);
  // Both texts go in with one arg call, so a percent sign and digit inside pageText is not taken
  // for a placeholder.
  const QString printed = TDrawText::tr("%1   Gedruckt: %2").arg(pageText, ShownDateTime(QDateTime::currentDateTime()));
  MMText(canvas, map, {200, 201.5f, MarginR, 206}, printed, 7, DimText, taTrailing, taCenter, false);
}
