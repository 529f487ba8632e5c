/*
 * Holds the current theme as one index and answers names, captions and colours from it. ApplyTheme
 * is the only place that changes the index and clamps it to 0..3, which is why AccentColor can use
 * it as a subscript unchecked. Index 0 is the light theme; the others share one set of dark
 * colours and differ in their accent.
 */
#include "AppTheme.h"

#include "uModel.h"

#include <algorithm>

const std::array<QString, 4> ThemeNames = {"Hell", "Dunkel", "Dunkel-Blau", "Dunkel-Orange"};
const std::array<QString, 4> ThemeCaptions = {"Hell (Windows)", "Dunkel – grüne Akzente", "Dunkel – blaue Akzente",
                                              "Dunkel – orange Akzente"};

namespace {
int GCurrentTheme = 0;
}

int CurrentTheme() { return GCurrentTheme; }
bool IsDarkTheme() { return GCurrentTheme != 0; }
QString ThemeName(int index) { return ThemeNames[std::clamp(index, 0, 3)]; }
QString ThemeCaption(int index) { return ThemeCaptions[std::clamp(index, 0, 3)]; }

// Blanks around the name are ignored; an unknown or empty name falls back to index 0.
int ThemeFromName(const QString& text) {
  const QString name = text.trimmed();
  for (int i = 0; i < 4; ++i)
    if (SameText(name, ThemeNames[i])) return i;
  return 0;
}

void ApplyTheme(int index) {
  // The dark looks arrive with the dark style; until then every theme keeps the default look.
  GCurrentTheme = std::clamp(index, 0, 3);
}

std::uint32_t AccentColor() {
  // Same order as ThemeNames.
  static constexpr std::uint32_t accents[] = {0xFF0078D7, 0xFF3FB950, 0xFF3A96DD, 0xFFE8730C};
  return accents[GCurrentTheme];
}
std::uint32_t ThemeBackColor() { return IsDarkTheme() ? 0xFF262626 : 0xFFF4F4F4; }
std::uint32_t ThemeTextColor() { return IsDarkTheme() ? 0xFFEDEDED : 0xFF202020; }
std::uint32_t ThemeDimTextColor() { return IsDarkTheme() ? 0xFF9A9A9A : 0xFF707070; }
