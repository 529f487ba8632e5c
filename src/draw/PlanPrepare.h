#pragma once
// What the first paint of a floor plan at one zoom level would otherwise do itself, done ahead on
// any thread: decoding the plan, its copy scaled for the view and the sprites of its markers and
// labels, kept in the caches the paint copies from. The paint itself stays as it is and only finds
// everything ready. The caller copies what the work needs from the model first (PlanMarkers), so
// the work never reads the document tree.

#include "uDraw.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QTransform>

#include <vector>

// The raster canvas the paint will draw on.
struct TPlanCanvas {
  QTransform ToDevice;  // the painter's device transform: a uniform scale and a translation
  QSize DevicePixels;   // width and height times the pixel ratio, as DrawImageScaled reckons the device
  QRectF Visible;       // width and height in canvas units: markers wholly outside are not prepared
  int Dpi = 96;         // its logical resolution
  int DeviceType = 0;   // QPaintDevice::devType(): label widths are kept per kind of device
};
// The canvas of a painter as it is now.
TPlanCanvas PlanCanvasOf(const QPainter& canvas);

// An outlet as DrawPlan draws it, copied from the model.
struct TPlanMarker {
  QPointF Fraction;  // its place as fractions of the plan's width and height
  TArgb Color = 0;
  bool Highlight = false;
  QString Label;  // empty for none
};
// The markers DrawPlan draws for these outlets. Reads the model: call it where the model is changed.
std::vector<TPlanMarker> PlanMarkers(const TConstPortRefs& outlets, const TPort* selectedPort, bool showLabels);

struct TPlanJob {
  QByteArray Bytes;  // the plan's bytes, decoded unless Decoded holds them already
  QImage Decoded;
  TPlanView View;  // as the paint will use it
  TPlanCanvas Canvas;
  std::vector<TPlanMarker> Markers;
  float Radius = 0, FontSize = 0;  // as the paint passes them to DrawPlan
};
struct TPreparedPlan {
  QByteArray Bytes;  // what Image was decoded from; empty when the job brought it decoded
  QImage Image;      // the decoded plan, null when the bytes do not decode
  QImage Scaled;     // its copy for the view, null when the paint draws the plan directly
  TPlanView View;
};
// Decodes the plan (within MaxPlanImageSide) when needed and renders into the caches what DrawPlan
// of job.View copies on that canvas: the scaled copy and the markers' sprites within the device.
// Safe on any thread.
TPreparedPlan PreparePlan(const TPlanJob& job);

// Renders the sprites of the markers that DrawPlan draws into the image rectangle r on that canvas,
// as far as they show within the device.
void PreparePlanMarkers(const TPlanCanvas& canvas, const TRectF& r, const std::vector<TPlanMarker>& markers,
                        float radius, float fontSize);

// Empties the caches of scaled copies, sprites and label widths: what a first paint starts from.
void ClearPaintCaches();
// How many scaled copies, sprites and label widths were made for those caches since the start.
qint64 PaintCacheFills();
