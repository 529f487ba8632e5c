/*
 * Tells whether a canvas suits copying by pixel, then replaces its world transform and hands back
 * the inverse mapping.
 */
#include "PixelCopy.h"

#include <QPaintDevice>
#include <QPaintEngine>

bool IsPixelCanvas(const QPainter& canvas) {
  const QPaintEngine* engine = canvas.paintEngine();
  return engine && engine->type() == QPaintEngine::Raster && canvas.device() &&
         canvas.deviceTransform().type() <= QTransform::TxScale;
}

std::optional<QTransform> BeginPixelCopy(QPainter& canvas) {
  const qreal ratio = canvas.device()->devicePixelRatio();
  canvas.save();
  // Cancels the device's pixel ratio: a ratio of 2 gives a scale of 0.5, and 0.5 × 2 is 1.
  canvas.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
  const QTransform blit = canvas.deviceTransform();
  if (blit.type() > QTransform::TxTranslate) {
    canvas.restore();
    return std::nullopt;
  }
  return blit.inverted();
}
