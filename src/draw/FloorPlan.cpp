// A floor's plan image with a marker for every outlet placed on it, and the outlet hit test.
#include "MarkerSprites.h"
#include "PlanPrepare.h"
#include "uDraw.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace {

constexpr TArgb OutletDefaultColor = 0xFF1E63D6;
constexpr TArgb WhiteCableColor = 0xFFF5F5F5;

// The label box's top-left corner beside a marker centred at (x, y), canvas units.
float LabelLeft(float x, float radius) { return x + radius * 1.3f; }
float LabelTop(float y, float fontSize) { return y - fontSize * 0.75f; }

// Ref is TPortRef or TConstPortRef, as the floor handed to OutletAt.
template <typename Ref>
Ref Nearest(const std::vector<Ref>& refs, const TRectF& r, const QPointF& pt, float radius) {
  Ref best;
  float limit = (radius + 4) * (radius + 4);
  for (const Ref& ref : refs) {
    const QPointF c = OutletCentre(r, *ref.Port);
    const float dx = static_cast<float>(c.x() - pt.x()), dy = static_cast<float>(c.y() - pt.y());
    const float d2 = dx * dx + dy * dy;
    if (d2 <= limit) {
      best = ref;
      limit = d2;
    }
  }
  return best;
}

}  // namespace

TArgb OutletColor(const TPort& port) {
  const TArgb c = ColorValue(port.Color());
  return ((c >> 24) == 0 || c == WhiteCableColor) ? OutletDefaultColor : c;
}

QPointF OutletCentre(const TRectF& r, const TPort& port) {
  return {r.Left + double(port.PlanX) * r.Width(), r.Top + double(port.PlanY) * r.Height()};
}

TRectF OutletMarkerRect(const QPointF& centre, float radius, float labelWidth, float fontSize, bool highlight) {
  const float x = static_cast<float>(centre.x()), y = static_cast<float>(centre.y()), r = radius;
  const float reach = MarkerDiscReach(r, highlight) + 1;
  TRectF area{x - reach, y - reach, x + reach, y + reach};
  if (labelWidth > 0 && fontSize >= 1) {
    // The frame's pen straddles the box edge; glyphs may reach a little beyond the box.
    const float f = fontSize, pen = LabelFramePen(f) / 2 + 1;
    area.Right = std::max(area.Right, LabelLeft(x, r) + labelWidth + f * 0.6f + pen);
    area.Top = std::min(area.Top, LabelTop(y, f) - LabelGlyphRoom(f));
    area.Bottom = std::max(area.Bottom, LabelTop(y, f) + f * 2);
  }
  return area;
}

std::vector<TPlanMarker> PlanMarkers(const TConstPortRefs& outlets, const TPort* selectedPort, bool showLabels) {
  std::vector<TPlanMarker> markers;
  markers.reserve(outlets.size());
  for (const TConstPortRef& ref : outlets)
    markers.push_back({OutletCentre({0, 0, 1, 1}, *ref.Port), OutletColor(*ref.Port), ref.Port == selectedPort,
                       showLabels ? OutletCaption(ref) : QString()});
  return markers;
}

// The same places, sizes and widths as DrawPlan computes them, so the sprites' keys match.
void PreparePlanMarkers(const TPlanCanvas& canvas, const TRectF& r, const std::vector<TPlanMarker>& markers,
                        float radius, float fontSize) {
  const bool labels = fontSize >= 1;
  for (const TPlanMarker& m : markers) {
    const QPointF centre = PlanBoxPoint(r, static_cast<float>(m.Fraction.x()), static_cast<float>(m.Fraction.y()));
    const QString label = labels ? m.Label : QString();
    const float width = label.isEmpty() ? 0 : OutletLabelWidth(canvas.Dpi, canvas.DeviceType, label, fontSize);
    if (!OutletMarkerRect(centre, radius, width, fontSize, m.Highlight).ToQRectF().intersects(canvas.Visible)) continue;
    PrepareDiscSprite(canvas.ToDevice, centre, radius, m.Color, m.Highlight);
    if (!label.isEmpty())
      PrepareLabelSprite(canvas.ToDevice, canvas.Dpi, LabelLeft(static_cast<float>(centre.x()), radius),
                         LabelTop(static_cast<float>(centre.y()), fontSize), label, fontSize, width);
  }
}

void DrawPlan(QPainter& canvas, const TRectF& r, const TFloor& floor, const TPort* selectedPort, float radius,
              float fontSize, bool showLabels, const TPlanPaintOptions& options) {
  if (options.StandIn && !options.StandIn->isNull()) {
    FillBox(canvas, r, 0xFFFFFFFF, 0);
    canvas.setOpacity(1);
    canvas.setRenderHint(QPainter::SmoothPixmapTransform);
    canvas.drawImage(r.ToQRectF(), *options.StandIn, QRectF(options.StandIn->rect()));
  } else if (const QImage* image = PlanImage(floor)) {
    FillBox(canvas, r, 0xFFFFFFFF, 0);
    DrawImageScaled(canvas, r, *image);
  }
  const bool labels = showLabels && fontSize >= 1;
  const QRectF& exposed = options.Exposed;
  // The label reaches furthest to the right; everything else stays within this of the centre.
  const float reach = std::max(1.9f * radius, labels ? fontSize * 2 : 0.0f) + 1;
  TMarkerSprites sprites(canvas, options.Sprites);
  // Labels go over all markers, so a close neighbour's marker never covers a label.
  struct TLabel {
    float Left, Top, Width;
    QString Text;
  };
  std::vector<TLabel> pending;
  const TConstPortRefs walked = options.Outlets ? TConstPortRefs() : PortsOnFloor(&floor);
  for (const TConstPortRef& ref : options.Outlets ? *options.Outlets : walked) {
    const QPointF centre = OutletCentre(r, *ref.Port);
    if (!exposed.isEmpty() && (centre.x() - reach > exposed.right() || centre.y() - reach > exposed.bottom() ||
                               centre.y() + reach < exposed.top()))
      continue;  // cheap tests first: the label's width is needed only for the left edge
    const QString label = labels ? OutletCaption(ref) : QString();
    const float width = label.isEmpty() ? 0 : OutletLabelWidth(canvas.device(), label, fontSize);
    const bool highlight = ref.Port == selectedPort;
    if (!exposed.isEmpty() &&
        !OutletMarkerRect(centre, radius, width, fontSize, highlight).ToQRectF().intersects(exposed))
      continue;
    const TArgb color = OutletColor(*ref.Port);
    const float left = LabelLeft(static_cast<float>(centre.x()), radius);
    const float top = LabelTop(static_cast<float>(centre.y()), fontSize);
    sprites.Disc(centre, radius, color, highlight);
    if (!label.isEmpty()) pending.push_back({left, top, width, label});
  }
  for (const TLabel& l : pending) sprites.Label(l.Left, l.Top, l.Text, fontSize, l.Width);
}

TPortRef OutletAt(const TRectF& r, TFloor& floor, const QPointF& pt, float radius) {
  return Nearest(PortsOnFloor(&floor), r, pt, radius);
}

TPortRef OutletAt(const TRectF& r, const TPortRefs& outlets, const QPointF& pt, float radius) {
  return Nearest(outlets, r, pt, radius);
}

TConstPortRef OutletAt(const TRectF& r, const TFloor& floor, const QPointF& pt, float radius) {
  return Nearest(PortsOnFloor(&floor), r, pt, radius);
}
