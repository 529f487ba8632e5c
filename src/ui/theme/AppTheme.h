#pragma once
// The four colour themes: a light one and three dark ones with green, blue or orange accents.

#include <QString>

#include <array>
#include <cstdint>

extern const std::array<QString, 4> ThemeNames;  // stored in the settings

int CurrentTheme();
bool IsDarkTheme();
QString ThemeName(int index);
// The caption shown to the user, in the program's language.
QString ThemeCaption(int index);
// Trimmed and compared without regard to case; a text that names no theme gives 0 ("Hell").
int ThemeFromName(const QString& text);
// Switches the application to the theme and makes it current; a dark theme whose style cannot be
// loaded leaves the light theme current instead, without a message.
void ApplyTheme(int index);

std::uint32_t AccentColor();
std::uint32_t ThemeBackColor();
std::uint32_t ThemeTextColor();
std::uint32_t ThemeDimTextColor();
