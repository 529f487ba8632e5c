// The primitives: what they leave out, font sizes in canvas units, shapes and kind colours.
#include "DrawTestUtil.h"

#include <QPicture>

namespace {

// One input for TextInRect and, in Draws, the expected outcome; colour, alignment and the two
// flags are fixed in the test.
struct TTextCase {
  const char* Name;
  TRectF R;
  QString Text;
  float Size;
  bool Draws;
};

class TextInRectTest : public ::testing::TestWithParam<TTextCase> {};

// A QPicture records every painter command, so "drew nothing" is an empty recording.
TEST_P(TextInRectTest, DrawsOnlyForUsableInput) {
  const TTextCase& c = GetParam();
  // Even an idle painter leaves a header in its QPicture, so the size is compared with that of
  // `empty` and not with zero. Both painters end with their blocks, before the sizes are read.
  QPicture empty, picture;
  { QPainter p(&empty); }
  {
    QPainter p(&picture);
    TextInRect(p, c.R, c.Text, c.Size, 0xFF000000, taCenter, taCenter, false, false);
  }
  EXPECT_EQ(picture.size() > empty.size(), c.Draws);
}

// Sizes 0.4 and 0.5 enclose the limit: 0.5 itself still draws. The rectangles are left, top,
// right, bottom, so ZeroWidth has both sides at 10 and NegativeHeight has its bottom (10) above
// its top (20).
INSTANTIATE_TEST_SUITE_P(Cases, TextInRectTest,
                         ::testing::Values(TTextCase{"Size04", {0, 0, 100, 20}, "Text", 0.4f, false},
                                           TTextCase{"Size05", {0, 0, 100, 20}, "Text", 0.5f, true},
                                           TTextCase{"EmptyText", {0, 0, 100, 20}, "", 12, false},
                                           TTextCase{"ZeroWidth", {10, 0, 10, 20}, "Text", 12, false},
                                           TTextCase{"NegativeHeight", {0, 20, 100, 10}, "Text", 12, false},
                                           TTextCase{"Normal", {0, 0, 100, 20}, "Text", 12, true}),
                         CaseName());

// Height in pixels of everything not white.
int InkHeight(const QImage& image) {
  // Only pixels with a grey value below 128 count, which leaves out the pale rim of smoothed
  // edges. Dark rows 60 to 130 give 71. Without a dark pixel the start values remain, and an image
  // 200 high gives -1 - 200 + 1 = -200, which no tolerance here accepts.
  int top = image.height(), bottom = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 128) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  return bottom - top + 1;
}

// The parameter is the resolution in dots per inch.
class TextSizeTest : public ::testing::TestWithParam<int> {};

// A size is canvas units whatever the resolution of the device (screen, preview bitmap, printer).
TEST_P(TextSizeTest, SizeIsInCanvasUnits) {
  QImage image = WhiteImage(400, 200);
  // Qt keeps the resolution in dots per metre and an inch is 0.0254 m, so 96 dpi becomes 3779. A
  // font set in points would follow this value: 100 points at 96 dpi are 133 pixels, with an H of
  // about 95 instead of 71. At 72 dpi points and pixels are equal, so that case alone could not
  // tell them apart.
  image.setDotsPerMeterX(int(GetParam() / 0.0254));
  image.setDotsPerMeterY(int(GetParam() / 0.0254));
  {
    QPainter p(&image);
    TextInRect(p, {0, 0, 400, 200}, "H", 100, 0xFF000000, taCenter, taCenter, true, false);
  }
  // The capital H of the fallback fonts is about 0.71 of the font size.
  EXPECT_NEAR(InkHeight(image), 71, 6);
}

INSTANTIATE_TEST_SUITE_P(Resolutions, TextSizeTest, ::testing::Values(72, 96, 150, 300, 600),
                         [](const ::testing::TestParamInfo<int>& info) { return "Dpi" + std::to_string(info.param); });

// Twenty W at size 30 are far wider than the 100 units of the rectangle, so the line must be cut.
TEST(TextInRect, AWideLineIsCutAtTheSidesOfItsRectangle) {
  QImage image = WhiteImage(300, 60);
  {
    QPainter p(&image);
    TextInRect(p, {100, 10, 200, 50}, "WWWWWWWWWWWWWWWWWWWW", 30, 0xFF000000, taLeading, taCenter, true, false);
  }
  // The rectangle covers columns 100 to 199. Column 99 must stay white, while on the right the
  // test looks at 201 and leaves column 200 open. The rows above and below the rectangle are
  // checked too.
  for (int y = 0; y < 60; ++y) {
    EXPECT_TRUE(NearColor(image.pixel(99, y), 0xFFFFFFFF)) << y;
    EXPECT_TRUE(NearColor(image.pixel(201, y), 0xFFFFFFFF)) << y;
  }
}

TEST(Shapes, FillFrameSegmentOval) {
  // The shapes do not touch each other, so each probe below sees one shape or the white ground.
  QImage image = WhiteImage(200, 200);
  {
    QPainter p(&image);
    PrepareCanvas(p);
    FillBox(p, {10, 10, 60, 60}, 0xFF204080, 0);
    // A stroke 4 wide on the edge x = 100 covers 98 to 102, and the probe at 100 hits its middle.
    FrameBox(p, {100, 10, 160, 60}, 0xFFC00000, 4, 0);
    DrawSegment(p, 10, 100, 190, 100, 0xFF00A000, 4);
    FillOval(p, {10, 120, 90, 200}, 0xFF8000FF);
    FillBox(p, {100, 120, 190, 190}, 0xFF000000, 30);
  }
  EXPECT_TRUE(NearColor(PixelAt(image, 35, 35), 0xFF204080));
  EXPECT_TRUE(NearColor(PixelAt(image, 61, 35), 0xFFFFFFFF));
  EXPECT_TRUE(NearColor(PixelAt(image, 100, 35), 0xFFC00000));  // stroke centred on the edge
  EXPECT_TRUE(NearColor(PixelAt(image, 130, 35), 0xFFFFFFFF));  // an outline, not a fill
  EXPECT_TRUE(NearColor(PixelAt(image, 50, 100), 0xFF00A000));
  EXPECT_TRUE(NearColor(PixelAt(image, 50, 160), 0xFF8000FF));
  // The ellipse has its centre at (50, 160) and radii of 40; this point is 38 away in both
  // directions, about 54 in all, yet still inside the bounding box.
  EXPECT_TRUE(NearColor(PixelAt(image, 12, 122), 0xFFFFFFFF));   // outside the ellipse
  EXPECT_TRUE(NearColor(PixelAt(image, 101, 121), 0xFFFFFFFF));  // rounded corner
  // The same height as the corner probe, but in the middle of the top edge: the box does begin at
  // 120, and only its corner is missing there.
  EXPECT_TRUE(NearColor(PixelAt(image, 145, 121), 0xFF000000));
}

struct TKindCase {
  const char* Name;
  TPanelKind Kind;
  TArgb Color;
};

class KindColorTest : public ::testing::TestWithParam<TKindCase> {};

TEST_P(KindColorTest, BodyColourOfTheKind) {
  // Only Kind is set, so the colour cannot come from another field that a test has filled.
  TPatchPanel panel;
  panel.Kind = GetParam().Kind;
  EXPECT_EQ(KindColor(panel), GetParam().Color);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, KindColorTest,
    ::testing::Values(TKindCase{"Copper", pkCopper, 0xFF3A3D42}, TKindCase{"Fiber", pkFiber, 0xFF5A5F66},
                      TKindCase{"Switch", pkSwitch, 0xFF24527A}, TKindCase{"CableManager", pkCableMgmt, 0xFF2B2B2B},
                      TKindCase{"Blank", pkBlank, 0xFF454545}, TKindCase{"Other", pkOther, 0xFF6B6B6B}),
    CaseName());

}  // namespace

// A picture is drawn from a scaled copy that is kept between paints: the copy must follow a change
// of picture and of size, and land exactly in its rectangle, shrunk or grown.
TEST(DrawImageScaled, ScaledCopyFollowsPictureAndSize) {
  // Two flat colours show which picture was drawn and that it was not mirrored. Flat areas keep
  // their exact colour when scaled, so the checks need no tolerance.
  const auto halves = [](QRgb left, QRgb right, int w = 4000, int h = 2000) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(right);
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width() / 2; ++x) image.setPixel(x, y, left);
    return image;
  };
  const QImage redBlue = halves(qRgb(255, 0, 0), qRgb(0, 0, 255));
  const QImage greenWhite = halves(qRgb(0, 255, 0), qRgb(255, 255, 255));
  const QImage smallRedBlue = halves(qRgb(255, 0, 0), qRgb(0, 0, 255), 80, 40);
  // The order matters, as each step meets the copy left by the one before: first paint, the same
  // again, another picture at the same size, a smaller place, another picture at that size, then a
  // larger place. The last two enlarge the 80 × 40 picture.
  struct Step {
    const QImage* Picture;
    TRectF Place;
    QRgb Left, Right;
  } steps[] = {{&redBlue, {10, 20, 410, 220}, qRgb(255, 0, 0), qRgb(0, 0, 255)},
               {&redBlue, {10, 20, 410, 220}, qRgb(255, 0, 0), qRgb(0, 0, 255)},
               {&greenWhite, {10, 20, 410, 220}, qRgb(0, 255, 0), qRgb(255, 255, 255)},
               {&greenWhite, {50, 40, 250, 140}, qRgb(0, 255, 0), qRgb(255, 255, 255)},
               {&smallRedBlue, {50, 40, 250, 140}, qRgb(255, 0, 0), qRgb(0, 0, 255)},
               {&smallRedBlue, {10, 20, 410, 220}, qRgb(255, 0, 0), qRgb(0, 0, 255)}};
  for (const Step& s : steps) {
    // A new black canvas for each step, so pixels of an earlier step cannot satisfy a check.
    QImage canvas(500, 300, QImage::Format_RGB32);
    canvas.fill(qRgb(0, 0, 0));
    QPainter p(&canvas);
    DrawImageScaled(p, s.Place, *s.Picture);
    p.end();
    const int y = int(s.Place.CenterY());
    EXPECT_EQ(canvas.pixel(int(s.Place.Left) + 5, y), s.Left);
    EXPECT_EQ(canvas.pixel(int(s.Place.Right) - 5, y), s.Right);
    // For a place from 10 to 410 the columns 8 and 411 must stay black; the ones directly at the
    // edges, 9 and 410, are not checked.
    EXPECT_EQ(canvas.pixel(int(s.Place.Left) - 2, y), qRgb(0, 0, 0)) << "drawn beyond its left edge";
    EXPECT_EQ(canvas.pixel(int(s.Place.Right) + 1, y), qRgb(0, 0, 0)) << "drawn beyond its right edge";
  }
}
