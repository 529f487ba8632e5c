// Geometry of the main window's panel view, shared by its paint code and the tests.
#include "uDraw.h"

#include <algorithm>
#include <cmath>

int PanelViewFrontHeight(const TPatchPanel& panel, double areaWidth) {
  if (PanelImage(panel)) {
    const double available = areaWidth - 16 < 200 ? 900 : areaWidth - 16;  // not laid out yet: a usual width
    float widthMM, heightMM;
    FrontSizeMM(panel.Width, panel.HeightHE, widthMM, heightMM);
    return std::clamp(static_cast<int>(std::lround(available * heightMM / 482.6 + 16)), 50, 400);
  }
  if (panel.HasPorts()) return std::clamp(panel.PortRows() * 95 + 30, 110, 400);
  return panel.HeightHE * 40 + 40;
}

TRectF PanelViewFrontRect(const TPatchPanel& panel, float boxWidth, float boxHeight) {
  TRectF r = TRectF{0, 0, boxWidth, boxHeight}.Inflated(-8);
  if (panel.Width == rw10) {
    const float w = r.Width();
    r.Right = r.Left + std::min(w, std::max(w * 0.6f, 520.0f));
  }
  return r;
}
