// Geometry of the main window's panel view: the height of the front box and where the front is
// drawn inside it.
#include "uDraw.h"

#include "CaseName.h"

#include <gtest/gtest.h>

namespace {
struct FrontHeightCase {
  const char* Name;
  TPanelKind Kind;
  int Ports, HeightHE;
  int Expected;
};

class FrontHeightTest : public ::testing::TestWithParam<FrontHeightCase> {};

TEST_P(FrontHeightTest, ByPortRowsOrHeightUnits) {
  const FrontHeightCase& c = GetParam();
  TPatchPanel p;
  p.Kind = c.Kind;
  p.HeightHE = c.HeightHE;
  p.SetPortCount(c.Ports);
  EXPECT_EQ(PanelViewFrontHeight(p, 1000), c.Expected);
}

// A 24-port panel has one row of ports, a 48-port switch two, a 96-port device four (capped).
INSTANTIATE_TEST_SUITE_P(Devices, FrontHeightTest,
                         ::testing::Values(FrontHeightCase{"OneRowAtLeast110", pkCopper, 24, 1, 125},
                                           FrontHeightCase{"NoPortsOneUnit", pkBlank, 0, 1, 80},
                                           FrontHeightCase{"NoPortsThreeUnits", pkCableMgmt, 0, 3, 160},
                                           FrontHeightCase{"NinetySixPortsCapped", pkCopper, 96, 4, 400}),
                         CaseName());

struct FrontRectCase {
  const char* Name;
  TRackWidth Width;
  float BoxWidth;
  float DrawnWidth;
};

class FrontRectTest : public ::testing::TestWithParam<FrontRectCase> {};

TEST_P(FrontRectTest, InsetAndTenInchWidth) {
  const FrontRectCase& c = GetParam();
  TPatchPanel p;
  p.Width = c.Width;
  const TRectF r = PanelViewFrontRect(p, c.BoxWidth, 200);
  EXPECT_FLOAT_EQ(r.Left, 8);
  EXPECT_FLOAT_EQ(r.Top, 8);
  EXPECT_FLOAT_EQ(r.Bottom, 192);
  EXPECT_FLOAT_EQ(r.Width(), c.DrawnWidth);
}

INSTANTIATE_TEST_SUITE_P(Widths, FrontRectTest,
                         ::testing::Values(FrontRectCase{"NineteenInchFull", rw19, 1016, 1000},
                                           FrontRectCase{"TenInchSixtyPercent", rw10, 1016, 600},
                                           FrontRectCase{"TenInchAtLeast520", rw10, 716, 520},
                                           FrontRectCase{"TenInchNeverWiderThanTheBox", rw10, 516, 500}),
                         CaseName());
}  // namespace
