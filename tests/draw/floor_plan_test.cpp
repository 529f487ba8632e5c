// Outlets on a floor plan: marker colours, halo, labels and the nearest-outlet hit test.
#include "DrawTestUtil.h"

#include <utility>

namespace {

struct TOutletColourCase {
  const char* Name;
  QString Color;
  TArgb Expected;
};

class OutletColorTest : public ::testing::TestWithParam<TOutletColourCase> {};

// Missing, white and unrecognised names must all give the same fallback blue, and the comparison
// is exact because no painting or blending is involved. "WEIß" and "grau" also pin that letter
// case does not matter.
TEST_P(OutletColorTest, WhiteAndMissingColoursAreBlue) {
  TPort port;
  port.SetColor(GetParam().Color);
  EXPECT_EQ(OutletColor(port), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Colours, OutletColorTest,
                         ::testing::Values(TOutletColourCase{"Missing", "", 0xFF1E63D6},
                                           TOutletColourCase{"White", "Weiß", 0xFF1E63D6},
                                           TOutletColourCase{"WhiteInCapitals", "WEIß", 0xFF1E63D6},
                                           TOutletColourCase{"UnknownName", "Lila", 0xFF1E63D6},
                                           TOutletColourCase{"Red", "Rot", 0xFFD62828},
                                           TOutletColourCase{"GreyInLowerCase", "grau", 0xFF9E9E9E},
                                           TOutletColourCase{"Black", "Schwarz", 0xFF202020}),
                         CaseName());

// One outlet panel whose ports are placed on the tree's floor at the given canvas points of R.
struct TPlanTree : TTestTree {
  // The base class is constructed before this initialiser runs, so AddPanel already has a tree to
  // work on.
  TPatchPanel* Panel = AddPanel(pkCopper, 42, 1, 8, "PP");
  // The inverse of OutletCentre: a canvas point becomes a fraction of r, so x = 300 in a width of
  // 1000 is stored as 0.3. The fractions are floats, which shifts a point by far less than a
  // thousandth of a pixel here. r must have a width and height other than zero.
  void Place(int index, double x, double y, const TRectF& r, const QString& color = QString()) {
    TPort& port = PortOf(*Panel, index);
    port.SetPlanFloor(Floor->Id);
    port.PlanX = static_cast<float>((x - r.Left) / r.Width());
    port.PlanY = static_cast<float>((y - r.Top) / r.Height());
    port.SetColor(color);
  }
};

// With its origin at 0, Right and Bottom double as the pixel size of the test image, and canvas
// points equal pixel positions.
const TRectF PlanR{0, 0, 1000, 1000};

struct THitCase {
  const char* Name;
  std::vector<QPointF> Outlets;  // port i at Outlets[i]
  QPointF Point;
  int Expected;  // port index, -1 for none
};

class OutletAtTest : public ::testing::TestWithParam<THitCase> {};

// With a marker radius of 9 the reach is 13, so an outlet 12.9 away is hit and one 13.1 away is
// not.
TEST_P(OutletAtTest, NearestWithinRadiusPlusFour) {
  const THitCase& c = GetParam();
  TPlanTree tree;
  for (size_t i = 0; i < c.Outlets.size(); ++i) tree.Place(int(i), c.Outlets[i].x(), c.Outlets[i].y(), PlanR);
  const TPortRef hit = OutletAt(PlanR, *tree.Floor, c.Point, 9);
  // as_const picks the overload for a constant floor, which must find the same port and panel as
  // the mutable one.
  const TConstPortRef readOnlyHit = OutletAt(PlanR, std::as_const(*tree.Floor), c.Point, 9);
  EXPECT_EQ(readOnlyHit.Port, hit.Port);
  EXPECT_EQ(readOnlyHit.Panel, hit.Panel);
  if (c.Expected < 0) {
    EXPECT_EQ(hit.Port, nullptr);
    EXPECT_EQ(hit.Panel, nullptr);
  } else {
    // Addresses are compared, so the hit has to refer to the tree's own port, not to an equal
    // copy.
    EXPECT_EQ(hit.Port, &PortOf(*tree.Panel, c.Expected));
    EXPECT_EQ(hit.Panel, tree.Panel);
  }
}

// The distances 5 and 6 appear in both orders, so port order alone cannot produce the right
// answer. In the tie, 0.505 and 0.495 are rounded to float by the same amount towards 0.5, which
// keeps both distances equal.
INSTANTIATE_TEST_SUITE_P(Cases, OutletAtTest,
                         ::testing::Values(THitCase{"Within", {{512.9, 500}}, {500, 500}, 0},
                                           THitCase{"Beyond", {{513.1, 500}}, {500, 500}, -1},
                                           THitCase{"NearerFirst", {{505, 500}, {500, 506}}, {500, 500}, 0},
                                           THitCase{"NearerSecond", {{500, 506}, {505, 500}}, {500, 500}, 1},
                                           THitCase{"TieGoesToTheLaterOne", {{505, 500}, {495, 500}}, {500, 500}, 1},
                                           THitCase{"NothingPlaced", {}, {500, 500}, -1}),
                         CaseName());

TEST(OutletAt, OutletsOfOtherFloorsAreIgnored) {
  TPlanTree tree;
  tree.Place(0, 500, 500, PlanR);
  // This must follow Place, which would set the floor back. The position still matches exactly, so
  // the floor id alone rules the outlet out.
  PortOf(*tree.Panel, 0).SetPlanFloor(NewId());
  EXPECT_EQ(OutletAt(PlanR, *tree.Floor, {500, 500}, 9).Port, nullptr);
}

// In a rectangle 100 wide and 200 high at (10, 20), the fractions 0.25 and 0.5 give 10 + 25 = 35
// and 20 + 100 = 120. All fractions used are exact as floats.
TEST(OutletCentre, RelativeToTheImageRectangle) {
  TPort port;
  port.PlanX = 0;
  port.PlanY = 1;
  EXPECT_EQ(OutletCentre({10, 20, 110, 220}, port), QPointF(10, 220));
  port.PlanX = 0.25f;
  port.PlanY = 0.5f;
  EXPECT_EQ(OutletCentre({10, 20, 110, 220}, port), QPointF(35, 120));
}

// Paints on white with a marker radius of 10, so a pixel that is not white was drawn by DrawPlan.
// The probes in the tests below depend on that radius.
QImage DrawPlanImage(TPlanTree& tree, const TPort* selected, float fontSize, bool labels) {
  QImage image = WhiteImage(int(PlanR.Right), int(PlanR.Bottom));
  QPainter p(&image);
  PrepareCanvas(p);
  DrawPlan(p, PlanR, *tree.Floor, selected, 10, fontSize, labels);
  return image;
}

struct TMarkerCase {
  const char* Name;
  QString Color;
  TArgb Expected;
};

class MarkerTest : public ::testing::TestWithParam<TMarkerCase> {};

TEST_P(MarkerTest, MarkerCentreInOutletColour) {
  TPlanTree tree;
  tree.Place(0, 300, 300, PlanR, GetParam().Color);
  const QImage image = DrawPlanImage(tree, nullptr, 12, true);
  EXPECT_TRUE(NearColor(PixelAt(image, 300, 300), GetParam().Expected));
  // White ring inside the rim, dark rim at the radius.
  EXPECT_TRUE(NearColor(PixelAt(image, 300, 300 - 10 * 0.88), 0xFFFFFFFF, 30));
}

INSTANTIATE_TEST_SUITE_P(Colours, MarkerTest,
                         ::testing::Values(TMarkerCase{"Missing", "", 0xFF1E63D6},
                                           TMarkerCase{"White", "Weiß", 0xFF1E63D6},
                                           TMarkerCase{"Red", "Rot", 0xFFD62828}),
                         CaseName());

// The probe 14.5 above the centre lies outside the marker's radius of 10 and inside the halo's 19.
// The halo colour has alpha 0x70, 112 of 255, so over white it comes out as 0xFFFFD28F. The same
// probe at the unselected outlet must stay white.
TEST(DrawPlan, SelectedOutletHasAnOrangeHalo) {
  TPlanTree tree;
  tree.Place(0, 300, 300, PlanR);
  tree.Place(1, 600, 300, PlanR);
  const QImage image = DrawPlanImage(tree, &PortOf(*tree.Panel, 0), 12, true);
  EXPECT_TRUE(NearColor(PixelAt(image, 300, 300 - 14.5), Blend(0x70FF9800, 0xFFFFFFFF)));
  EXPECT_TRUE(NearColor(PixelAt(image, 600, 300 - 14.5), 0xFFFFFFFF));
  EXPECT_TRUE(NearColor(PixelAt(image, 300, 300 - 19.5), 0xFFFFFFFF));  // halo ends at 1.9 × radius
}

// Counts the pixels that are not white in a strip 67 wide and 17 high. It starts 13 right of the
// centre to miss a marker of radius 10, but a halo would reach into it, so the outlet must not be
// selected. The strip has to lie within the image.
int MarksRightOf(const QImage& image, int x, int y) {
  int n = 0;
  for (int yy = y - 8; yy <= y + 8; ++yy)
    for (int xx = x + 13; xx < x + 80; ++xx) n += image.pixel(xx, yy) != 0xFFFFFFFF;
  return n;
}

struct TLabelCase {
  const char* Name;
  float FontSize;
  bool Labels;
  bool Drawn;
};

class MarkerLabelTest : public ::testing::TestWithParam<TLabelCase> {};

TEST_P(MarkerLabelTest, LabelBoxRightOfTheMarker) {
  TPlanTree tree;
  tree.Place(0, 300, 300, PlanR);
  PortOf(*tree.Panel, 0).SetCaption("E.10-1");
  const QImage image = DrawPlanImage(tree, nullptr, GetParam().FontSize, GetParam().Labels);
  // Compares two booleans, so a label that appears when it should not fails just like a missing
  // one.
  EXPECT_EQ(MarksRightOf(image, 300, 300) > 0, GetParam().Drawn);
  EXPECT_TRUE(NearColor(PixelAt(image, 300, 300), 0xFF1E63D6));  // the marker always
}

// Font sizes 1 and 0.9 enclose the limit below which labels are left out even when they are
// switched on.
INSTANTIATE_TEST_SUITE_P(Cases, MarkerLabelTest,
                         ::testing::Values(TLabelCase{"Font12", 12, true, true}, TLabelCase{"Font1", 1, true, true},
                                           TLabelCase{"FontBelow1", 0.9f, true, false},
                                           TLabelCase{"LabelsOff", 12, false, false}),
                         CaseName());

// Both ways of drawing the markers must keep the same stacking: labels lie above the markers of
// later outlets too.
TEST(DrawPlan, NeighbourMarkerStaysUnderTheLabel) {
  // Outlet 0's label box spans x 313 … 313 + text + 7.2, y 291 … 309; outlet 1's red disc
  // (radius 10 about 330, 312) reaches into it from below, its own label starts right of x 343.
  for (const bool sprites : {true, false}) {
    SCOPED_TRACE(sprites ? "sprites" : "shapes");
    TPlanTree tree;
    tree.Place(0, 300, 300, PlanR);
    tree.Place(1, 330, 312, PlanR, "Rot");
    PortOf(*tree.Panel, 0).SetCaption("E.10-1");
    PortOf(*tree.Panel, 1).SetCaption("E.10-2");
    QImage image = WhiteImage(int(PlanR.Right), int(PlanR.Bottom));
    {
      // The inner block ends the painter before the pixels are read.
      QPainter p(&image);
      PrepareCanvas(p);
      TPlanPaintOptions options;
      options.Sprites = sprites;
      DrawPlan(p, PlanR, *tree.Floor, nullptr, 10, 12, true, options);
    }
    int red = 0;
    // These rows belong to both the label box and the disc: at y 307, 5 above its centre, the disc
    // spans about x 321.3 to 338.7. The wide tolerance also counts reds softened at the edge.
    for (int y = 303; y <= 307; ++y)
      for (int x = 322; x <= 338; ++x) red += NearColor(image.pixel(x, y), 0xFFD62828, 40);
    EXPECT_EQ(red, 0) << "the second marker covers the first one's label";
    // Shows that the second marker was drawn at all; without it, a count of zero would prove
    // nothing.
    EXPECT_TRUE(NearColor(PixelAt(image, 330, 316), 0xFFD62828));  // below the label box
  }
}

// The 40 × 40 image has to be stretched 25 times to reach both corners. No outlet is placed, so no
// marker can cover the probes.
TEST(DrawPlan, PlanImageFillsTheRectangle) {
  TPlanTree tree;
  tree.Floor->SetPlan(EncodedImage(40, 40, 0xFFC0E0C0), ".png");
  const QImage image = DrawPlanImage(tree, nullptr, 12, true);
  EXPECT_TRUE(NearColor(PixelAt(image, 10, 10), 0xFFC0E0C0));
  EXPECT_TRUE(NearColor(PixelAt(image, 990, 990), 0xFFC0E0C0));
}

}  // namespace
