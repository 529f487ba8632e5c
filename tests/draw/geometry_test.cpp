// Pure geometry: fitting, front sizes, rack layout and unit hit test, the page map.
#include "DrawTestUtil.h"

namespace {

// Table-driven checks of the layout arithmetic, with no painting. Each table pairs inputs with
// numbers worked out by hand, and a parameterised test feeds a row to one function and compares
// the result within a tolerance. The layers build on one another: the rack layout gives the frame
// and unit height, and the hit test and the device block are checked against that same frame. The
// page map cases then fix how millimetres and points on a 297 × 210 page become pixels.
void ExpectRect(const TRectF& actual, const TRectF& expected, float tolerance = 0.01f) {
  EXPECT_NEAR(actual.Left, expected.Left, tolerance);
  EXPECT_NEAR(actual.Top, expected.Top, tolerance);
  EXPECT_NEAR(actual.Right, expected.Right, tolerance);
  EXPECT_NEAR(actual.Bottom, expected.Bottom, tolerance);
}

// R is the box and W × H the content, of which the ratio counts: 2 × 1 fills a 100 × 50 box
// exactly.
struct TFitCase {
  const char* Name;
  TRectF R;
  float W, H;
  TRectF Expected;
};

class FitRectTest : public ::testing::TestWithParam<TFitCase> {};

TEST_P(FitRectTest, CentresTheLargestRectangleOfTheAspect) {
  const TFitCase& c = GetParam();
  ExpectRect(FitRect(c.R, c.W, c.H), c.Expected);
}

// Content of 400 × 100 in a 200 × 100 box takes the full width and 50 of the height, leaving 25
// above and below. Content of 1 × 5 in a 100 × 50 box is 10 wide around the centre 60, hence 55 to
// 65. A zero or negative side gives no usable ratio, so the box comes back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, FitRectTest,
    ::testing::Values(TFitCase{"WiderCentredDown", {0, 0, 200, 100}, 400, 100, {0, 25, 200, 75}},
                      TFitCase{"ZeroWidthKeepsBox", {0, 0, 200, 100}, 0, 100, {0, 0, 200, 100}},
                      TFitCase{"NegativeHeightKeepsBox", {0, 0, 200, 100}, 100, -1, {0, 0, 200, 100}},
                      TFitCase{"SquareCentredAcross", {0, 0, 200, 100}, 100, 100, {50, 0, 150, 100}},
                      TFitCase{"SameAspectFills", {10, 20, 110, 70}, 2, 1, {10, 20, 110, 70}},
                      TFitCase{"TallerCentredAcross", {10, 20, 110, 70}, 1, 5, {55, 20, 65, 70}}),
    CaseName());

struct TFrontCase {
  const char* Name;
  TRackWidth Width;
  int HeightHE;
  float WidthMM, HeightMM;
};

class FrontSizeTest : public ::testing::TestWithParam<TFrontCase> {};

TEST_P(FrontSizeTest, NominalDimensions) {
  const TFrontCase& c = GetParam();
  float w = 0, h = 0;
  // The sizes come back through the two reference arguments.
  FrontSizeMM(c.Width, c.HeightHE, w, h);
  EXPECT_FLOAT_EQ(w, c.WidthMM);
  EXPECT_NEAR(h, c.HeightMM, 1e-4);
}

// The heights follow 44.45 mm per unit less 0.8 mm for the whole front: 4 × 44.45 - 0.8 = 177.0.
// Zero units give the height of one, so a front cannot get a negative height.
INSTANTIATE_TEST_SUITE_P(Cases, FrontSizeTest,
                         ::testing::Values(TFrontCase{"OneUnit19", rw19, 1, 482.6f, 43.65f},
                                           TFrontCase{"TwoUnits10", rw10, 2, 254, 88.1f},
                                           TFrontCase{"ZeroUnitsCountAsOne", rw19, 0, 482.6f, 43.65f},
                                           TFrontCase{"FourUnits19", rw19, 4, 482.6f, 177.0f}),
                         CaseName());

// U is the height of one unit and Rail the width of one side rail. Frame is the area between the
// rails that holds the units, so the cabinet is Frame plus a rail on either side.
struct TRackLayoutCase {
  const char* Name;
  TRectF R;
  int HeightHE;
  TRackWidth Width;
  bool PrintMode;
  float U, Rail;
  TRectF Frame;
};

class RackLayoutTest : public ::testing::TestWithParam<TRackLayoutCase> {};

TEST_P(RackLayoutTest, FrameUnitAndRail) {
  const TRackLayoutCase& c = GetParam();
  TRack rack;
  rack.HeightHE = c.HeightHE;
  rack.Width = c.Width;
  const TRackLayout l = RackLayout(c.R, rack, c.PrintMode);
  EXPECT_NEAR(l.U, c.U, 0.01);
  EXPECT_NEAR(l.Rail, c.Rail, 0.01);
  ExpectRect(l.Frame, c.Frame, 0.05f);
}

// In the first case 752 / 42 gives U = 17.9048, and 260 less two rails of 18 leaves a frame 224
// wide. Where the width is free it follows the front: 482.6 / 44.45 × 40 = 434.286. In TenInch, 9
// × 40 = 360 would start at 20 if centred in 400, but the frame is expected to start at 24.
INSTANTIATE_TEST_SUITE_P(
    Cases, RackLayoutTest,
    ::testing::Values(
        // Narrow box: the cabinet is raised to 260 wide.
        TRackLayoutCase{"Screen400x800", {0, 0, 400, 800}, 42, rw19, false, 17.9048f, 18, {88, 24, 312, 776}},
        // Units are limited to 40 on screen.
        TRackLayoutCase{"Screen600x2000", {0, 0, 600, 2000}, 42, rw19, false, 40, 36, {82.857f, 160, 517.143f, 1840}},
        // Too wide at 40: width is the box, the unit shrinks, the rail stays.
        TRackLayoutCase{
            "Screen400x2000", {0, 0, 400, 2000}, 42, rw19, false, 30.2105f, 36, {36, 365.579f, 364, 1634.421f}},
        TRackLayoutCase{
            "Print", {0, 0, 105, 159}, 42, rw19, true, 3.55857f, 6.3f, {33.182f, 4.770f, 71.818f, 154.230f}},
        TRackLayoutCase{"TenInch", {0, 0, 400, 400}, 9, rw10, false, 40, 36, {85.714f, 24, 314.286f, 384}},
        // A box narrower than the two rails leaves no room for units at all.
        TRackLayoutCase{"NarrowerThanRails", {0, 0, 30, 800}, 42, rw19, false, 0, 18, {15, 400, 15, 400}}),
    CaseName());

struct THECase {
  const char* Name;
  double X, Y;
  int Expected;
};

class RackHEAtTest : public ::testing::TestWithParam<THECase> {};

// 42 units in (0, 0, 400, 800): Frame (88, 24, 312, 776), U = 17.9048.
TEST_P(RackHEAtTest, UnitUnderThePoint) {
  const THECase& c = GetParam();
  TRack rack;
  // The rack keeps its default size, so the expected numbers depend on those defaults being 42
  // units and 19 inches.
  EXPECT_EQ(RackHEAt({0, 0, 400, 800}, rack, QPointF(c.X, c.Y)), c.Expected);
}

// Units count from 1 at the bottom, and 0 means no unit. At y = 401 the distance is 776 - 401 =
// 375, or 20.94 units, which is unit 21. The top edge belongs to the frame and would compute as
// 43, so it is limited to 42; the bottom and right edges lie outside.
INSTANTIATE_TEST_SUITE_P(Edges, RackHEAtTest,
                         ::testing::Values(THECase{"JustAboveBottom", 200, 775.9, 1}, THECase{"AtBottom", 200, 776, 0},
                                           THECase{"AtTopIsLimited", 200, 24, 42}, THECase{"AboveTop", 200, 23.9, 0},
                                           THECase{"OnLeftRail", 87.9, 400, 0}, THECase{"LeftEdge", 88, 401, 21},
                                           THECase{"RightEdgeExcluded", 312, 401, 0},
                                           THECase{"HalfwayUnitTwo", 200, 776 - 17.9048 * 1.5, 2}),
                         CaseName());

TEST(RackHEAt, NoUnitsWhenTheBoxIsNarrowerThanTheRails) {
  TRack rack;
  // At x = 15 the sweep runs along the collapsed frame and hits its single point at y = 400, where
  // a division by a zero unit height would show.
  for (double y = 0; y < 800; y += 50) EXPECT_EQ(RackHEAt({0, 0, 30, 800}, rack, QPointF(15, y)), 0);
}

struct TBlockCase {
  const char* Name;
  TRackWidth RackWidth, DeviceWidth;
  float ExpectedWidthShare;
};

class RackDeviceBlockTest : public ::testing::TestWithParam<TBlockCase> {};

TEST_P(RackDeviceBlockTest, WidthAndCentre) {
  const TBlockCase& c = GetParam();
  TRack rack;
  rack.Width = c.RackWidth;
  TPatchPanel panel;
  panel.Width = c.DeviceWidth;
  panel.PosHE = 10;
  panel.HeightHE = 2;
  const TRackLayout l = RackLayout({0, 0, 600, 900}, rack, false);
  const TRectF b = RackDeviceBlock(l, rack, panel);
  EXPECT_NEAR(b.Width(), l.Frame.Width() * c.ExpectedWidthShare, 0.01);
  EXPECT_NEAR(b.CenterX(), l.Frame.CenterX(), 0.01);
  // PosHE is the lowest unit of the device. At position 10 with 2 units, nine units lie below it
  // and its top edge is eleven units above the frame bottom.
  EXPECT_NEAR(b.Bottom, l.Frame.Bottom - 9 * l.U, 0.01);
  EXPECT_NEAR(b.Top, l.Frame.Bottom - 11 * l.U, 0.01);
}

// A narrow device keeps its true proportion, 254 / 482.6 or about 53 % of the frame, while one
// wider than the rack is cut to the frame width.
INSTANTIATE_TEST_SUITE_P(Cases, RackDeviceBlockTest,
                         ::testing::Values(TBlockCase{"TenInchInNineteen", rw19, rw10, 254 / 482.6f},
                                           TBlockCase{"NineteenInNineteen", rw19, rw19, 1},
                                           TBlockCase{"NineteenInTen", rw10, rw19, 1}),
                         CaseName());

struct TPageMapCase {
  const char* Name;
  TRectF R;
  float Scale, OffsetX, OffsetY;
};

class FitPageTest : public ::testing::TestWithParam<TPageMapCase> {};

TEST_P(FitPageTest, ScaleAndOffsets) {
  const TPageMapCase& c = GetParam();
  const TPageMap m = FitPage(c.R);
  EXPECT_NEAR(m.Scale, c.Scale, 1e-4);
  EXPECT_NEAR(m.OffsetX, c.OffsetX, 1e-2);
  EXPECT_NEAR(m.OffsetY, c.OffsetY, 1e-2);
}

// The scale is the smaller of width / 297 and height / 210, and the rest is split evenly. For the
// preview, 1240 / 210 = 5.904762 makes the page 1753.714 wide, so 0.286 is left over and the
// offset is 0.1429.
INSTANTIATE_TEST_SUITE_P(Cases, FitPageTest,
                         ::testing::Values(TPageMapCase{"Preview", {0, 0, 1754, 1240}, 5.904762f, 0.1429f, 0},
                                           TPageMapCase{"Export", {0, 0, 3508, 2480}, 11.809524f, 0.2857f, 0},
                                           TPageMapCase{"Offset", {100, 50, 397, 260}, 1, 100, 50},
                                           TPageMapCase{"Tall", {0, 0, 297, 420}, 1, 0, 105}),
                         CaseName());

TEST(PageMap, MillimetresAndPoints) {
  // Scale 2 with offsets 10 and 20: x = 287 mm becomes 287 × 2 + 10 = 584, and y = 21 mm becomes
  // 21 × 2 + 20 = 62.
  const TPageMap m{2, 10, 20};
  ExpectRect(MMRect(m, 10, 10, 287, 21), {30, 40, 584, 62});
  EXPECT_DOUBLE_EQ(MMPoint(m, 1, 2).x(), 12);
  EXPECT_DOUBLE_EQ(MMPoint(m, 1, 2).y(), 24);
  // 72 points are an inch, so 25.4 mm × 2 = 50.8 pixels. A length takes the scale but no offset.
  EXPECT_NEAR(PtToPx(m, 72), 50.8, 1e-4);
  EXPECT_NEAR(PtToPx(m, 6), 4.2333, 1e-4);
}

}  // namespace
