// The front of one rack device: its type's image between ears, or a drawn front with ports.
#include "uDraw.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

namespace {

// Draws a rack device's front inside a given rectangle and answers which port lies under a point.
// DrawPanelFront picks one of four looks: the device image, a cable manager, a bare name or a grid
// of ports. PortGridLayout holds the grid's proportions, and both DrawPortGrid and PortIndexAt go
// through it and PortCellRect, so what is drawn and what is hit agree as long as they get the same
// rectangle and showLabels. Nothing is cached: each call works the layout out again from the
// panel.
constexpr TArgb FrontEdgeColor = 0xFF101010;
constexpr TArgb JackHoleColor = 0xFF0C0C0C;

// Limited by the ear's width and by the room each hole has in height. An ear 20 wide on a front 80
// high with 2 height units gives min(8, 20 * 0.45) = 8. Heights below 1 count as 1, which avoids
// dividing by zero.
float HoleSize(float ear, float frontHeight, int heightHE) {
  return static_cast<float>(std::min(ear * 0.4, frontHeight / (2.0 * std::max(heightHE, 1)) * 0.45));
}

// A mounting ear with two oblong holes per height unit.
void DrawEar(QPainter& canvas, const TRectF& e, float hole, int heightHE) {
  const float w = e.Width();
  FillBox(canvas, e, 0xFF8C9096, w * 0.08f);
  FrameBox(canvas, e, 0xFF5A5D62, std::max(0.5f, w * 0.03f), w * 0.08f);
  const int n = 2 * std::max(heightHE, 1);
  // Each hole sits in the middle of its own slice. With 4 holes on a height of 80 the pitch is 20,
  // so a hole of 8 starts 6 below the top of its slice.
  const double pitch = double(e.Height()) / n;
  const double holeW = hole * 1.6;
  for (int j = 0; j < n; ++j) {
    const double left = e.CenterX() - holeW / 2;
    const double top = e.Top + pitch * j + pitch / 2 - hole / 2.0;
    FillBox(canvas, {float(left), float(top), float(left + holeW), float(top + hole)}, 0xFF202020, hole / 2);
  }
}

void DrawEars(QPainter& canvas, const TRectF& front, float ear, int heightHE) {
  const float hole = HoleSize(ear, front.Height(), heightHE);
  DrawEar(canvas, {front.Left, front.Top, front.Left + ear, front.Bottom}, hole, heightHE);
  DrawEar(canvas, {front.Right - ear, front.Top, front.Right, front.Bottom}, hole, heightHE);
}

void DrawImageFront(QPainter& canvas, const TRectF& r, const TPatchPanel& panel, const QImage& image) {
  const TRectF d = ImageFrontRect(r, panel);
  const TDeviceType* type = panel.DeviceType();
  // A panel without a device type is treated like an image without ears: the ears are drawn and
  // the image is squeezed between them.
  if (type && type->ImageWithEars) {
    DrawImageScaled(canvas, d, image);
  } else {
    const float ear = EarWidth(panel.Width, d.Width());
    DrawEars(canvas, d, ear, panel.HeightHE);
    DrawImageScaled(canvas, {d.Left + ear, d.Top, d.Right - ear, d.Bottom}, image);
  }
  // Comes last so that the edge lies over the image and the ears.
  FrameBox(canvas, d, FrontEdgeColor, std::max(0.5f, d.Height() * 0.01f), 0);
}

void DrawCableManager(QPainter& canvas, const TRectF& b, float pad, const QString& name) {
  const float u = b.Width(), h = b.Height();
  FillBox(canvas, {b.Left + pad, b.Top + h * 0.3f, b.Right - pad, b.Bottom - h * 0.3f}, 0xFF151515, h * 0.1f);
  const double ringW = u * 0.03;
  for (int i = 0; i < 5; ++i) {
    // Centres each ring in one of five equal slices. With u = 100 and pad = 2 a slice is 19.2
    // wide, so the first ring is centred at 11.6 and starts at 10.1.
    const double left = b.Left + pad + (u - 2.0 * pad) * (i + 0.5) / 5 - ringW / 2;
    const double top = b.Top + h * 0.15;
    FillBox(canvas, {float(left), float(top), float(left + ringW), float(top + h * 0.7)}, 0xFF707070,
            float(ringW * 0.3));
  }
  TextInRect(canvas, {b.Left + pad, b.Top, b.Right - pad, b.Top + h * 0.3f}, name, h * 0.2f, 0xFFFFFFFF, taLeading,
             taCenter, false, false);
}

void DrawJack(QPainter& canvas, const TRectF& j, const TPatchPanel& panel, const TPort& port, TArgb linkColor) {
  const TArgb c = ColorValue(port.Color());
  // A fully transparent colour means the port has none, and the jack takes the default for its
  // kind.
  const bool coloured = (c >> 24) != 0;
  const float w = j.Width(), h = j.Height(), cx = j.CenterX();
  if (panel.Kind == pkFiber) {
    FillBox(canvas, j, coloured ? c : 0xFF2F6FD6, w * 0.08f);
    FillBox(canvas, {j.Left + w * 0.14f, j.Top + h * 0.2f, cx - w * 0.06f, j.Bottom - h * 0.2f}, FrontEdgeColor,
            w * 0.05f);
    FillBox(canvas, {cx + w * 0.06f, j.Top + h * 0.2f, j.Right - w * 0.14f, j.Bottom - h * 0.2f}, FrontEdgeColor,
            w * 0.05f);
  } else {
    FillBox(canvas, j, coloured ? c : 0xFF9A9EA4, w * 0.06f);
    FillBox(canvas, {j.Left + w * 0.12f, j.Top + h * 0.14f, j.Right - w * 0.12f, j.Bottom - h * 0.26f}, JackHoleColor,
            0);
    // The notch starts at 28 % above the lower edge while the opening ends at 26 %, so the two
    // overlap and read as one hole.
    FillBox(canvas, {cx - w * 0.18f, j.Bottom - h * 0.28f, cx + w * 0.18f, j.Bottom - h * 0.1f}, JackHoleColor, 0);
  }
  // The dot's height is taken from the jack's width, like its own width, which keeps it round in
  // jacks of any shape.
  if (port.IsUsed())
    FillOval(canvas, {j.Right - w * 0.22f, j.Top + h * 0.02f, j.Right - w * 0.02f, j.Top + h * 0.02f + w * 0.2f},
             0xFF3CD070);
  // A linkColor with zero alpha turns the plugs off, even for ports that have links.
  if (port.HasLinks() && (linkColor >> 24) != 0) {
    // Connected: a plug across the jack's lower edge, framed dark so it reads on every colour.
    const TRectF plug{j.Left - w * 0.04f, j.Bottom - std::max(2.5f, h * 0.2f), j.Right + w * 0.04f,
                      j.Bottom + h * 0.04f};
    FillBox(canvas, plug, linkColor, h * 0.04f);
    FrameBox(canvas, plug, FrontEdgeColor, std::max(0.6f, h * 0.03f), h * 0.04f);
  }
}

void DrawPortGrid(QPainter& canvas, const TRectF& r, const TPatchPanel& panel, bool showLabels, int selectedIndex,
                  TArgb linkColor) {
  const TPortGrid g = PortGridLayout(r, panel, showLabels);
  const auto& ports = panel.Ports();
  for (int i = 0; i < panel.PortCount(); ++i) {
    const TPort& port = *ports[i];
    int row = 0, col = 0;
    panel.PortCell(i, row, col);
    const TRectF cell = PortCellRect(g, row, col);
    TextInRect(canvas, {cell.Left, cell.Top, cell.Right, cell.Top + g.NumH}, QString::number(port.Number), g.NumSize,
               0xFFE0E0E0, taCenter, taCenter, false, false);
    const TRectF jack = JackRect(g, cell);
    DrawJack(canvas, jack, panel, port, linkColor);
    // An index outside the ports, such as -1, marks nothing.
    if (i == selectedIndex) FrameBox(canvas, cell.Inflated(-1), 0xFFFF9800, std::max(1.5f, g.CellW * 0.06f), 0);
    if (showLabels) {
      const float top = jack.Bottom + g.CellH * 0.03f;
      const TRectF strip{cell.Left + g.CellW * 0.04f, top, cell.Right - g.CellW * 0.04f, top + g.LabH};
      FillBox(canvas, strip, 0xFFF8F8F0, 0);
      // The target stands in when a port has no caption. The text may wrap, which is why LabSize
      // stays below half the strip's height.
      TextInRect(canvas, strip, port.Caption().isEmpty() ? port.Target() : port.Caption(), g.LabSize, 0xFF000000,
                 taCenter, taCenter, false, true);
    }
  }
}

}  // namespace

// Works as a ratio, so frontWidth may be in any unit: a front 482.6 wide gets ears of 16, and an
// rw10 front 254 wide gets 15.
float EarWidth(TRackWidth width, float frontWidth) {
  return static_cast<float>(width == rw10 ? frontWidth * 15.0 / 254.0 : frontWidth * 16.0 / 482.6);
}

TRectF ImageFrontRect(const TRectF& r, const TPatchPanel& panel) {
  float wmm = 0, hmm = 0;
  FrontSizeMM(panel.Width, panel.HeightHE, wmm, hmm);
  TRectF d = FitRect(r, wmm, hmm);
  // Moves the fitted rectangle to the left edge of r. Right has to be set first, because Width()
  // still needs the old Left.
  d.Right = r.Left + d.Width();
  d.Left = r.Left;
  return d;
}

TPortGrid PortGridLayout(const TRectF& r, const TPatchPanel& panel, bool showLabels) {
  TPortGrid g;
  const float ear = EarWidth(panel.Width, r.Width());
  g.Body = {r.Left + ear, r.Top, r.Right - ear, r.Bottom};
  const double u = g.Body.Width(), h = g.Body.Height();
  g.Pad = static_cast<float>(std::min(u * 0.02, r.Height() * 0.08));
  const int cols = std::max(panel.PortsPerRow(), 1);
  const int rows = std::max(panel.PortRows(), 1);
  // Rounds up, so a last group that is not full counts too; there is one gap fewer than groups.
  const int groups = (cols + PortGroupColumns - 1) / PortGroupColumns;
  g.Gap = static_cast<float>(u * 0.012);
  // With a body 1000 wide and 100 high, 24 columns and 4 groups, Pad is min(20, 8) = 8 and Gap is
  // 12, so a cell is (1000 - 16 - 36) / 24 = 39.5 wide.
  g.CellW = static_cast<float>((u - 2.0 * g.Pad - (groups - 1) * double(g.Gap)) / cols);
  g.CellH = static_cast<float>((h - g.Pad) / rows);
  g.X0 = g.Body.Left + g.Pad;
  g.Y0 = static_cast<float>(g.Body.Top + g.Pad * 0.5);
  g.NumH = g.CellH * (showLabels ? 0.18f : 0.22f);
  g.LabH = showLabels ? g.CellH * 0.3f : 0.0f;
  // The 6 % held back covers the 2 % above the jack in JackRect and the 3 % between jack and strip
  // in DrawPortGrid. Enlarging either without this one pushes the strip out of its cell.
  g.JackH = static_cast<float>(std::min(double(g.CellH) - g.NumH - g.LabH - g.CellH * 0.06, g.CellW * 0.95));
  g.JackW = static_cast<float>(std::min(g.CellW * 0.82, g.JackH * 1.15));
  g.NumSize = static_cast<float>(std::min(g.NumH * 0.9, g.CellW * 0.42));
  g.LabSize = static_cast<float>(std::min(g.LabH * 0.42, g.CellW * 0.22));
  return g;
}

TRectF PortCellRect(const TPortGrid& g, int row, int col) {
  // The integer division counts the full groups to the left, so the gap is added once per group
  // and not per column.
  const double left = g.X0 + double(col) * g.CellW + (col / PortGroupColumns) * double(g.Gap);
  const double top = g.Y0 + double(row) * g.CellH;
  return {float(left), float(top), float(left + g.CellW), float(top + g.CellH)};
}

// The whole cell counts as the port, number and caption strip included. Points in the gaps between
// groups or in the padding give -1, as does a panel without ports.
int PortIndexAt(const TRectF& r, const TPatchPanel& panel, bool showLabels, const QPointF& pt) {
  if (!panel.HasPorts()) return -1;
  const TPortGrid g = PortGridLayout(r, panel, showLabels);
  for (int i = 0; i < panel.PortCount(); ++i) {
    int row = 0, col = 0;
    panel.PortCell(i, row, col);
    if (PortCellRect(g, row, col).Contains(pt)) return i;
  }
  return -1;
}

TRectF JackRect(const TPortGrid& g, const TRectF& cell) {
  const double left = cell.CenterX() - g.JackW / 2.0;
  const double top = cell.Top + g.NumH + g.CellH * 0.02;
  return {float(left), float(top), float(left + g.JackW), float(top + g.JackH)};
}

void DrawPanelFront(QPainter& canvas, const TRectF& r, const TPatchPanel& panel, bool showLabels, int selectedIndex,
                    TArgb linkColor) {
  if (r.Width() < 10 || r.Height() < 6) return;
  // An image replaces the whole drawn front, so labels, selection and plugs do not appear on it.
  if (const QImage* image = PanelImage(panel)) {
    DrawImageFront(canvas, r, panel, *image);
    return;
  }
  const float ear = EarWidth(panel.Width, r.Width());
  DrawEars(canvas, r, ear, panel.HeightHE);
  const TRectF body{r.Left + ear, r.Top, r.Right - ear, r.Bottom};
  FillBox(canvas, body, KindColor(panel), 0);
  FrameBox(canvas, body, FrontEdgeColor, std::max(0.5f, r.Height() * 0.01f), 0);

  const float u = body.Width(), h = body.Height();
  const float pad = std::min(u * 0.02f, r.Height() * 0.08f);
  if (panel.Kind == pkCableMgmt) {
    DrawCableManager(canvas, body, pad, panel.Name);
  } else if (panel.Kind == pkBlank || panel.Kind == pkOther || panel.PortCount() == 0) {
    TextInRect(canvas, body, panel.Name, std::min(h * 0.35f, u * 0.04f), 0xFFFFFFFF, taCenter, taCenter, true, false);
  } else {
    // Takes r and not body, because PortGridLayout takes the ears off itself; passing body would
    // remove them twice.
    DrawPortGrid(canvas, r, panel, showLabels, selectedIndex, linkColor);
  }
}
