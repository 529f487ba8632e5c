#pragma once
// Names and resolution of the exporter's page images.

#include "uModel.h"

#include <QString>

#include <algorithm>

// "<base>_NN.png" for page `index` (1-based) of `count`: at least two digits, and as many as the
// page count has, so that the names of 100 and more pages still sort in page order.
inline QString PageFileName(const QString& base, int index, int count) {
  const int digits = std::max(2, static_cast<int>(QString::number(count).size()));
  return base + QStringLiteral("_") + ZeroPad(index, digits) + QStringLiteral(".png");
}
