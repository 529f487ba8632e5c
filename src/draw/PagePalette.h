#pragma once
// The colours of the printed pages, in one place so that every page looks alike.

#include "uModel.h"

namespace PagePalette {
constexpr TArgb Paper = 0xFFFFFFFF;
constexpr TArgb TitleBar = 0xFF1F3B5C;  // the title bar and the heads of the tables
constexpr TArgb TitleText = 0xFFFFFFFF;
constexpr TArgb Text = 0xFF000000;
constexpr TArgb DimText = 0xFF606060;   // box labels, notes, footer, "no plan"
constexpr TArgb Tint = 0xFFF3F6FA;      // the information box and every other table row
constexpr TArgb InfoLine = 0xFFB0B8C4;  // frame and dividers of the information box
constexpr TArgb GridLine = 0xFFD0D4DA;  // lines between table rows and columns
constexpr TArgb TableFrame = 0xFF707880;
constexpr TArgb Rule = 0xFF909090;  // the footer line and the frame around a plan
constexpr TArgb NoPlanFrame = 0xFFB0B0B0;
constexpr TArgb SwatchFrame = 0xFF707070;
constexpr TArgb Conflict = 0xFFD00000;  // a device that overlaps another or leaves its rack
}  // namespace PagePalette
