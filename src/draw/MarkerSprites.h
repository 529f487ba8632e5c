#pragma once
// Outlet markers and label boxes for pixel canvases, rendered once into small images and then
// copied: a plan with thousands of outlets repaints in a fraction of the time the antialiased
// shapes and the text layout take. Vector canvases (printer, PDF) never use them, so printed
// labels stay text.

#include "uDraw.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>

// Pens and reaches of the shapes below, in canvas units, shared with what measures them.
inline float MarkerRimPen(float radius) { return std::max(0.3f, radius * 0.1f); }
// How far a marker's shapes reach from its centre: the halo, or the disc with half its rim.
inline float MarkerDiscReach(float radius, bool highlight) {
  return highlight ? 1.9f * radius : radius + MarkerRimPen(radius) / 2;
}
inline float LabelFramePen(float fontSize) { return std::max(0.3f, fontSize * 0.05f); }
// How far glyphs may reach beyond the label box.
inline float LabelGlyphRoom(float fontSize) { return fontSize * 0.5f; }

// The shapes of a marker without its label: halo when highlighted, disc, white ring, dark rim.
// Centre in canvas units.
void DrawMarkerDisc(QPainter& canvas, const QPointF& centre, float radius, TArgb color, bool highlight);
// The label box with its top-left corner at (left, top), canvas units; width is the text's.
void DrawMarkerLabel(QPainter& canvas, float left, float top, const QString& label, float fontSize, float width);

// Render into the kept sprites what TMarkerSprites::Disc and ::Label copy for the same shapes on a
// canvas whose device transform is `toDevice` (a uniform scale and a translation) and whose
// resolution is `dpi`, so that the paint finds them ready. Safe on any thread.
void PrepareDiscSprite(const QTransform& toDevice, const QPointF& centre, float radius, TArgb color, bool highlight);
void PrepareLabelSprite(const QTransform& toDevice, int dpi, float left, float top, const QString& label,
                        float fontSize, float width);
// As OutletLabelWidth for a device of that resolution and QPaintDevice::devType(), measured and
// kept from any thread: the metrics depend on nothing else of the device.
float OutletLabelWidth(int dpi, int deviceType, const QString& label, float fontSize);
// Empties the kept sprites and label widths.
void ClearMarkerSprites();

// While it lives, the canvas draws markers and labels by copying pre-rendered images to whole
// device pixels. The images are rendered at the sub-pixel offset the position needs (discs to an
// eighth of a pixel, labels at the offset of their first use), so the result matches drawing the
// shapes and text directly within rounding.
class TMarkerSprites {
 public:
  // Usable only for a raster canvas whose transform is at most a uniform scale and a translation.
  TMarkerSprites(QPainter& canvas, bool wanted);
  ~TMarkerSprites();
  TMarkerSprites(const TMarkerSprites&) = delete;
  TMarkerSprites& operator=(const TMarkerSprites&) = delete;

  // As DrawMarkerDisc and DrawMarkerLabel, in the canvas units of the transform at construction;
  // they draw the shapes directly where no image can be used.
  void Disc(const QPointF& centre, float radius, TArgb color, bool highlight);
  void Label(float left, float top, const QString& label, float fontSize, float width);

 private:
  // Draws in the canvas's own coordinates, for an image too large to keep.
  template <typename Draw>
  void DrawDirectly(Draw draw) {
    FCanvas.setWorldTransform(FWorld);
    draw();
    FCanvas.setWorldTransform(FBlitWorld);
  }

  QPainter& FCanvas;
  bool FUsable = false;
  QTransform FWorld;       // the canvas's own world transform, for what is drawn directly
  QTransform FBlitWorld;   // the world transform that makes one unit one device pixel
  QTransform FToDevice;    // canvas units to device pixels
  QTransform FFromDevice;  // device pixels to the coordinates drawImage takes under FBlitWorld
  float FScale = 1;        // device pixels per canvas unit
  int FDpi = 96;
};
