#pragma once
// Reads the panel front of the main window back as pixels: which port is drawn highlighted.

#include "uDraw.h"
#include "uMain.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>

inline bool IsHighlight(QRgb c) { return qRed(c) > 220 && qGreen(c) > 110 && qGreen(c) < 195 && qBlue(c) < 70; }

// The front rectangle FrontBoxPaint draws into.
inline TRectF FrontRect(const QWidget* box, const TPatchPanel& p) {
  return PanelViewFrontRect(p, box->width(), box->height());
}

// Whether the outline of port `index` is drawn in the highlight colour on the rendered front:
// probed on the left and right edge of the port's cell, level with the middle of its jack.
inline bool PortHighlighted(const QImage& front, const QWidget* box, const TPatchPanel& p, int index) {
  const TPortGrid g = PortGridLayout(FrontRect(box, p), p, true);
  int row = 0, col = 0;
  p.PortCell(index, row, col);
  const TRectF cell = PortCellRect(g, row, col);
  const TRectF jack = JackRect(g, cell);
  const TRectF outline = cell.Inflated(-1);
  const int y = int(std::floor((jack.Top + jack.Bottom) / 2));
  const bool left = IsHighlight(front.pixel(int(std::floor(outline.Left)), y));
  const bool right = IsHighlight(front.pixel(int(std::floor(outline.Right)), y));
  EXPECT_EQ(left, right) << "port " << index << ": only one edge of the outline is highlighted";
  return left && right;
}

inline QImage RenderFront(TMainForm& w) { return w.findChild<QWidget*>("FrontBox")->grab().toImage(); }
