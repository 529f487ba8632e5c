#pragma once
// PNG encoding of opaque page bitmaps, tuned for speed.

#include <QByteArray>
#include <QImage>
#include <QString>

// The page as an 8-bit RGB PNG with its resolution (pHYs). Every row uses the "Up" filter at
// zlib level 4: pages are mostly rows equal to the one above, which that filter turns into zeros.
// Trying all five filters per row, as the usual encoders do, costs more than the compression
// itself and gives files only 2 % smaller. Returns an empty array and sets `error` on failure, to
// a reason in the program's language.
QByteArray EncodePagePng(const QImage& page, QString* error);
