// Geometry of the plan editor's box: image rectangle, fitting, zooming about the mouse and the
// mapping between box points and positions on the image.
#include "uDraw.h"

#include "CaseName.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Checks the pure geometry of the plan view with worked numbers, without painting. A view is a
// zoom and the pan corner of the image in the box; PlanImageRect turns it into a rectangle,
// FitPlan and ZoomPlanAt return a changed view, and PlanFraction and PlanBoxPoint convert between
// box points and shares of that rectangle. The cases cover ordinary values as well as missing
// images, empty rectangles and limits. This helper compares four edges at float precision.
void ExpectRect(const TRectF& r, float left, float top, float right, float bottom) {
  EXPECT_FLOAT_EQ(r.Left, left);
  EXPECT_FLOAT_EQ(r.Top, top);
  EXPECT_FLOAT_EQ(r.Right, right);
  EXPECT_FLOAT_EQ(r.Bottom, bottom);
}

TEST(PlanImageRectTest, ScalesFromThePanCorner) {
  // Size times zoom, counted from the pan corner: 1000 x 500 at 0.5 is 500 x 250, so the right
  // edge is 10 + 500 and the bottom edge 20 + 250.
  ExpectRect(PlanImageRect({0.5f, 10, 20}, 1000, 500), 10, 20, 510, 270);
  // A negative pan is kept, so the image may start outside the box.
  ExpectRect(PlanImageRect({2, -30, -40}, 100, 50), -30, -40, 170, 60);
}

TEST(PlanImageRectTest, EmptyWithoutImage) {
  ExpectRect(PlanImageRect({3, 10, 20}, 0, 0), 0, 0, 0, 0);
  // One missing dimension is enough; the result is the zero rectangle, not an empty one at the pan
  // corner.
  ExpectRect(PlanImageRect({3, 10, 20}, 100, 0), 0, 0, 0, 0);
}

struct FitCase {
  const char* Name;
  float BoxW, BoxH;
  int ImageW, ImageH;
  TPlanView Expected;
};

class FitPlanTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitPlanTest, FitsInsideTheMargin) {
  const FitCase& c = GetParam();
  // Unlike the result of any fit expected below, so a view left unchanged can be told from a
  // computed one.
  const TPlanView start{7, 3, 4};
  // The smaller of the two ratios decides and the image is centred. For the square image the box
  // leaves 1000 x 500, so the zoom is min(1, 0.5) = 0.5, the drawn width 500 and PanX (1024 - 500)
  // / 2 = 262.
  const TPlanView v = FitPlan(start, c.BoxW, c.BoxH, c.ImageW, c.ImageH);
  EXPECT_FLOAT_EQ(v.Zoom, c.Expected.Zoom);
  EXPECT_FLOAT_EQ(v.PanX, c.Expected.PanX);
  EXPECT_FLOAT_EQ(v.PanY, c.Expected.PanY);
}

// The box less 12 on every side; a box under 20 wide or no image leaves the view as it was.
INSTANTIATE_TEST_SUITE_P(Boxes, FitPlanTest,
                         ::testing::Values(FitCase{"WideImageFillsWidth", 1024, 524, 2000, 1000, {0.5f, 12, 12}},
                                           FitCase{"SquareImageCentredAcross", 1024, 524, 1000, 1000, {0.5f, 262, 12}},
                                           FitCase{"TallImageCentredAcross", 324, 824, 100, 400, {2, 62, 12}},
                                           FitCase{"SmallImageEnlarged", 424, 224, 20, 10, {20, 12, 12}},
                                           FitCase{"BoxTooNarrow", 19, 500, 100, 100, {7, 3, 4}},
                                           FitCase{"NoImage", 500, 500, 0, 0, {7, 3, 4}}),
                         CaseName());

struct ZoomCase {
  const char* Name;
  float Zoom;
  float Delta;
  float Expected;
};

class ZoomPlanTest : public ::testing::TestWithParam<ZoomCase> {};

TEST_P(ZoomPlanTest, KeepsTheImagePointUnderTheMouse) {
  const ZoomCase& c = GetParam();
  const TPlanView start{c.Zoom, 37, -12};
  const QPointF mouse(300, 200);
  // A notch is a delta of 120 and multiplies the zoom by 1.15; parts of a notch are powers, so 60
  // gives the square root of 1.15.
  const TPlanView v = ZoomPlanAt(start, c.Delta, mouse);
  EXPECT_NEAR(v.Zoom, c.Expected, 1e-4 * c.Expected);
  // The image pixel under the mouse before the zoom is still under it.
  const double imageX = (mouse.x() - start.PanX) / start.Zoom, imageY = (mouse.y() - start.PanY) / start.Zoom;
  // For one notch in from 0.5, the mouse is over image x (300 - 37) / 0.5 = 526, and at zoom 0.575
  // PanX must become 300 - 526 * 0.575 = -2.45. This also holds in the limited cases, so the pan
  // has to follow from the limited zoom, not the requested one.
  EXPECT_NEAR(v.PanX + imageX * v.Zoom, mouse.x(), 0.01);
  EXPECT_NEAR(v.PanY + imageY * v.Zoom, mouse.y(), 0.01);
}

INSTANTIATE_TEST_SUITE_P(Notches, ZoomPlanTest,
                         ::testing::Values(ZoomCase{"OneNotchOut", 0.5f, -120, 0.5f / 1.15f},
                                           ZoomCase{"OneNotchIn", 0.5f, 120, 0.575f},
                                           ZoomCase{"HalfNotch", 1, 60, static_cast<float>(std::sqrt(1.15))},
                                           ZoomCase{"ThreeNotchesIn", 1, 360, 1.15f * 1.15f * 1.15f},
                                           ZoomCase{"NoTurn", 2, 0, 2},
                                           ZoomCase{"LimitedAtTheSmallest", 0.021f, -120, PlanZoomMin},
                                           ZoomCase{"LimitedAtTheLargest", 19, 1200, PlanZoomMax},
                                           ZoomCase{"AtTheLimitStays", PlanZoomMin, -120, PlanZoomMin}),
                         CaseName());

// A plain TEST may share the suite name, because parameterized suites carry their instantiation's
// prefix. A hundred notches are a factor of more than a million, enough to run into either limit
// and stay there.
TEST(ZoomPlanTest, ManyNotchesNeverPassTheLimits) {
  TPlanView v{0.5f, 0, 0};
  for (int i = 0; i < 100; ++i) v = ZoomPlanAt(v, -120, {100, 100});
  EXPECT_FLOAT_EQ(v.Zoom, PlanZoomMin);
  for (int i = 0; i < 100; ++i) v = ZoomPlanAt(v, 120, {100, 100});
  EXPECT_FLOAT_EQ(v.Zoom, PlanZoomMax);
}

struct FractionCase {
  const char* Name;
  QPointF Point;
  float X, Y;
};

class PlanFractionTest : public ::testing::TestWithParam<FractionCase> {};

// The image rectangle (100, 50) – (500, 250).
TEST_P(PlanFractionTest, LimitedToTheImage) {
  const FractionCase& c = GetParam();
  // Each axis is limited by itself: the point (900, 100) gives 800 / 400 = 2, cut to 1, across and
  // 50 / 200 = 0.25 down.
  const QPointF f = PlanFraction({100, 50, 500, 250}, c.Point);
  EXPECT_FLOAT_EQ(f.x(), c.X);
  EXPECT_FLOAT_EQ(f.y(), c.Y);
}

INSTANTIATE_TEST_SUITE_P(Points, PlanFractionTest,
                         ::testing::Values(FractionCase{"TopLeft", {100, 50}, 0, 0},
                                           FractionCase{"Centre", {300, 150}, 0.5f, 0.5f},
                                           FractionCase{"BottomRight", {500, 250}, 1, 1},
                                           FractionCase{"BeyondRightEdge", {900, 100}, 1, 0.25f},
                                           FractionCase{"AboveAndLeft", {-40, -10}, 0, 0},
                                           FractionCase{"BelowInside", {200, 400}, 0.25f, 1}),
                         CaseName());

// Without width and height there is nothing to divide by, so the result is a fixed (0, 0).
TEST(PlanFractionTest, EmptyRectangleGivesTheCorner) {
  const QPointF f = PlanFraction({}, {10, 10});
  EXPECT_EQ(f, QPointF(0, 0));
}

// The round trip works for shares from 0 to 1, since PlanFraction cuts off what lies outside. The
// uneven zoom and pan give edges that are not whole pixels.
TEST(PlanFractionTest, BoxPointIsItsInverse) {
  const TRectF r = PlanImageRect({0.37f, 15.5f, -8.25f}, 1234, 987);
  for (const QPointF fraction : {QPointF(0.1, 0.9), QPointF(0.5, 0.5), QPointF(1, 0), QPointF(0.33, 0.67)}) {
    const QPointF box = PlanBoxPoint(r, static_cast<float>(fraction.x()), static_cast<float>(fraction.y()));
    const QPointF back = PlanFraction(r, box);
    EXPECT_NEAR(back.x(), fraction.x(), 1e-5);
    EXPECT_NEAR(back.y(), fraction.y(), 1e-5);
  }
}

}  // namespace
