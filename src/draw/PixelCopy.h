#pragma once
// Copying images that were rendered for the device onto a raster canvas pixel for pixel.

#include <QImage>
#include <QPainter>
#include <QTransform>

#include <optional>

// A raster canvas whose transform at most scales and translates.
bool IsPixelCanvas(const QPainter& canvas);
// Saves the canvas's state and makes one unit one device pixel; returns the map from device pixels
// to the coordinates drawImage then takes. The caller restores the state after a value; nullopt,
// with the state as before, when the device's pixel ratio would leave more than a translation.
std::optional<QTransform> BeginPixelCopy(QPainter& canvas);

// Makes and keeps the copy of `image` that DrawImageScaled copies into r on a raster canvas whose
// device transform is `toDevice` and whose device has `devicePixels`; returns it, or a null image
// when that paint draws the picture directly. Safe on any thread.
QImage PrepareScaledCopy(const QTransform& toDevice, const QSize& devicePixels, const QRectF& r, const QImage& image);
// Empties the kept scaled copies.
void ClearScaledCopies();
