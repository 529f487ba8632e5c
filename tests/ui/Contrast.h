#pragma once
// The contrast of text as it is shown: read from the pixels of a grabbed widget.
#include "ThemeRecolour.h"

#include <QHash>
#include <QImage>
#include <QRect>
#include <QRegion>

#include <algorithm>

// The background is the most frequent colour of `area`, the text its pixel furthest from it;
// returns their WCAG contrast ratio.
inline double MeasuredContrast(const QImage& image, const QRect& area) {
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  QHash<QRgb, int> counts;
  const QRect box = area & argb.rect();
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x) ++counts[argb.pixel(x, y)];
  QRgb back = 0;
  int most = 0;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    if (it.value() > most) most = it.value(), back = it.key();
  double best = 1;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) best = std::max(best, ContrastRatio(it.key(), back));
  return best;
}

// Pixels of `area` whose colour changed by at least 3:1 from `before` to `after`: a focus ring or
// a selection that can be seen.
inline int StronglyChangedPixels(const QImage& before, const QImage& after, const QRegion& area) {
  const QImage a = before.convertToFormat(QImage::Format_ARGB32);
  const QImage b = after.convertToFormat(QImage::Format_ARGB32);
  int changed = 0;
  for (const QRect& rect : area)
    for (int y = rect.top(); y <= rect.bottom(); ++y)
      for (int x = rect.left(); x <= rect.right(); ++x)
        if (a.valid(x, y) && b.valid(x, y) && ContrastRatio(a.pixel(x, y), b.pixel(x, y)) >= 3.0) ++changed;
  return changed;
}
