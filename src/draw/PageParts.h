#pragma once
// Helpers shared by the print page files; not part of the drawing interface.

#include "PagePalette.h"
#include "uDraw.h"

// Text placed in a millimetre rectangle with its size in points.
void MMText(QPainter& canvas, const TPageMap& map, const TRectF& mm, const QString& text, float pt, TArgb color,
            TTextAlign hAlign, TTextAlign vAlign, bool bold, bool wordWrap = false);
// A line between two millimetre points, thickness in mm.
void MMLine(QPainter& canvas, const TPageMap& map, float x1, float y1, float x2, float y2, TArgb color, float mm);
// White page and its map: every page routine starts with this.
TPageMap BeginPage(QPainter& canvas, const TRectF& r);
// "Stand: " and today's date, the right text of every title bar.
QString StandText();
