// Recolouring the dark style's blue accents, and theme names from the settings file.
#include "AppTheme.h"
#include "CaseName.h"
#include "DarkStyle.h"
#include "ThemeRecolour.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {
// One row of the recolouring table. The colours are 0xAARRGGBB words, and Name becomes the test's
// name through CaseName().
struct ThemeRecolourCase {
  const char* Name;
  std::uint32_t In;
  // The wanted hue as a fraction of the full circle, the scale that ToHsl reports: 207° is 207 /
  // 360 ≈ 0.574.
  float Hue;
  std::uint32_t Out;  // equal to In: unchanged
};

class ThemeRecolourTest : public ::testing::TestWithParam<ThemeRecolourCase> {};

// Runs in two steps: the exact word first, then its HSL parts against those of the input, so a
// wrong expected value in the table would be noticed too.
TEST_P(ThemeRecolourTest, TurnsOnlySaturatedBluesKeepingSaturationLightnessAndAlpha) {
  const ThemeRecolourCase& c = GetParam();
  const std::uint32_t out = RecolourColor(c.In, c.Hue);
  EXPECT_EQ(out, c.Out) << std::hex << out;
  // An unchanged colour still has its old hue, so the comparison with c.Hue below would fail for
  // it.
  if (c.Out == c.In) return;
  const THsl in = ToHsl(c.In), result = ToHsl(out);
  // The tolerances leave room for rounding to whole bytes: 0xFF00D722 has the hue (120 + 60 * 34 /
  // 215) / 360 ≈ 0.360.
  EXPECT_NEAR(result.H, c.Hue, 0.005);
  EXPECT_NEAR(result.S, in.S, 0.01);
  EXPECT_NEAR(result.L, in.L, 0.5 / 255);
  EXPECT_EQ(out >> 24, c.In >> 24);
}

// The unchanged rows lie just outside the limits or far from them. 0xFF466482 has S = (130 - 70) /
// (130 + 70) = 0.3 and stays, so the saturation must be above 0.3. 0xFF00FFF8 has H ≈ 0.495 and
// stays, while cyan at 0.5 is turned. Alpha 0 keeps even a full blue as it is.
INSTANTIATE_TEST_SUITE_P(Colours, ThemeRecolourTest,
                         ::testing::Values(
                             // 0xFF0078D7: H ≈ 0.574, S = 1, L ≈ 0.42.
                             ThemeRecolourCase{"AccentBlueToGreen", 0xFF0078D7, GreenHue, 0xFF00D722},
                             ThemeRecolourCase{"AccentBlueToOrange", 0xFF0078D7, OrangeHue, 0xFFD76500},
                             ThemeRecolourCase{"SemiTransparentBlueKeepsAlpha", 0x800078D7, GreenHue, 0x8000D722},
                             ThemeRecolourCase{"CyanAtHueHalfIsChanged", 0xFF00FFFF, OrangeHue, 0xFFFF7700},
                             ThemeRecolourCase{"FullyTransparentBlue", 0x000078D7, GreenHue, 0x000078D7},
                             ThemeRecolourCase{"Grey", 0xFF808080, GreenHue, 0xFF808080},
                             ThemeRecolourCase{"White", 0xFFFFFFFF, GreenHue, 0xFFFFFFFF},
                             ThemeRecolourCase{"BlueWithSaturationExactly03", 0xFF466482, GreenHue, 0xFF466482},
                             ThemeRecolourCase{"GreyishBlue", 0xFF6B7A8F, OrangeHue, 0xFF6B7A8F},
                             ThemeRecolourCase{"Green", 0xFF3FB950, OrangeHue, 0xFF3FB950},
                             ThemeRecolourCase{"Violet", 0xFF8000FF, GreenHue, 0xFF8000FF},
                             ThemeRecolourCase{"Red", 0xFFE81123, GreenHue, 0xFFE81123},
                             ThemeRecolourCase{"TealJustBelowCyan", 0xFF00FFF8, GreenHue, 0xFF00FFF8}),
                         CaseName());

// The HSL values are filled in for a refused colour as well: S = 0.3 is read after a call that
// returned false, and the call before it had left 1.0 there.
TEST(ThemeRecolourTest, BlueAccentBandAndItsHsl) {
  THsl hsl;
  ASSERT_TRUE(IsBlueAccent(0xFF0078D7, hsl));
  EXPECT_NEAR(hsl.H, 0.574, 0.001);
  EXPECT_DOUBLE_EQ(hsl.S, 1.0);
  EXPECT_NEAR(hsl.L, 0.42, 0.005);
  EXPECT_TRUE(IsBlueAccent(0xFF00FFFF, hsl));  // H = 0.5 exactly
  EXPECT_DOUBLE_EQ(hsl.H, 0.5);
  EXPECT_FALSE(IsBlueAccent(0xFF466482, hsl));  // S = 0.3 exactly
  EXPECT_DOUBLE_EQ(hsl.S, 0.3);
}

TEST(ThemeRecolourTest, SheetColoursAndBitmapPixelsFollowTheHue) {
  const QString sheet =
      "a { color: #0078D7; background: #2D2D30; border: 1px solid rgba(0, 120, 215, 128); }\n"
      "b { color: #EDEDED; }";
  // Both notations keep their form: hex stays hex and rgba() stays decimal with its own alpha,
  // 0xD7 being 215 and 0x22 being 34. The background #2D2D30 is almost grey, S = 3 / 93 ≈ 0.03,
  // and so is left alone.
  EXPECT_EQ(RecolourSheet(sheet, GreenHue),
            "a { color: #00D722; background: #2D2D30; border: 1px solid rgba(0, 215, 34, 128); }\n"
            "b { color: #EDEDED; }");

  // Plain ARGB32 is not premultiplied, so the second pixel can hold a blue under alpha 0. A
  // premultiplied format would lose that colour, and the check on it would prove nothing.
  QImage image(3, 1, QImage::Format_ARGB32);
  image.setPixel(0, 0, 0xFF0078D7);
  image.setPixel(1, 0, 0x000078D7);
  image.setPixel(2, 0, 0xFFD0D0D0);
  // The image is changed in place and the result tells whether a pixel was changed. The second
  // call returns false because the orange left by the first is no longer in the blue band.
  EXPECT_TRUE(RecolourBitmap(image, OrangeHue));
  EXPECT_EQ(image.pixel(0, 0), 0xFFD76500u);
  EXPECT_EQ(image.pixel(1, 0), 0x000078D7u);  // transparent pixels are never touched
  EXPECT_EQ(image.pixel(2, 0), 0xFFD0D0D0u);
  EXPECT_FALSE(RecolourBitmap(image, OrangeHue));
}

struct ReadableCase {
  const char* Name;
  std::uint32_t Colour;
  std::uint32_t Background;
  // The contrast to be reached at least, on the scale from 1 (same colour) to 21 (black on white).
  double Ratio;
};

class ReadableColorTest : public ::testing::TestWithParam<ReadableCase> {};

// ReadableColor may move only the lightness. By the usual luminance formula the link 0xFF0078D7
// has about 3.9 on 0xFFEFEFEF and must get darker for 4.5, while 0xFF3A96DD has about 4.3 on the
// dark dialog and must get lighter.
TEST_P(ReadableColorTest, SameHueAndSaturationWithEnoughContrast) {
  const ReadableCase& c = GetParam();
  const std::uint32_t out = ReadableColor(c.Colour, c.Background, c.Ratio);
  EXPECT_GE(ContrastRatio(out, c.Background), c.Ratio);
  EXPECT_NEAR(ToHsl(out).H, ToHsl(c.Colour).H, 0.01);
  EXPECT_NEAR(ToHsl(out).S, ToHsl(c.Colour).S, 0.03);
  // A colour that already has the contrast must come back bit for bit, not merely close to it.
  if (ContrastRatio(c.Colour, c.Background) >= c.Ratio) {
    EXPECT_EQ(out, c.Colour);
  }
}

INSTANTIATE_TEST_SUITE_P(Colours, ReadableColorTest,
                         ::testing::Values(ReadableCase{"SelectionUnderWhite", 0xFF308CC6, 0xFFFFFFFF,
                                                        SelectionContrast},
                                           ReadableCase{"LinkOnLightDialog", 0xFF0078D7, 0xFFEFEFEF, 4.5},
                                           ReadableCase{"LinkOnDarkDialog", 0xFF3A96DD, 0xFF2D2D30, 4.5},
                                           ReadableCase{"AlreadyReadable", 0xFF1A5E9E, 0xFFFFFFFF, 4.5}),
                         CaseName());

TEST(ThemeRecolourTest, ContrastRatioOfBlackAndWhite) {
  // White has luminance 1 and black 0, so the ratio is (1 + 0.05) / (0 + 0.05) = 21.
  EXPECT_DOUBLE_EQ(ContrastRatio(0xFF000000, 0xFFFFFFFF), 21.0);
  EXPECT_DOUBLE_EQ(ContrastRatio(0xFF808080, 0xFF808080), 1.0);
}

// A selection background keeps the blue's contrast with white text in the lighter hues.
TEST(ThemeRecolourTest, SelectionBackgroundKeepsItsContrastWithWhite) {
  // Green and orange look brighter than a blue of the same HSL lightness. 0xFF1A5E9E has about 6.7
  // against white, but a green with its saturation and lightness only about 3.5, so these dark
  // blues have to come out darker than a mere turn of the hue would make them.
  for (const float hue : {GreenHue, OrangeHue})
    for (const std::uint32_t blue : {0xFF1A5E9Eu, 0xFF094771u})
      EXPECT_GE(ContrastRatio(RecolourColor(blue, hue), 0xFFFFFFFF), ContrastRatio(blue, 0xFFFFFFFF)) << hue;
}

struct ThemeNameCase {
  const char* Name;
  const char* Text;
  // The theme's number: 0 is light, 1 to 3 are the dark ones with green, blue and orange accents.
  int Theme;
};

class ThemeNameTest : public ::testing::TestWithParam<ThemeNameCase> {};

TEST_P(ThemeNameTest, TrimmedCaselessOrLight) {
  EXPECT_EQ(ThemeFromName(QString::fromUtf8(GetParam().Text)), GetParam().Theme);
}

// Only the short names count: the caption with the long dash falls back to 0, as do an unknown and
// an empty text. Blanks and a tab around a name do no harm.
INSTANTIATE_TEST_SUITE_P(Names, ThemeNameTest,
                         ::testing::Values(ThemeNameCase{"Light", "Hell", 0}, ThemeNameCase{"Green", "Dunkel", 1},
                                           ThemeNameCase{"Blue", "DUNKEL-BLAU", 2},
                                           ThemeNameCase{"OrangeWithBlanks", "  dunkel-orange \t", 3},
                                           ThemeNameCase{"Caption", "Dunkel – orange Akzente", 0},
                                           ThemeNameCase{"Unknown", "Neon", 0}, ThemeNameCase{"Empty", "", 0}),
                         CaseName());
}  // namespace
