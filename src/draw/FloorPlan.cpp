// A floor's plan image with a marker for every outlet placed on it, and the outlet hit test.
#include "uDraw.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

namespace {

constexpr TArgb OutletDefaultColor = 0xFF1E63D6;
constexpr TArgb WhiteCableColor = 0xFFF5F5F5;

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
  const TArgb c = ColorValue(port.Color);
  return ((c >> 24) == 0 || c == WhiteCableColor) ? OutletDefaultColor : c;
}

QPointF OutletCentre(const TRectF& r, const TPort& port) {
  return {r.Left + double(port.PlanX) * r.Width(), r.Top + double(port.PlanY) * r.Height()};
}

void DrawOutletMarker(QPainter& canvas, const QPointF& centre, float radius, TArgb color, const QString& label,
                      float fontSize, bool highlight) {
  const float x = static_cast<float>(centre.x()), y = static_cast<float>(centre.y()), r = radius;
  if (highlight) FillOval(canvas, {x - 1.9f * r, y - 1.9f * r, x + 1.9f * r, y + 1.9f * r}, 0x70FF9800);
  const TRectF circle{x - r, y - r, x + r, y + r};
  FillOval(canvas, circle, color);
  FrameOval(canvas, circle.Inflated(-r * 0.12f), 0xFFFFFFFF, std::max(0.5f, r * 0.25f));
  FrameOval(canvas, circle, 0xFF202020, std::max(0.3f, r * 0.1f));
  if (label.isEmpty() || !(fontSize >= 1)) return;
  const float f = fontSize;
  const float w = TextWidth(canvas, label, f, true);
  const TRectF box{x + r * 1.3f, y - f * 0.75f, x + r * 1.3f + w + f * 0.6f, y + f * 0.75f};
  FillBox(canvas, box, 0xE6FFFFFF, f * 0.2f);
  FrameBox(canvas, box, 0xFF808080, std::max(0.3f, f * 0.05f), f * 0.2f);
  TextInRect(canvas, box, label, f, 0xFF000000, taCenter, taCenter, true, false);
}

void DrawPlan(QPainter& canvas, const TRectF& r, const TFloor& floor, const TPort* selectedPort, float radius,
              float fontSize, bool showLabels) {
  if (const QImage* image = PlanImage(floor)) {
    FillBox(canvas, r, 0xFFFFFFFF, 0);
    DrawImageScaled(canvas, r, *image);
  }
  for (const TConstPortRef& ref : PortsOnFloor(&floor)) {
    const QString label = showLabels ? OutletCaption(ref) : QString();
    DrawOutletMarker(canvas, OutletCentre(r, *ref.Port), radius, OutletColor(*ref.Port), label, fontSize,
                     ref.Port == selectedPort);
  }
}

TPortRef OutletAt(const TRectF& r, TFloor& floor, const QPointF& pt, float radius) {
  return Nearest(PortsOnFloor(&floor), r, pt, radius);
}

TConstPortRef OutletAt(const TRectF& r, const TFloor& floor, const QPointF& pt, float radius) {
  return Nearest(PortsOnFloor(&floor), r, pt, radius);
}
