#pragma once
// Shared by the drawing tests: offscreen canvases and pixel probes; trees, images and case names
// come from the common test helpers.

#include "CaseName.h"
#include "TestFiles.h"
#include "TestModel.h"
#include "uDraw.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

inline QImage WhiteImage(int w, int h) {
  QImage image(w, h, QImage::Format_ARGB32);
  image.fill(0xFFFFFFFF);
  return image;
}

// The pixel that contains the canvas point (x, y).
inline TArgb PixelAt(const QImage& image, double x, double y) {
  return image.pixel(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
}
inline TArgb PixelAt(const QImage& image, const QPointF& p) { return PixelAt(image, p.x(), p.y()); }

// Colours compared per channel with a small tolerance for antialiasing and blending.
inline ::testing::AssertionResult NearColor(TArgb actual, TArgb expected, int tolerance = 6) {
  for (int shift = 0; shift < 32; shift += 8) {
    const int a = int((actual >> shift) & 0xFF), e = int((expected >> shift) & 0xFF);
    if (std::abs(a - e) > tolerance)
      return ::testing::AssertionFailure() << "colour " << std::hex << actual << " is not " << expected;
  }
  return ::testing::AssertionSuccess();
}

// The colour of `over` blended onto an opaque `under`.
inline TArgb Blend(TArgb over, TArgb under) {
  const double a = (over >> 24) / 255.0;
  TArgb result = 0xFF000000;
  for (int shift = 0; shift < 24; shift += 8) {
    const double c = ((over >> shift) & 0xFF) * a + ((under >> shift) & 0xFF) * (1 - a);
    result |= TArgb(std::lround(c)) << shift;
  }
  return result;
}

inline TPort& PortOf(const TPatchPanel& panel, int index) { return *panel.Ports()[index]; }
