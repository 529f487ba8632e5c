// The rack elevation in pixels: conflicts, plain blocks and detailed fronts, captions.
#include "DrawTestUtil.h"

#include <QPicture>

namespace {

// Paints racks into a white image and checks single pixels of the result, and also checks the
// caption text of a device. The drawing tests compute the layout a second time to learn where a
// device lies, then read the colour at that spot. The probes fit only while the drawing and the
// second layout get the same rectangle, rack and print flag. Colours are compared through
// NearColor, never as whole pictures.
QImage DrawRackImage(const TRack& rack, const TRectF& r, bool printMode) {
  QImage image = WhiteImage(int(r.Right) + 2, int(r.Bottom) + 2);
  QPainter p(&image);
  PrepareCanvas(p);
  DrawRack(p, r, rack, printMode);
  return image;
}

TEST(DrawRack, OverlappingDevicesAreOutlinedInRed) {
  TTestTree tree;
  tree.Rack->HeightHE = 10;
  TPatchPanel* a = tree.AddPanel(pkCopper, 5, 2, 24);  // units 5-6
  TPatchPanel* b = tree.AddPanel(pkSwitch, 6, 1, 24);  // unit 6: overlaps a
  TPatchPanel* c = tree.AddPanel(pkCopper, 2, 1, 24);  // alone
  TPatchPanel* d = tree.AddPanel(pkBlank, 10, 2, 0);   // reaches above the top unit
  const TRectF r{0, 0, 400, 440};
  const QImage image = DrawRackImage(*tree.Rack, r, false);
  const TRackLayout l = RackLayout(r, *tree.Rack, false);
  const auto leftEdgeAtUnit = [&](const TPatchPanel* p, double unit) {
    // Units count from 1 at the bottom, so unit - 0.5 is the middle of a unit: unit 5 is probed
    // 4.5 units above the frame's lower edge.
    return PixelAt(image, RackDeviceBlock(l, *tree.Rack, *p).Left, l.Frame.Bottom - (unit - 0.5) * l.U);
  };
  EXPECT_TRUE(NearColor(leftEdgeAtUnit(a, 5), 0xFFFF2020));
  EXPECT_TRUE(NearColor(leftEdgeAtUnit(b, 6), 0xFFFF2020));
  EXPECT_TRUE(NearColor(leftEdgeAtUnit(d, 10), 0xFFFF2020));
  EXPECT_FALSE(NearColor(leftEdgeAtUnit(c, 2), 0xFFFF2020, 60));
  // The part above the rack is clipped: the cabinet's top edge shows no device.
  EXPECT_TRUE(NearColor(PixelAt(image, l.Frame.CenterX(), l.Frame.Top - l.U * 0.25), 0xFF2A2C30));
}

struct TDetailCase {
  const char* Name;
  int HeightHE;
  bool PrintMode;
  bool Detailed;
};

class RackDetailTest : public ::testing::TestWithParam<TDetailCase> {};

// 42 units in a 400 × 800 box: U ≈ 17.9, so one unit is below 26 pixels and two are above.
TEST_P(RackDetailTest, FrontOrPlainBlock) {
  const TDetailCase& c = GetParam();
  TTestTree tree;
  TPatchPanel* p = tree.AddPanel(pkCopper, 20, c.HeightHE, 24);
  const TRectF r{0, 0, 400, 800};
  const QImage image = DrawRackImage(*tree.Rack, r, c.PrintMode);
  const TRackLayout l = RackLayout(r, *tree.Rack, c.PrintMode);
  const TRectF inner = RackDeviceBlock(l, *tree.Rack, *p).Inflated(-0.5f);
  const float ear = EarWidth(rw19, inner.Width());
  // A point 15 % into the ear at mid-height tells the two looks apart: the detailed front is the
  // lighter grey there, the plain block the darker one.
  const TArgb atEar = PixelAt(image, inner.Left + ear * 0.15, inner.CenterY());
  EXPECT_TRUE(NearColor(atEar, c.Detailed ? 0xFF8C9096 : 0xFF3A3D42));
}

INSTANTIATE_TEST_SUITE_P(Cases, RackDetailTest,
                         ::testing::Values(TDetailCase{"OneUnitOnScreen", 1, false, false},
                                           TDetailCase{"TwoUnitsOnScreen", 2, false, true},
                                           TDetailCase{"TwoUnitsOnPaper", 2, true, false}),
                         CaseName());

TEST(DrawRack, ImageFrontsShowAlsoOnPaper) {
  TTestTree tree;
  auto type = std::make_unique<TDeviceType>();
  type->SetImage(EncodedImage(100, 10, 0xFF00C0C0), ".png");
  TDeviceType* t = TypeLibrary().Add(std::move(type));
  // One unit on paper would be a plain block both for its height and for the print mode, so the
  // image's colour can only show if images are exempt from both rules.
  TPatchPanel* p = tree.AddPanel(pkCopper, 20, 1, 24);
  p->TypeId = t->Id;
  const TRectF r{0, 0, 400, 800};
  const QImage image = DrawRackImage(*tree.Rack, r, true);
  const TRackLayout l = RackLayout(r, *tree.Rack, true);
  const TRectF inner = RackDeviceBlock(l, *tree.Rack, *p).Inflated(-0.5f);
  const TRectF d = ImageFrontRect(inner, *p);
  EXPECT_TRUE(NearColor(PixelAt(image, d.Left + d.Width() * 0.75, d.CenterY()), 0xFF00C0C0));
  // The library is shared beyond this test, so the type must go again. The check above is an
  // EXPECT, which does not return on failure, so this line is still reached.
  TypeLibrary().Remove(t);
}

TEST(DrawRack, ARackWithoutUnitsDrawsOnlyTheCabinet) {
  TRack rack;
  rack.HeightHE = 0;
  auto panel = CreateNode(ntPanel);
  rack.AddChild(std::move(panel));
  const QImage image = DrawRackImage(rack, {0, 0, 300, 300}, false);
  // With no units there is no unit to hit, so even the middle of the rack gives 0.
  EXPECT_EQ(RackHEAt({0, 0, 300, 300}, rack, QPointF(150, 150)), 0);
  EXPECT_FALSE(NearColor(PixelAt(image, 150, 150), 0xFFFFFFFF));  // the cabinet body
}

struct TCaptionCase {
  const char* Name;
  TPanelKind Kind;
  int Ports, Used;
  QString Expected;
};

class RackCaptionTest : public ::testing::TestWithParam<TCaptionCase> {};

TEST_P(RackCaptionTest, NameAndPortCount) {
  const TCaptionCase& c = GetParam();
  TPatchPanel panel;
  panel.Name = "Patchfeld A";
  panel.Kind = c.Kind;
  panel.SetPortCount(c.Ports);
  // PortOf counts from 0 here, so 12 used ports are the indexes 0 to 11. A cable manager shows no
  // count even though it is given 24 ports.
  for (int i = 0; i < c.Used; ++i) PortOf(panel, i).SetTarget("x");
  EXPECT_EQ(RackDeviceCaption(panel), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, RackCaptionTest,
                         ::testing::Values(TCaptionCase{"WithPorts", pkCopper, 24, 12, "Patchfeld A  (12/24)"},
                                           TCaptionCase{"NoPorts", pkCopper, 0, 0, "Patchfeld A"},
                                           TCaptionCase{"CableManager", pkCableMgmt, 24, 0, "Patchfeld A"}),
                         CaseName());

}  // namespace
