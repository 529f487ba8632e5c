/*
 * Describes a painter's canvas as plain values and uses them to fill the paint caches ahead of the
 * paint. The plan is decoded first, since its size gives the rectangle that both the scaled copy
 * and the markers are prepared for. Clearing empties the copies and the sprites together.
 */
#include "PlanPrepare.h"

#include "LruCache.h"
#include "MarkerSprites.h"
#include "PixelCopy.h"

#include <QPaintDevice>
#include <QPainter>

TPlanCanvas PlanCanvasOf(const QPainter& canvas) {
  const QPaintDevice* device = canvas.device();
  if (!device) return {};
  const qreal ratio = device->devicePixelRatio();
  return {canvas.deviceTransform(), QSize(qRound(device->width() * ratio), qRound(device->height() * ratio)),
          canvas.worldTransform().inverted().mapRect(QRectF(0, 0, device->width(), device->height())),
          CanvasDpi(device), device->devType()};
}

TPreparedPlan PreparePlan(const TPlanJob& job) {
  TPreparedPlan plan;
  if (job.Decoded.isNull()) {
    plan.Bytes = job.Bytes;
    plan.Image = DecodeImage(job.Bytes, MaxPlanImageSide);
  } else {
    plan.Image = job.Decoded;
  }
  plan.View = job.View;
  // Bytes and View are already set, so a failed decode still tells which job it belongs to.
  if (plan.Image.isNull()) return plan;
  const TRectF r = PlanImageRect(job.View, plan.Image.width(), plan.Image.height());
  plan.Scaled = PrepareScaledCopy(job.Canvas.ToDevice, job.Canvas.DevicePixels, r.ToQRectF(), plan.Image);
  PreparePlanMarkers(job.Canvas, r, job.Markers, job.Radius, job.FontSize);
  return plan;
}

void ClearPaintCaches() {
  ClearScaledCopies();
  ClearMarkerSprites();
}

qint64 PaintCacheFills() { return LruCacheFills; }
