// The page encoder against independent decoders: Qt's reader and python's zlib must give back
// every pixel, whatever the image format handed in.
#include "CaseName.h"
#include "PngEncode.h"
#include "TestFiles.h"

#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
// Lines, text and a gradient: rows that repeat and rows that do not.
QImage Drawing(QImage::Format format) {
  // A row of 301 RGB pixels is 903 bytes, while QImage pads its lines to a multiple of 4, here 904
  // in Format_RGB888. An encoder that took the padding for pixel data would spoil the rows.
  QImage image(301, 157, format);
  // A new QImage has undefined content, so the background must be filled before drawing. The
  // opaque white also leaves no transparency in the ARGB case.
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0x20, 0x60, 0xD0), 3));
  p.drawEllipse(20, 20, 120, 90);
  p.drawText(150, 60, QStringLiteral("Büro E.010 Dose 1"));
  // The band fills rows 130 to 156, and all its rows are equal. Red starts again at 0 after 255:
  // at x = 300 it is 44 and green is 211.
  for (int x = 0; x < image.width(); ++x) p.fillRect(x, 130, 1, 27, QColor(x % 256, 255 - x % 256, 90));
  p.end();
  // 300 dots per inch: 300 / 0.0254 is 11811 per metre.
  image.setDotsPerMeterX(11811);
  image.setDotsPerMeterY(11811);
  return image;
}

struct TEncodeCase {
  const char* Name;
  QImage::Format Format;
};

class PngEncodeFormats : public testing::TestWithParam<TEncodeCase> {};

TEST_P(PngEncodeFormats, DecodesToTheSamePixels) {
  const QImage image = Drawing(GetParam().Format);
  QString error;
  const QByteArray png = EncodePagePng(image, &error);
  ASSERT_FALSE(png.isEmpty()) << error.toStdString();
  QImage back;
  ASSERT_TRUE(back.loadFromData(png, "PNG"));
  // Both sides are brought to RGB32 because the decoded image may come back in another format than
  // the one handed in. No colour is lost, since the drawing is opaque.
  EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), image.convertToFormat(QImage::Format_RGB32));
  EXPECT_EQ(back.dotsPerMeterX(), 11811);
}

INSTANTIATE_TEST_SUITE_P(Formats, PngEncodeFormats,
                         testing::Values(TEncodeCase{"Rgb32", QImage::Format_RGB32},
                                         TEncodeCase{"Argb32", QImage::Format_ARGB32_Premultiplied},
                                         TEncodeCase{"Rgb888", QImage::Format_RGB888}),
                         CaseName());

TEST(PngEncode, PythonReadsTheRowsBack) {
  const QImage image = Drawing(QImage::Format_RGB32);
  const QByteArray png = EncodePagePng(image, nullptr);
  QTemporaryDir dir;
  const QString path = dir.filePath("seite.png");
  WriteBytes(path, png);
  // Chunks and "Up"-filtered rows decoded with zlib alone; prints the sum of all RGB bytes.
  const QString sum = RunPython(
      "import struct, sys, zlib\n"
      "data = open(sys.argv[1], 'rb').read()\n"
      "pos, idat, head = 8, b'', None\n"
      "while pos < len(data):\n"
      "    n, kind = struct.unpack('>I4s', data[pos:pos + 8])\n"
      "    body = data[pos + 8:pos + 8 + n]\n"
      "    if kind == b'IHDR': head = struct.unpack('>IIBBBBB', body)\n"
      "    if kind == b'IDAT': idat += body\n"
      "    pos += 12 + n\n"
      "w, h, depth, colour = head[:4]\n"
      "raw, stride, prev, total = zlib.decompress(idat), w * 3, bytearray(w * 3), 0\n"
      "for y in range(h):\n"
      "    row = raw[y * (stride + 1):(y + 1) * (stride + 1)]\n"
      "    assert row[0] in (0, 2), row[0]\n"
      "    cur = bytearray(row[1:]) if row[0] == 0 else bytearray((a + b) & 255 for a, b in zip(row[1:], prev))\n"
      "    total += sum(cur)\n"
      "    prev = cur\n"
      "print(w, h, depth, colour, total)\n",
      {path});
  qint64 total = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb c = image.pixel(x, y);
      total += qRed(c) + qGreen(c) + qBlue(c);
    }
  // The script undoes the Up filter by adding the row above modulo 256, so 250 + 10 gives 4, with
  // a row of zeros above the first one. The fixed values 8 and 2 are the bits per channel and the
  // colour type, RGB without alpha.
  EXPECT_EQ(sum.trimmed(), QStringLiteral("301 157 8 2 %1").arg(total));
}

TEST(PngEncode, AnEmptyImageGivesAGermanReason) {
  QString error;
  EXPECT_TRUE(EncodePagePng(QImage(), &error).isEmpty());
  EXPECT_EQ(error, "Die Seite konnte nicht als PNG-Bild kodiert werden.");
}
}  // namespace
