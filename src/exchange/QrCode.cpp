// QR codes: encoding with libqrencode and drawing the dark modules as one path.
#include "QrCode.h"

#include <QPainter>

#include <qrencode.h>

#include <algorithm>
#include <memory>

namespace {

constexpr int QuietModules = 4;              // as the standard asks: readers find the code by its white margin
constexpr unsigned int Utf8Designator = 26;  // the extended channel interpretation of UTF-8

// Dark modules go into as few rectangles as a greedy cover finds: a run of a row, grown down as
// far as the rows below repeat it. Rectangles are the PDF's shortest figure, and a page of 65
// codes is the most of what the PDF holds and compresses.
std::vector<TQrCode::TBlock> CoverOf(const TQrCode& code) {
  std::vector<TQrCode::TBlock> cover;
  std::vector<bool> taken(code.Dark.size());
  const auto free = [&](int x, int y) { return code.At(x, y) && !taken[static_cast<size_t>(y) * code.Size + x]; };
  for (int y = 0; y < code.Size; ++y)
    for (int x = 0; x < code.Size; ++x) {
      if (!free(x, y)) continue;
      int right = x;
      while (right < code.Size && free(right, y)) ++right;
      const auto rowFree = [&](int row) {
        for (int i = x; i < right; ++i)
          if (!free(i, row)) return false;
        return true;
      };
      int bottom = y + 1;
      while (bottom < code.Size && rowFree(bottom)) ++bottom;
      for (int j = y; j < bottom; ++j)
        for (int i = x; i < right; ++i) taken[static_cast<size_t>(j) * code.Size + i] = true;
      cover.push_back({x, y, right - x, bottom - y});
    }
  return cover;
}

}  // namespace

TQrCode EncodeQr(const QString& text) {
  TQrCode code;
  const QByteArray bytes = text.toUtf8();
  const std::unique_ptr<QRinput, decltype(&QRinput_free)> input(QRinput_new2(0, QR_ECLEVEL_M), &QRinput_free);
  if (!input) return code;
  // Readers take bytes without a designator for Latin-1 or guess; the designator says UTF-8.
  const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) == 0; });
  if (!ascii && QRinput_appendECIheader(input.get(), Utf8Designator) != 0) return code;
  if (QRinput_append(input.get(), QR_MODE_8, static_cast<int>(bytes.size()),
                     reinterpret_cast<const unsigned char*>(bytes.constData())) != 0)
    return code;
  const std::unique_ptr<QRcode, decltype(&QRcode_free)> encoded(QRcode_encodeInput(input.get()), &QRcode_free);
  if (!encoded) return code;
  code.Size = encoded->width;
  code.Dark.resize(static_cast<size_t>(code.Size) * code.Size);
  for (size_t i = 0; i < code.Dark.size(); ++i) code.Dark[i] = encoded->data[i] & 1;  // bit 0: dark
  code.Cover = CoverOf(code);
  return code;
}

void DrawQr(QPainter& canvas, const QRectF& r, const TQrCode& code) {
  if (code.Size <= 0) return;
  const double side = std::min(r.width(), r.height());
  const double module = side / (code.Size + 2 * QuietModules);
  const QPointF origin(r.center().x() - side / 2 + QuietModules * module,
                       r.center().y() - side / 2 + QuietModules * module);
  std::vector<QRectF> squares;
  squares.reserve(code.Cover.size());
  for (const TQrCode::TBlock& b : code.Cover)
    squares.emplace_back(origin.x() + b.X * module, origin.y() + b.Y * module, b.Width * module, b.Height * module);
  // Without antialiasing, neighbouring squares meet without a seam on a pixel canvas.
  canvas.save();
  canvas.setRenderHint(QPainter::Antialiasing, false);
  canvas.setPen(Qt::NoPen);
  canvas.setBrush(Qt::black);
  canvas.drawRects(squares.data(), static_cast<int>(squares.size()));
  canvas.restore();
}
