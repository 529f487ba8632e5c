#include "PngEncode.h"

#include "PrintText.h"

#include <png.h>

namespace {

constexpr int CompressionLevel = 4;

void Append(png_structp png, png_bytep data, png_size_t size) {
  static_cast<QByteArray*>(png_get_io_ptr(png))
      ->append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

void Flush(png_structp) {}

// libpng's reasons (an impossible size, no memory) are English and say nothing a user could act on.
void Abort(png_structp png, png_const_charp) { png_longjmp(png, 1); }

void IgnoreWarning(png_structp, png_const_charp) {}

// libpng reports errors by longjmp back here: no object with a destructor may live in this frame
// between setjmp and the end of the encoding, so the image and the output belong to the caller.
bool Encode(const QImage& rgb32, QByteArray& out) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, Abort, IgnoreWarning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &out, Append, Flush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(rgb32.width()), static_cast<png_uint_32>(rgb32.height()), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (rgb32.dotsPerMeterX() > 0 && rgb32.dotsPerMeterY() > 0)
    png_set_pHYs(png, info, static_cast<png_uint_32>(rgb32.dotsPerMeterX()),
                 static_cast<png_uint_32>(rgb32.dotsPerMeterY()), PNG_RESOLUTION_METER);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
  png_set_compression_level(png, CompressionLevel);
  png_write_info(png, info);
  // An RGB32 pixel is 0xffRRGGBB, in memory B, G, R, 0xff on the little-endian machines we build
  // for: swap to RGB and drop the fourth byte while writing.
  static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "RGB32 rows are read as B, G, R, X bytes");
  png_set_bgr(png);
  png_set_filler(png, 0, PNG_FILLER_AFTER);
  for (int y = 0; y < rgb32.height(); ++y) png_write_row(png, rgb32.constScanLine(y));
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

QByteArray EncodePagePng(const QImage& page, QString* error) {
  const QImage rgb32 = page.format() == QImage::Format_RGB32 ? page : page.convertToFormat(QImage::Format_RGB32);
  QByteArray out;
  if (rgb32.isNull() || !Encode(rgb32, out)) {
    if (error) *error = TPrintText::tr("Die Seite konnte nicht als PNG-Bild kodiert werden.");
    return {};
  }
  return out;
}
