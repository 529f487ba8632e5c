#include "MarkerSprites.h"

#include "LruCache.h"
#include "PixelCopy.h"

#include <QHash>
#include <QImage>

#include <algorithm>
#include <cmath>

namespace {

// Sub-pixel positions per axis a sprite is kept for. The shapes of a disc look the same within an
// eighth of a pixel. Glyphs are placed on a finer grid and rounded, so a label is rendered at the
// exact offset of its first use and kept for offsets within 1/512 pixel of it: a plan painted
// again at the same place matches drawing it directly glyph for glyph.
constexpr int DiscPhases = 8;
constexpr int LabelPhases = 256;
constexpr int MaxSpriteSide = 1024;  // larger markers or labels (a hostile caption) are drawn directly
constexpr qsizetype DiscCacheBytes = 8 * 1024 * 1024;
constexpr qsizetype LabelCacheBytes = 48 * 1024 * 1024;  // a few paints' worth of 2,000 labels
constexpr qsizetype WidthCacheEntries = 20000;

struct TDiscKey {
  float Scale, Radius;
  TArgb Color;
  bool Highlight;
  int PhaseX, PhaseY;
  bool operator==(const TDiscKey&) const = default;
};
size_t qHash(const TDiscKey& k, size_t seed) {
  return qHashMulti(seed, k.Scale, k.Radius, k.Color, k.Highlight, k.PhaseX, k.PhaseY);
}

struct TLabelKey {
  QString Text;
  float Scale, Size;
  int Dpi, PhaseX, PhaseY;
  bool operator==(const TLabelKey&) const = default;
};
size_t qHash(const TLabelKey& k, size_t seed) {
  return qHashMulti(seed, k.Text, k.Scale, k.Size, k.Dpi, k.PhaseX, k.PhaseY);
}

// Metrics may differ between kinds of device (a printer) at the same resolution.
struct TWidthKey {
  QString Text;
  float Size;
  int Dpi, DeviceType;
  bool operator==(const TWidthKey&) const = default;
};
size_t qHash(const TWidthKey& k, size_t seed) { return qHashMulti(seed, k.Text, k.Size, k.Dpi, k.DeviceType); }

// A rendered image and where its top-left pixel goes relative to the whole device pixel of the
// anchor (a disc's centre, a label box's top-left corner).
struct TSprite {
  QImage Image;
  QPoint Offset;
};

qsizetype ImageCost(const TSprite& s) { return s.Image.sizeInBytes(); }

// A device coordinate as a whole pixel and the nearest of `phases` steps within it.
struct TSplit {
  int Pixel, Phase;
};
TSplit SplitPixel(double v, int phases) {
  const double whole = std::floor(v);
  TSplit split{static_cast<int>(whole), static_cast<int>(std::lround((v - whole) * phases))};
  if (split.Phase == phases) {
    ++split.Pixel;
    split.Phase = 0;
  }
  return split;
}

QImage TransparentImage(int w, int h) {
  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

TSprite RenderDisc(const TDiscKey& k) {
  const float reach = MarkerDiscReach(k.Radius, k.Highlight);
  const int c = static_cast<int>(std::ceil(reach * k.Scale)) + 2;
  if (2 * c + 1 > MaxSpriteSide) return {};
  QImage image = TransparentImage(2 * c + 1, 2 * c + 1);
  QPainter p(&image);
  PrepareCanvas(p);
  p.translate(c + double(k.PhaseX) / DiscPhases, c + double(k.PhaseY) / DiscPhases);
  p.scale(k.Scale, k.Scale);
  DrawMarkerDisc(p, {0, 0}, k.Radius, k.Color, k.Highlight);
  p.end();
  return {std::move(image), {-c, -c}};
}

// Room around a label box in device pixels: the frame's pen, and glyphs reaching beyond the box.
QPoint LabelMargin(const TLabelKey& k) {
  return {static_cast<int>(std::ceil(LabelFramePen(k.Size) * k.Scale / 2)) + 2,
          static_cast<int>(std::ceil(LabelGlyphRoom(k.Size) * k.Scale)) + 2};
}

// The label drawn with the canvas's own coordinates, through `toSprite` (the canvas's transform
// moved by whole pixels): glyph positions then round exactly as on the canvas.
TSprite RenderLabel(const TLabelKey& k, float left, float top, float width, const QTransform& toSprite) {
  const QPoint margin = LabelMargin(k);
  const double w = std::ceil(double(width + k.Size * 0.6f) * k.Scale) + 2 * margin.x() + 1;
  const double h = std::ceil(double(k.Size * 1.5f) * k.Scale) + 2 * margin.y() + 1;
  if (!(w <= MaxSpriteSide && h <= MaxSpriteSide)) return {};
  QImage image = TransparentImage(static_cast<int>(w), static_cast<int>(h));
  // The font's point size comes from the resolution: the same as on the canvas.
  const int dpm = static_cast<int>(std::lround(k.Dpi / 0.0254));
  image.setDotsPerMeterX(dpm);
  image.setDotsPerMeterY(dpm);
  QPainter p(&image);
  PrepareCanvas(p);
  p.setWorldTransform(toSprite);
  DrawMarkerLabel(p, left, top, k.Text, k.Size, width);
  p.end();
  return {std::move(image), -margin};
}

TLruCache<TDiscKey, TSprite>& Discs() {
  static TLruCache<TDiscKey, TSprite> cache(DiscCacheBytes);
  return cache;
}
TLruCache<TLabelKey, TSprite>& Labels() {
  static TLruCache<TLabelKey, TSprite> cache(LabelCacheBytes);
  return cache;
}
TLruCache<TWidthKey, float>& Widths() {
  static TLruCache<TWidthKey, float> cache(WidthCacheEntries);
  return cache;
}

}  // namespace

void DrawMarkerDisc(QPainter& canvas, const QPointF& centre, float radius, TArgb color, bool highlight) {
  const float x = static_cast<float>(centre.x()), y = static_cast<float>(centre.y()), r = radius;
  if (highlight) FillOval(canvas, {x - 1.9f * r, y - 1.9f * r, x + 1.9f * r, y + 1.9f * r}, 0x70FF9800);
  const TRectF circle{x - r, y - r, x + r, y + r};
  FillOval(canvas, circle, color);
  FrameOval(canvas, circle.Inflated(-r * 0.12f), 0xFFFFFFFF, std::max(0.5f, r * 0.25f));
  FrameOval(canvas, circle, 0xFF202020, MarkerRimPen(r));
}

void DrawMarkerLabel(QPainter& canvas, float left, float top, const QString& label, float fontSize, float width) {
  const float f = fontSize;
  const TRectF box{left, top, left + width + f * 0.6f, top + f * 1.5f};
  FillBox(canvas, box, 0xE6FFFFFF, f * 0.2f);
  FrameBox(canvas, box, 0xFF808080, LabelFramePen(f), f * 0.2f);
  TextInRect(canvas, box, label, f, 0xFF000000, taCenter, taCenter, true, false);
}

namespace {

// A kept sprite and the whole device pixel its anchor falls on.
struct TPlacedSprite {
  QPoint Pixel;
  TSprite Sprite;
};

TPlacedSprite DiscSprite(const QPointF& at, float scale, float radius, TArgb color, bool highlight) {
  const TSplit x = SplitPixel(at.x(), DiscPhases), y = SplitPixel(at.y(), DiscPhases);
  const TDiscKey key{scale, radius, color, highlight, x.Phase, y.Phase};
  return {QPoint(x.Pixel, y.Pixel), Discs().Get(
                                        key, [&] { return RenderDisc(key); }, ImageCost)};
}

TPlacedSprite LabelSprite(const QTransform& toDevice, int dpi, float left, float top, const QString& label,
                          float fontSize, float width) {
  const QPointF at = toDevice.map(QPointF(left, top));
  const TSplit x = SplitPixel(at.x(), LabelPhases), y = SplitPixel(at.y(), LabelPhases);
  const TLabelKey key{label, static_cast<float>(toDevice.m11()), fontSize, dpi, x.Phase, y.Phase};
  const TSprite sprite = Labels().Get(
      key,
      [&] {
        const QPoint margin = LabelMargin(key);
        const QTransform toSprite = toDevice * QTransform::fromTranslate(margin.x() - x.Pixel, margin.y() - y.Pixel);
        return RenderLabel(key, left, top, width, toSprite);
      },
      ImageCost);
  return {QPoint(x.Pixel, y.Pixel), sprite};
}

}  // namespace

float OutletLabelWidth(const QPaintDevice* device, const QString& label, float fontSize) {
  return Widths().Get(
      {label, fontSize, CanvasDpi(device), device ? device->devType() : 0},
      [&] { return TextWidth(device, label, fontSize, true); }, [](float) { return qsizetype(1); });
}

float OutletLabelWidth(int dpi, int deviceType, const QString& label, float fontSize) {
  return Widths().Get(
      {label, fontSize, dpi, deviceType},
      [&] {
        QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);  // the resolution is all a measure takes from it
        const int dpm = static_cast<int>(std::lround(dpi / 0.0254));
        probe.setDotsPerMeterX(dpm);
        probe.setDotsPerMeterY(dpm);
        return TextWidth(&probe, label, fontSize, true);
      },
      [](float) { return qsizetype(1); });
}

void PrepareDiscSprite(const QTransform& toDevice, const QPointF& centre, float radius, TArgb color, bool highlight) {
  DiscSprite(toDevice.map(centre), static_cast<float>(toDevice.m11()), radius, color, highlight);
}

void PrepareLabelSprite(const QTransform& toDevice, int dpi, float left, float top, const QString& label,
                        float fontSize, float width) {
  LabelSprite(toDevice, dpi, left, top, label, fontSize, width);
}

void ClearMarkerSprites() {
  Discs().Clear();
  Labels().Clear();
  Widths().Clear();
}

TMarkerSprites::TMarkerSprites(QPainter& canvas, bool wanted) : FCanvas(canvas) {
  FToDevice = canvas.deviceTransform();
  if (!wanted || !IsPixelCanvas(canvas) || FToDevice.m11() != FToDevice.m22() || !(FToDevice.m11() > 0) ||
      canvas.compositionMode() != QPainter::CompositionMode_SourceOver)
    return;
  FWorld = canvas.worldTransform();
  const std::optional<QTransform> fromDevice = BeginPixelCopy(canvas);
  if (!fromDevice) return;
  FFromDevice = *fromDevice;
  FBlitWorld = canvas.worldTransform();
  FScale = static_cast<float>(FToDevice.m11());
  FDpi = CanvasDpi(canvas.device());
  canvas.setOpacity(1);
  FUsable = true;
}

TMarkerSprites::~TMarkerSprites() {
  if (FUsable) FCanvas.restore();
}

void TMarkerSprites::Disc(const QPointF& centre, float radius, TArgb color, bool highlight) {
  if (!FUsable) {
    DrawMarkerDisc(FCanvas, centre, radius, color, highlight);
    return;
  }
  const TPlacedSprite placed = DiscSprite(FToDevice.map(centre), FScale, radius, color, highlight);
  if (!placed.Sprite.Image.isNull()) {
    FCanvas.drawImage(FFromDevice.map(placed.Pixel + placed.Sprite.Offset), placed.Sprite.Image);
    return;
  }
  DrawDirectly([&] { DrawMarkerDisc(FCanvas, centre, radius, color, highlight); });
}

void TMarkerSprites::Label(float left, float top, const QString& label, float fontSize, float width) {
  if (!FUsable) {
    DrawMarkerLabel(FCanvas, left, top, label, fontSize, width);
    return;
  }
  const TPlacedSprite placed = LabelSprite(FToDevice, FDpi, left, top, label, fontSize, width);
  if (!placed.Sprite.Image.isNull()) {
    FCanvas.drawImage(FFromDevice.map(placed.Pixel + placed.Sprite.Offset), placed.Sprite.Image);
    return;
  }
  DrawDirectly([&] { DrawMarkerLabel(FCanvas, left, top, label, fontSize, width); });
}
