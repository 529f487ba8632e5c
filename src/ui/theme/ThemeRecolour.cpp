/*
 * Shifts blue accents to another hue and leaves other colours as they are. RecolourSheet finds
 * colours in text and RecolourBitmap in pixels; both hand them to RecolourColor, which tests a
 * colour in HSL, swaps the hue and, for blues dark enough to carry white text, calls ReadableColor
 * to restore the contrast. Colours travel as 0xAARRGGBB, and calls share no state besides a
 * compiled pattern.
 */
#include "ThemeRecolour.h"

#include <QImage>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {
int Channel(double v) { return std::clamp(static_cast<int>(std::lround(v * 255.0)), 0, 255); }

double HueToRgb(double p, double q, double t) {
  // Callers pass a hue of 0 to 1 shifted by at most a third, so one wrap either way brings t back
  // into range.
  if (t < 0) t += 1;
  if (t > 1) t -= 1;
  if (t < 1.0 / 6) return p + (q - p) * 6 * t;
  if (t < 1.0 / 2) return q;
  if (t < 2.0 / 3) return p + (q - p) * (2.0 / 3 - t) * 6;
  return p;
}

double Luminance(std::uint32_t argb) {
  const auto linear = [](int channel) {
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear((argb >> 16) & 0xFF) + 0.7152 * linear((argb >> 8) & 0xFF) + 0.0722 * linear(argb & 0xFF);
}
}  // namespace

THsl ToHsl(std::uint32_t argb) {
  // Whole channel values until the divisions, so that boundary colours (S = 0.3, H = 0.5) land
  // exactly on the boundary instead of a rounding error beside it.
  const int r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
  const int max = std::max({r, g, b}), min = std::min({r, g, b});
  const int d = max - min, sum = max + min;
  THsl hsl;
  hsl.L = sum / 510.0;
  if (d == 0) return hsl;
  // Greys have returned already, so the divisor cannot be 0. For 0xFF1A5E9E max is 158 and min 26:
  // S = 132 / 184 = 0.717, L = 184 / 510 = 0.361 and H = (4 - 68 / 132) / 6 = 0.581.
  hsl.S = static_cast<double>(d) / (sum <= 255 ? sum : 510 - sum);
  double h;
  // For a red with more blue than green the quotient is negative; adding 6 keeps H within 0 to 1.
  if (max == r)
    h = static_cast<double>(g - b) / d + (g < b ? 6 : 0);
  else if (max == g)
    h = static_cast<double>(b - r) / d + 2;
  else
    h = static_cast<double>(r - g) / d + 4;
  hsl.H = h / 6;
  return hsl;
}

std::uint32_t FromHsl(const THsl& hsl, int alpha) {
  double r = hsl.L, g = hsl.L, b = hsl.L;
  if (hsl.S > 0) {
    const double q = hsl.L < 0.5 ? hsl.L * (1 + hsl.S) : hsl.L + hsl.S - hsl.L * hsl.S;
    const double p = 2 * hsl.L - q;
    r = HueToRgb(p, q, hsl.H + 1.0 / 3);
    g = HueToRgb(p, q, hsl.H);
    b = HueToRgb(p, q, hsl.H - 1.0 / 3);
  }
  return static_cast<std::uint32_t>(alpha & 0xFF) << 24 | static_cast<std::uint32_t>(Channel(r)) << 16 |
         static_cast<std::uint32_t>(Channel(g)) << 8 | static_cast<std::uint32_t>(Channel(b));
}

bool IsBlueAccent(std::uint32_t argb, THsl& hsl) {
  hsl = ToHsl(argb);
  return hsl.S > 0.3 && hsl.H >= 0.5 && hsl.H <= 0.695;
}

std::uint32_t RecolourColor(std::uint32_t argb, float targetHue) {
  const int alpha = static_cast<int>(argb >> 24);
  THsl hsl;
  if (alpha == 0 || !IsBlueAccent(argb, hsl)) return argb;
  hsl.H = targetHue;
  const std::uint32_t result = FromHsl(hsl, alpha);
  // A blue that carries white text readably, such as a selection background, keeps its contrast
  // in a hue that is lighter at the same HSL lightness (green and orange are).
  constexpr std::uint32_t white = 0xFFFFFFFF;
  // 0xFF1A5E9E has about 6.7:1 with white, so its replacement is darkened if it falls below that;
  // 0xFF3A96DD has about 3.2:1 and just takes the new hue.
  const double contrast = ContrastRatio(argb, white);
  return contrast >= 4.5 ? ReadableColor(result, white, contrast) : result;
}

bool RecolourBitmap(QImage& image, float targetHue) {
  if (image.isNull()) return false;
  // Straight (not premultiplied) ARGB, so every pixel reads and writes as the colour it shows.
  if (image.format() != QImage::Format_ARGB32) image.convertTo(QImage::Format_ARGB32);
  bool changed = false;
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(row[x]) == 0) continue;
      const QRgb recoloured = RecolourColor(row[x], targetHue);
      if (recoloured == row[x]) continue;
      row[x] = recoloured;
      changed = true;
    }
  }
  return changed;
}

QString RecolourSheet(const QString& sheet, float targetHue) {
  // The word boundary keeps an eight-digit hex value from matching by its first six digits.
  static const QRegularExpression colour(
      QStringLiteral(R"(#([0-9A-Fa-f]{6})\b|rgba\(\s*(\d{1,3})\s*,\s*(\d{1,3})\s*,\s*(\d{1,3})\s*,\s*(\d{1,3})\s*\))"));
  QString result;
  result.reserve(sheet.size());
  qsizetype done = 0;
  for (auto it = colour.globalMatch(sheet); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    result += QStringView(sheet).mid(done, m.capturedStart() - done);
    done = m.capturedEnd();
    if (m.capturedLength(1) > 0) {
      const std::uint32_t argb = 0xFF000000u | m.captured(1).toUInt(nullptr, 16);
      const std::uint32_t out = RecolourColor(argb, targetHue);
      // An unchanged colour goes back in its own spelling, so the rest of the sheet stays as
      // written.
      result +=
          out == argb ? m.captured(0) : QStringLiteral("#%1").arg(out & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
    } else {
      // Three digits allow up to 999; without the cap a part would spill into the neighbouring
      // channel when shifted.
      const auto part = [&](int i) { return std::min(m.captured(i).toUInt(), 255u); };
      const std::uint32_t argb = part(5) << 24 | part(2) << 16 | part(3) << 8 | part(4);
      const std::uint32_t out = RecolourColor(argb, targetHue);
      result += out == argb ? m.captured(0)
                            : QStringLiteral("rgba(%1, %2, %3, %4)")
                                  .arg((out >> 16) & 0xFF)
                                  .arg((out >> 8) & 0xFF)
                                  .arg(out & 0xFF)
                                  .arg(out >> 24);
    }
  }
  result += QStringView(sheet).mid(done);
  return result;
}

double ContrastRatio(std::uint32_t a, std::uint32_t b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::uint32_t ReadableColor(std::uint32_t colour, std::uint32_t background, double ratio) {
  // Darker on a light background, lighter on a dark one, in small steps so that the colour stays
  // as close to the original as the contrast allows.
  const double step = Luminance(background) > 0.18 ? -0.005 : 0.005;
  THsl hsl = ToHsl(colour);
  const int alpha = static_cast<int>(colour >> 24);
  std::uint32_t result = colour;
  // Stops at lightness 0 or 1 as well, so a ratio that the background cannot give ends the search
  // instead of looping for ever.
  while (ContrastRatio(result, background) < ratio && hsl.L > 0 && hsl.L < 1) {
    // Steps from the unrounded lightness, with the hue and saturation of the starting colour, so
    // rounding to whole channel values does not add up.
    hsl.L = std::clamp(hsl.L + step, 0.0, 1.0);
    result = FromHsl(hsl, alpha);
  }
  return result;
}
