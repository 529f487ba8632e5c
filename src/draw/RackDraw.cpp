// The rack elevation: cabinet, rails with unit numbers and the devices at their units.
#include "uDraw.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Width of a device front measured in height units: 482.6 / 44.45 and 254 / 44.45.
constexpr float FrontUnits19 = 10.857142f;
constexpr float FrontUnits10 = 5.714286f;
constexpr float DetailMinHeight = 26;  // screen units from which a device shows its front

// Units count upwards from the frame's bottom, as in RackDeviceBlock. The line of unit h marks its
// upper edge, and its number stands on both rails.
void DrawUnitScale(QPainter& canvas, const TRackLayout& l, int heightHE) {
  const TRectF& f = l.Frame;
  const float fs = std::min(l.U * 0.55f, l.Rail * 0.5f);
  for (int h = 1; h <= heightHE; ++h) {
    const float y1 = static_cast<float>(f.Bottom - double(h) * l.U);
    const float y2 = static_cast<float>(f.Bottom - double(h - 1) * l.U);
    DrawSegment(canvas, f.Left, y1, f.Right, y1, 0xFF2C2E31, 0.5f);
    const QString number = QString::number(h);
    TextInRect(canvas, {f.Left - l.Rail, y1, f.Left - 2, y2}, number, fs, 0xFFD0D0D0, taTrailing, taCenter, false,
               false);
    TextInRect(canvas, {f.Right + 2, y1, f.Right + l.Rail, y2}, number, fs, 0xFFD0D0D0, taLeading, taCenter, false,
               false);
  }
}

void DrawDevice(QPainter& canvas, const TRackLayout& l, const TRack& rack, const TPatchPanel& p, bool printMode) {
  TRectF b = RackDeviceBlock(l, rack, p);
  // A device reaching past the opening is cut at its edge; one wholly outside leaves no height and
  // is skipped.
  b.Top = std::max(b.Top, l.Frame.Top);
  b.Bottom = std::min(b.Bottom, l.Frame.Bottom);
  if (b.Height() <= 0) return;
  const TRectF inner = b.Inflated(-0.5f);
  // A front needs 26 units of unclipped height on screen: with U = 20 one unit (20) gets a plain
  // bar, two (40) get the front. A device with an image shows it at any size, in print too.
  const bool detailed = (l.U * p.HeightHE >= DetailMinHeight && !printMode) || PanelImage(p) != nullptr;
  const QString caption = RackDeviceCaption(p);
  if (detailed) {
    DrawPanelFront(canvas, inner, p, false, -1);
    float t = l.U * 0.45f;
    if (!printMode) t = std::min(16.0f, t);
    const TRectF strip{inner.Left + inner.Width() * 0.04f, inner.Bottom - t, inner.Left + inner.Width() * 0.5f,
                       inner.Bottom};
    FillBox(canvas, strip, 0xC0000000, 0);
    TextInRect(canvas, strip, QStringLiteral(" ") + caption, strip.Height() * 0.7f, 0xFFFFFFFF, taLeading, taCenter,
               false, false);
  } else {
    FillBox(canvas, inner, KindColor(p), 0);
    FrameBox(canvas, inner, 0xFF0A0A0A, 0.5f, 0);
    TextInRect(canvas,
               {inner.Left + inner.Width() * 0.05f, inner.Top, inner.Right - inner.Width() * 0.05f, inner.Bottom},
               caption, std::min(l.U * 0.6f, inner.Height() * 0.6f), 0xFFFFFFFF, taCenter, taCenter, false, false);
  }
  // Drawn last, so that this device's own front or bar does not cover the warning frame.
  if (rack.HasConflict(&p)) FrameBox(canvas, b, 0xFFFF2020, std::max(1.5f, l.U * 0.08f), 0);
}

}  // namespace

// One arg call fills all three places at once, so a "%2" inside the device's name is not replaced.
QString RackDeviceCaption(const TPatchPanel& p) {
  if (!p.HasPorts()) return p.Name;
  return QStringLiteral("%1  (%2/%3)").arg(p.Name, QString::number(p.UsedPorts()), QString::number(p.PortCount()));
}

// The height sets the unit first, then the width may shrink it. On screen, 600 × 1000 with 42
// units at 19 inches gives u = 940 / 42 = 22.4, rails of 20.1 and w = 283.3, which fits.
TRackLayout RackLayout(const TRectF& r, const TRack& rack, bool printMode) {
  const double ratio = rack.Width == rw10 ? FrontUnits10 : FrontUnits19;
  const double width = r.Width(), height = r.Height();
  // A box smaller than the rails would give negative units; the rack then shrinks to nothing.
  float u = static_cast<float>(std::max(0.0, height * 0.94 / std::max(rack.HeightHE, 1)));
  float rail = 0;
  if (printMode) {
    rail = static_cast<float>(std::max(width * 0.06, u * 0.9));
  } else {
    u = std::min(u, 40.0f);
    rail = static_cast<float>(std::max(18.0, u * 0.9));
  }
  float w = static_cast<float>(u * ratio + 2.0 * rail);
  if (w > width) {
    w = static_cast<float>(width);
    // The rails keep their width and the unit takes what is left: for a width of 200 and rails of
    // 20.1, (200 - 40.3) / 10.857 = 14.7.
    u = static_cast<float>(std::max(0.0, std::min(double(u), (w - 2.0 * rail) / ratio)));
  }
  // Widens only the opening, not the units: a 10-inch rack with u = 20 grows from 150.3 to 260, so
  // its opening becomes 224 wide. The next line still limits w to the box.
  if (!printMode) w = std::max(w, 260.0f);
  w = static_cast<float>(std::min(width, double(w)));

  TRackLayout l;
  l.U = u;
  l.Rail = rail;
  const double frameW = std::max(0.0, w - 2.0 * rail);
  const double frameH = double(u) * rack.HeightHE;
  const double left = r.CenterX() - frameW / 2;
  // At least 0.6 of a unit stays free above the opening, because DrawRack extends the cabinet half
  // a unit beyond it.
  const double top = r.Top + std::max(u * 0.6, (height - frameH) / 2);
  l.Frame = {float(left), float(top), float(left + frameW), float(top + frameH)};
  return l;
}

// With PosHE 3 and TopHE() 4 the block runs from 4 U down to 2 U above the frame's bottom.
TRectF RackDeviceBlock(const TRackLayout& l, const TRack& rack, const TPatchPanel& p) {
  TRectF b{l.Frame.Left, static_cast<float>(l.Frame.Bottom - double(p.TopHE()) * l.U), l.Frame.Right,
           static_cast<float>(l.Frame.Bottom - double(p.PosHE - 1) * l.U)};
  if (p.Width == rw10 && rack.Width == rw19) {
    const double w = b.Width() * 254.0 / 482.6;
    const double cx = b.CenterX();
    b.Left = float(cx - w / 2);
    b.Right = float(cx + w / 2);
  }
  return b;
}

// Painted from back to front: cabinet, rails, opening, unit lines, devices. The devices must come
// last to cover the unit lines behind them.
void DrawRack(QPainter& canvas, const TRectF& r, const TRack& rack, bool printMode) {
  const TRackLayout l = RackLayout(r, rack, printMode);
  const TRectF& f = l.Frame;
  const float half = l.U * 0.5f, c = half * 0.3f;
  FillBox(canvas, {f.Left - l.Rail - c, f.Top - half, f.Right + l.Rail + c, f.Bottom + half}, 0xFF2A2C30, c);
  FillBox(canvas, {f.Left - l.Rail, f.Top, f.Left, f.Bottom}, 0xFF4A4D52, 0);
  FillBox(canvas, {f.Right, f.Top, f.Right + l.Rail, f.Bottom}, 0xFF4A4D52, 0);
  FillBox(canvas, f, 0xFF17181A, 0);
  DrawUnitScale(canvas, l, rack.HeightHE);
  for (const TPatchPanel* p : rack.SortedPanels()) DrawDevice(canvas, l, rack, *p, printMode);
}

// r must be the rectangle given to DrawRack for the screen, or the units will not match the
// drawing.
int RackHEAt(const TRectF& r, const TRack& rack, const QPointF& pt) {
  const TRackLayout l = RackLayout(r, rack, false);
  if (!l.Frame.Contains(pt) || !(l.U > 0)) return 0;
  // A point 2.5 units above the bottom gives 2 + 1 = 3. On the top edge, which Contains includes,
  // the sum can be HeightHE + 1, hence the clamp.
  const int he = static_cast<int>(std::trunc((l.Frame.Bottom - pt.y()) / l.U)) + 1;
  return std::clamp(he, 1, std::max(rack.HeightHE, 1));
}
