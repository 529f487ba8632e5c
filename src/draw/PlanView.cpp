// Geometry of the plan editor's box: where the image sits for a zoom and pan, fitting, zooming
// about the mouse and the mapping between box points and positions on the image.
#include "uDraw.h"

#include <algorithm>
#include <cmath>

TRectF PlanImageRect(const TPlanView& view, int imageW, int imageH) {
  if (imageW <= 0 || imageH <= 0) return {};
  return {view.PanX, view.PanY, view.PanX + imageW * view.Zoom, view.PanY + imageH * view.Zoom};
}

TPlanView FitPlan(const TPlanView& view, float boxW, float boxH, int imageW, int imageH) {
  if (imageW <= 0 || imageH <= 0 || boxW < 20) return view;
  const TRectF fit =
      FitRect(TRectF{0, 0, boxW, boxH}.Inflated(-12), static_cast<float>(imageW), static_cast<float>(imageH));
  return {fit.Width() / imageW, fit.Left, fit.Top};
}

TPlanView ZoomPlanAt(const TPlanView& view, float wheelDelta, const QPointF& anchor) {
  const float factor = static_cast<float>(std::pow(1.15, wheelDelta / 120.0));
  const float zoom = std::clamp(view.Zoom * factor, PlanZoomMin, PlanZoomMax);
  const double q = double(zoom) / view.Zoom;
  // The image point under the anchor stays under it.
  return {zoom, static_cast<float>(anchor.x() - (anchor.x() - view.PanX) * q),
          static_cast<float>(anchor.y() - (anchor.y() - view.PanY) * q)};
}

QPointF PlanFraction(const TRectF& r, const QPointF& p) {
  if (r.Width() <= 0 || r.Height() <= 0) return {};
  const float fx = static_cast<float>((p.x() - r.Left) / r.Width());
  const float fy = static_cast<float>((p.y() - r.Top) / r.Height());
  return {std::clamp(fx, 0.0f, 1.0f), std::clamp(fy, 0.0f, 1.0f)};
}

QPointF PlanBoxPoint(const TRectF& r, float fx, float fy) {
  return {r.Left + double(fx) * r.Width(), r.Top + double(fy) * r.Height()};
}
