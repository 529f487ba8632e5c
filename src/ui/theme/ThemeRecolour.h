#pragma once
// Turning the blue accents of the dark style into another hue, keeping saturation, lightness and
// alpha. Pure functions: the theme module passes the hue of the theme it loads.

#include <QString>

#include <cstdint>

class QImage;

struct THsl {
  double H = 0;  // fraction of the colour circle, 0 … 1
  double S = 0;  // 0 … 1
  double L = 0;  // 0 … 1
};

THsl ToHsl(std::uint32_t argb);
// Standard HSL back to RGB, with the given alpha (0 … 255).
std::uint32_t FromHsl(const THsl& hsl, int alpha);

// A saturated blue (S > 0.3 and 0.5 ≤ H ≤ 0.695); `hsl` receives the colour's H, S and L.
bool IsBlueAccent(std::uint32_t argb, THsl& hsl);
// A blue accent with hue `targetHue` and the same S, L and alpha; any other colour unchanged,
// fully transparent ones included. A blue on which white text is readable (4.5:1) is made dark
// enough to keep its contrast with white.
std::uint32_t RecolourColor(std::uint32_t argb, float targetHue);
// Every pixel that is not fully transparent, in place; returns whether any pixel changed.
bool RecolourBitmap(QImage& image, float targetHue);
// Every colour of a style sheet written as #RRGGBB or rgba(r, g, b, a).
QString RecolourSheet(const QString& sheet, float targetHue);

// White text on a selection background: 4.5:1 even for the thin, antialiased strokes of small text,
// whose brightest pixels are well below white.
constexpr double SelectionContrast = 6.0;
// The WCAG contrast ratio of two colours (1 … 21), alpha ignored.
double ContrastRatio(std::uint32_t a, std::uint32_t b);
// `colour` with the same hue and saturation, its lightness moved away from `background` just far
// enough for a contrast of at least `ratio`; the colour itself when it already has it.
std::uint32_t ReadableColor(std::uint32_t colour, std::uint32_t background, double ratio = 4.5);
