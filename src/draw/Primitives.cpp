// Drawing primitives, fonts, kind colours and the front geometry shared by all drawings.
#include "uDraw.h"

#include "LruCache.h"
#include "PixelCopy.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

QColor Argb(TArgb color) { return QColor::fromRgba(color); }

int AlignFlag(TTextAlign align, bool horizontal) {
  switch (align) {
    case taLeading: return horizontal ? Qt::AlignLeft : Qt::AlignTop;
    case taTrailing: return horizontal ? Qt::AlignRight : Qt::AlignBottom;
    case taCenter: break;
  }
  return horizontal ? Qt::AlignHCenter : Qt::AlignVCenter;
}

void SolidBrush(QPainter& canvas, TArgb color) {
  canvas.setPen(Qt::NoPen);
  canvas.setBrush(Argb(color));
  canvas.setOpacity(1);
  canvas.setRenderHint(QPainter::Antialiasing);
}

void SolidPen(QPainter& canvas, TArgb color, float thickness, Qt::PenCapStyle cap) {
  canvas.setPen(QPen(QBrush(Argb(color)), thickness, Qt::SolidLine, cap, Qt::MiterJoin));
  canvas.setBrush(Qt::NoBrush);
  canvas.setOpacity(1);
  canvas.setRenderHint(QPainter::Antialiasing);
}

}  // namespace

int CanvasDpi(const QPaintDevice* device) { return device && device->logicalDpiY() > 0 ? device->logicalDpiY() : 96; }

// Font sizes are canvas units; QFont wants points of the device the painter draws on.
QFont CanvasFont(const QPainter& canvas, float size, bool bold) { return CanvasFont(canvas.device(), size, bold); }

QFont CanvasFont(const QPaintDevice* device, float size, bool bold) {
  QFont font(QStringLiteral("Segoe UI"));
  font.setBold(bold);
  font.setHintingPreference(QFont::PreferNoHinting);  // same shapes on screen, bitmap and paper
  // No ligatures: a PDF would hold "ﬂ" for "fl", and its text could no longer be searched or copied.
  font.setStyleStrategy(QFont::PreferNoShaping);
  font.setPointSizeF(std::max(double(size), 0.01) * 72.0 / CanvasDpi(device));
  return font;
}

float TextWidth(const QPainter& canvas, const QString& text, float size, bool bold) {
  return TextWidth(canvas.device(), text, size, bold);
}

float TextWidth(const QPaintDevice* device, const QString& text, float size, bool bold) {
  return static_cast<float>(QFontMetricsF(CanvasFont(device, size, bold), device).horizontalAdvance(text));
}

void InstallFontSubstitutes() {
  QFont::insertSubstitutions(QStringLiteral("Segoe UI"), {QStringLiteral("Noto Sans"), QStringLiteral("DejaVu Sans")});
  QFont::insertSubstitutions(QStringLiteral("Consolas"),
                             {QStringLiteral("Noto Sans Mono"), QStringLiteral("DejaVu Sans Mono")});
}

void PrepareCanvas(QPainter& canvas) {
  canvas.setRenderHint(QPainter::Antialiasing);
  canvas.setRenderHint(QPainter::SmoothPixmapTransform);
  canvas.setRenderHint(QPainter::TextAntialiasing);
}

void TextInRect(QPainter& canvas, const TRectF& r, const QString& text, float size, TArgb color, TTextAlign hAlign,
                TTextAlign vAlign, bool bold, bool wordWrap) {
  if (text.isEmpty() || !(size >= 0.5f) || !(r.Width() > 0) || !(r.Height() > 0)) return;
  const QString shown = WithLineFeeds(text);
  const QFont font = CanvasFont(canvas, size, bold);
  int flags = AlignFlag(hAlign, true) | AlignFlag(vAlign, false) | Qt::TextDontClip;
  flags |= wordWrap ? int(Qt::TextWordWrap) : int(Qt::TextSingleLine);

  // A line that is too wide is cut at the left and right edges, never at the top or bottom, so
  // tight rows keep their glyphs whole while table cells do not spill into their neighbours.
  const QRectF box = r.ToQRectF();
  canvas.save();
  if (!wordWrap) {
    const double lineH = QFontMetricsF(font, canvas.device()).height();
    canvas.setClipRect(box.adjusted(0, -2 * lineH, 0, 2 * lineH), Qt::IntersectClip);
  }
  canvas.setFont(font);
  canvas.setPen(Argb(color));
  canvas.setOpacity(1);
  canvas.setRenderHint(QPainter::TextAntialiasing);
  canvas.drawText(box, flags, shown);
  canvas.restore();
}

void FillBox(QPainter& canvas, const TRectF& r, TArgb color, float radius) {
  if (!(r.Width() > 0) || !(r.Height() > 0)) return;
  SolidBrush(canvas, color);
  if (radius > 0)
    canvas.drawRoundedRect(r.ToQRectF(), radius, radius);
  else
    canvas.drawRect(r.ToQRectF());
}

void FrameBox(QPainter& canvas, const TRectF& r, TArgb color, float thickness, float radius) {
  if (!(thickness > 0) || r.Width() < 0 || r.Height() < 0) return;
  SolidPen(canvas, color, thickness, Qt::SquareCap);
  if (radius > 0)
    canvas.drawRoundedRect(r.ToQRectF(), radius, radius);
  else
    canvas.drawRect(r.ToQRectF());
}

void DrawSegment(QPainter& canvas, float x1, float y1, float x2, float y2, TArgb color, float thickness) {
  if (!(thickness > 0)) return;
  SolidPen(canvas, color, thickness, Qt::FlatCap);
  canvas.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void FillOval(QPainter& canvas, const TRectF& r, TArgb color) {
  if (!(r.Width() > 0) || !(r.Height() > 0)) return;
  SolidBrush(canvas, color);
  canvas.drawEllipse(r.ToQRectF());
}

void FrameOval(QPainter& canvas, const TRectF& r, TArgb color, float thickness) {
  if (!(thickness > 0) || !(r.Width() > 0) || !(r.Height() > 0)) return;
  SolidPen(canvas, color, thickness, Qt::FlatCap);
  canvas.drawEllipse(r.ToQRectF());
}

namespace {
// Smoothly scaling a picture costs in proportion to the picture (a 6000-pixel plan), and a view
// paints it again and again at the same size. Copies scaled to their size on the device are kept,
// the least recently used dropped first. No copy is made for a picture zoomed far beyond the
// device: drawing just its visible part directly costs less than a huge copy.
constexpr qsizetype ScaledCopyBytes = 96 * 1024 * 1024;
constexpr double MaxCopyPerDeviceArea = 4;

struct TScaledKey {
  qint64 Picture;
  int Width, Height;
  bool operator==(const TScaledKey&) const = default;
};
size_t qHash(const TScaledKey& k, size_t seed) { return qHashMulti(seed, k.Picture, k.Width, k.Height); }

TLruCache<TScaledKey, QImage>& ScaledCopies() {
  static TLruCache<TScaledKey, QImage> cache(ScaledCopyBytes);
  return cache;
}

// The size of the copy of `image` that fills `onDevice` (device pixels) on a device of
// `deviceArea` pixels; empty when the picture is drawn directly instead.
QSize CopySize(const QRectF& onDevice, const QImage& image, double deviceArea) {
  const QSize size(static_cast<int>(std::lround(onDevice.width())), static_cast<int>(std::lround(onDevice.height())));
  const double copyArea = double(size.width()) * size.height();
  if (size.isEmpty() || size == image.size() || copyArea > MaxCopyPerDeviceArea * deviceArea ||
      copyArea * 4 > ScaledCopyBytes / 2)
    return {};
  return size;
}

QImage ScaledCopy(const QImage& image, const QSize& size) {
  return ScaledCopies().Get(
      {image.cacheKey(), size.width(), size.height()},
      [&] { return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation); },
      [](const QImage& i) { return i.sizeInBytes(); });
}

// Draws the picture into r from a kept copy of its size on the device, pixel for pixel; false
// when the canvas is no raster canvas, is rotated or sheared, or the copy would not pay.
bool DrawScaledCopy(QPainter& canvas, const QRectF& r, const QImage& image) {
  if (!IsPixelCanvas(canvas)) return false;
  const QPaintDevice* device = canvas.device();
  const QRectF onDevice = canvas.deviceTransform().mapRect(r);
  const qreal ratio = device->devicePixelRatio();
  const QSize size = CopySize(onDevice, image, double(device->width()) * device->height() * ratio * ratio);
  if (size.isEmpty()) return false;
  const std::optional<QTransform> fromDevice = BeginPixelCopy(canvas);
  if (!fromDevice) return false;
  const QImage copy = ScaledCopy(image, size);
  canvas.drawImage(QRectF(fromDevice->map(onDevice.topLeft()), QSizeF(size)), copy);
  canvas.restore();
  return true;
}
}  // namespace

QImage PrepareScaledCopy(const QTransform& toDevice, const QSize& devicePixels, const QRectF& r, const QImage& image) {
  if (image.isNull() || toDevice.type() > QTransform::TxScale) return {};
  const QSize size = CopySize(toDevice.mapRect(r), image, double(devicePixels.width()) * devicePixels.height());
  if (size.isEmpty()) return {};
  // Scaled outside the cache's lock: a paint on the window's thread needing another copy meanwhile
  // must not wait for a large plan's.
  const TScaledKey key{image.cacheKey(), size.width(), size.height()};
  if (std::optional<QImage> kept = ScaledCopies().Find(key)) return *kept;
  const QImage made = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  return ScaledCopies().Get(
      key, [&] { return made; }, [](const QImage& i) { return i.sizeInBytes(); });
}

void ClearScaledCopies() { ScaledCopies().Clear(); }

void DrawImageScaled(QPainter& canvas, const TRectF& r, const QImage& image) {
  if (image.isNull() || !(r.Width() > 0) || !(r.Height() > 0)) return;
  canvas.setOpacity(1);
  canvas.setRenderHint(QPainter::SmoothPixmapTransform);
  // A printer or PDF gets the picture at its own resolution.
  if (!DrawScaledCopy(canvas, r.ToQRectF(), image)) canvas.drawImage(r.ToQRectF(), image, QRectF(image.rect()));
}

TArgb KindColor(const TPatchPanel& panel) {
  static constexpr std::array<TArgb, 6> colors = {0xFF3A3D42, 0xFF5A5F66, 0xFF24527A,
                                                  0xFF2B2B2B, 0xFF454545, 0xFF6B6B6B};
  return panel.Kind < colors.size() ? colors[panel.Kind] : colors[pkOther];
}

void FrontSizeMM(TRackWidth width, int heightHE, float& widthMM, float& heightMM) {
  widthMM = width == rw10 ? 254.0f : 482.6f;
  heightMM = static_cast<float>(std::max(heightHE, 1) * 44.45 - 0.8);
}

TRectF FitRect(const TRectF& r, float w, float h) {
  if (!(w > 0) || !(h > 0)) return r;
  const double k = std::min(double(r.Width()) / w, double(r.Height()) / h);
  const double fw = double(w) * k, fh = double(h) * k;
  const double left = r.Left + (r.Width() - fw) / 2, top = r.Top + (r.Height() - fh) / 2;
  return {float(left), float(top), float(left + fw), float(top + fh)};
}
