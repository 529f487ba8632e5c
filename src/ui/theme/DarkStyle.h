#pragma once
// The dark style of the three dark themes: a style sheet with its images and the palette it
// needs, stored with blue accents and recoloured on loading for the green and orange themes.

#include <QPalette>
#include <QString>

#include <optional>

struct TDarkStyle {
  QString Sheet;
  QPalette Palette;
};

// Target hues of the recoloured themes (fractions of the colour circle).
constexpr float GreenHue = 0.36f;
constexpr float OrangeHue = 0.078f;

// A fresh copy of the stored style for dark theme `index` (1 … 3); theme 2 keeps it as stored.
// nullopt when the style is missing; raises ERackoraError when its images cannot be written.
std::optional<TDarkStyle> LoadDarkStyle(int index);

// Where the recoloured images of dark theme `index` (1 or 3) are kept between runs.
QString DarkStyleImageFolder(int index);

// The folder holding dark.qss and its PNG images (":/DARKSTYLE"); tests point it elsewhere.
QString DarkStyleSource();
void SetDarkStyleSource(const QString& folder);
