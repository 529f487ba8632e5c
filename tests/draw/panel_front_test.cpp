// Device fronts: jacks in cable colours, used dots, the selected port, labels, kinds and ears.
#include "DrawTestUtil.h"

#include <QPicture>

namespace {

// Wide enough that each of the 24 ports in a row spans many pixels, so probes given as small
// fractions of a jack still land on the intended part.
const TRectF FrontR{0, 0, 2000, 200};

// The image is one pixel larger than the right and bottom edges of r, so lines drawn on those
// edges stay inside it. Pass -1 as selected for no selection.
QImage DrawFront(const TPatchPanel& panel, bool labels, int selected, const TRectF& r = FrontR) {
  QImage image = WhiteImage(int(r.Right) + 1, int(r.Bottom) + 1);
  QPainter p(&image);
  PrepareCanvas(p);
  DrawPanelFront(p, r, panel, labels, selected);
  return image;
}

// Finds the jack through the same layout functions the tests use for cells. Pass the labels flag
// and rectangle that DrawFront got: labels make the jacks smaller, so another flag yields a
// different place.
TRectF JackOf(const TPatchPanel& panel, int index, bool labels, const TRectF& r = FrontR) {
  const TPortGrid g = PortGridLayout(r, panel, labels);
  int row = 0, col = 0;
  panel.PortCell(index, row, col);
  return JackRect(g, PortCellRect(g, row, col));
}

// Color is the cable colour name as stored in the port; an empty string means that none is set.
struct TJackCase {
  const char* Name;
  TPanelKind Kind;
  QString Color;
  TArgb Expected;
};

class JackColourTest : public ::testing::TestWithParam<TJackCase> {};

TEST_P(JackColourTest, JackShowsTheCableColour) {
  const TJackCase& c = GetParam();
  TPatchPanel panel;
  panel.Kind = c.Kind;
  PortOf(panel, 5).SetColor(c.Color);
  const QImage image = DrawFront(panel, true, -1);
  const TRectF j = JackOf(panel, 5, true);
  // 6 % in from the left edge is on the coloured housing, beside the dark opening that
  // JackOpeningsByKind probes.
  EXPECT_TRUE(NearColor(PixelAt(image, j.Left + j.Width() * 0.06, j.CenterY()), c.Expected));
}

// A name that is not in the colour list gives the same result as no name, and the fallback depends
// on the kind: grey for copper, blue for fibre. Upper and lower case make no difference.
INSTANTIATE_TEST_SUITE_P(Colours, JackColourTest,
                         ::testing::Values(TJackCase{"CopperWithout", pkCopper, "", 0xFF9A9EA4},
                                           TJackCase{"CopperBlau", pkCopper, "Blau", 0xFF1E63D6},
                                           TJackCase{"CopperBlauAnyCase", pkCopper, "BLAU", 0xFF1E63D6},
                                           TJackCase{"CopperUnknownName", pkCopper, "Lila", 0xFF9A9EA4},
                                           TJackCase{"FibreWithout", pkFiber, "", 0xFF2F6FD6},
                                           TJackCase{"FibreRot", pkFiber, "Rot", 0xFFD62828},
                                           TJackCase{"SwitchGelb", pkSwitch, "Gelb", 0xFFF2D21B}),
                         CaseName());

TEST(PanelFront, JackOpeningsByKind) {
  for (TPanelKind kind : {pkCopper, pkFiber}) {
    TPatchPanel panel;
    panel.Kind = kind;
    const QImage image = DrawFront(panel, false, -1);
    const TRectF j = JackOf(panel, 0, false);
    // RJ45: one opening across the middle; fibre: two openings left and right of the centre line.
    const TArgb middle = PixelAt(image, j.CenterX(), j.Top + j.Height() * 0.4);
    if (kind == pkCopper) {
      EXPECT_TRUE(NearColor(middle, 0xFF0C0C0C));
    } else {
      // The centre line lies between the two fibre openings, so it shows the housing colour; the
      // left opening is found at 30 % of the width.
      EXPECT_TRUE(NearColor(middle, 0xFF2F6FD6));
      EXPECT_TRUE(NearColor(PixelAt(image, j.Left + j.Width() * 0.3, j.Top + j.Height() * 0.4), 0xFF101010));
    }
  }
}

TEST(PanelFront, UsedPortsGetAGreenDot) {
  TPatchPanel panel;
  PortOf(panel, 3).SetTarget("E.01-1");
  PortOf(panel, 7).SetRemote("SW1/7");
  const QImage image = DrawFront(panel, false, -1);
  // Port 3 has only a target and port 7 only a remote end, so either one is enough. Port 4 has
  // neither and must keep the plain jack colour at the same spot.
  for (int index : {3, 4, 7}) {
    const TRectF j = JackOf(panel, index, false);
    // The dot sits in the upper right corner and its offset from the top depends mostly on the
    // jack's width. For a jack of 60 x 80 pixels the probe is 7.2 left of the right edge and 1.6 +
    // 6 = 7.6 below the top.
    const double x = j.Right - j.Width() * 0.12, y = j.Top + j.Height() * 0.02 + j.Width() * 0.1;
    EXPECT_TRUE(NearColor(PixelAt(image, x, y), index == 4 ? 0xFF9A9EA4 : 0xFF3CD070)) << index;
  }
}

TEST(PanelFront, SelectedPortIsOutlinedInOrange) {
  TPatchPanel panel;
  const int selected = 9;
  const QImage image = DrawFront(panel, true, selected);
  const TPortGrid g = PortGridLayout(FrontR, panel, true);
  // Ports 7 and 11 are controls on both sides of the selected one. All three are in row 0, since
  // the default panel has its 24 ports in one row.
  for (int index : {7, 9, 11}) {
    const TRectF cell = PortCellRect(g, 0, index);
    const TRectF j = JackRect(g, cell);
    // One pixel inside the cell but left of the jack: the outline passes here when the port is
    // selected, and the bare body shows otherwise.
    EXPECT_TRUE(NearColor(PixelAt(image, cell.Left + 1, j.CenterY()), index == selected ? 0xFFFF9800 : 0xFF3A3D42))
        << index;
  }
}

TEST(PanelFront, SelectionOutsideThePortsOutlinesNothing) {
  TPatchPanel panel;
  const QImage none = DrawFront(panel, true, -1);
  // Valid indexes are 0 to 23, so 24 is the first one past the end. Whole images are compared, so
  // an outline anywhere would fail the test.
  EXPECT_EQ(DrawFront(panel, true, 24), none);
  EXPECT_EQ(DrawFront(panel, true, -7), none);
}

// Leaves out one pixel on each side, so that a dark border of the area does not count as text.
int DarkPixels(const QImage& image, const TRectF& r) {
  int n = 0;
  for (int y = int(r.Top) + 1; y < int(r.Bottom) - 1; ++y)
    for (int x = int(r.Left) + 1; x < int(r.Right) - 1; ++x) n += qGray(image.pixel(x, y)) < 128;
  return n;
}

TEST(PanelFront, LabelStripShowsCaptionOrElseTarget) {
  TPatchPanel panel;
  PortOf(panel, 0).SetTarget("E.01-1");
  PortOf(panel, 2).SetCaption("E.02-1");
  PortOf(panel, 2).SetTarget("ignored");
  const QImage image = DrawFront(panel, true, -1);
  const TPortGrid g = PortGridLayout(FrontR, panel, true);
  for (int index : {0, 1, 2}) {
    const TRectF cell = PortCellRect(g, 0, index);
    const TRectF j = JackRect(g, cell);
    // The strip is rebuilt from the drawing's proportions: it starts 3 % of the cell height below
    // the jack, is inset 4 % of the cell width on both sides and is LabH high.
    const float top = j.Bottom + g.CellH * 0.03f;
    const TRectF strip{cell.Left + g.CellW * 0.04f, top, cell.Right - g.CellW * 0.04f, top + g.LabH};
    EXPECT_TRUE(NearColor(PixelAt(image, strip.Left + 1.5, strip.Top + 1.5), 0xFFF8F8F0)) << index;
    // Port 1 has neither caption nor target; its strip is drawn but must stay empty.
    EXPECT_EQ(DarkPixels(image, strip) > 0, index != 1) << index;
  }
  // Without labels the same place shows the body.
  const QImage plain = DrawFront(panel, false, -1);
  // Uses the grid with labels on purpose, because it has the strip's height and marks where the
  // strip would have been.
  const TRectF cell = PortCellRect(g, 0, 0);
  EXPECT_TRUE(NearColor(PixelAt(plain, cell.Left + g.CellW * 0.1, cell.Bottom - g.LabH * 0.5), 0xFF3A3D42));
}

// NumShare and LabShare are parts of the cell height, for the number line and the label strip.
struct TGridCase {
  const char* Name;
  bool Labels;
  float NumShare, LabShare;
};

class PortGridTest : public ::testing::TestWithParam<TGridCase> {};

TEST_P(PortGridTest, LabelsTakeRoomFromTheJacks) {
  TPatchPanel panel;
  const TRectF flat{0, 0, 1000, 60};
  const TPortGrid g = PortGridLayout(flat, panel, GetParam().Labels);
  EXPECT_NEAR(g.NumH, g.CellH * GetParam().NumShare, 1e-3);
  EXPECT_NEAR(g.LabH, g.CellH * GetParam().LabShare, 1e-3);
  // The last 6 % of the cell height is spacing. With labels the jack gets 1 - 0.18 - 0.3 - 0.06 =
  // 0.46 of the height, without them 1 - 0.22 - 0.06 = 0.72.
  const float expectedJack = g.CellH * (1 - GetParam().NumShare - GetParam().LabShare - 0.06f);
  // Jack height is also limited to 95 % of the cell width, so tall, narrow cells do not stretch
  // the jacks.
  EXPECT_NEAR(g.JackH, std::min(expectedJack, g.CellW * 0.95f), 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Cases, PortGridTest,
                         ::testing::Values(TGridCase{"WithLabels", true, 0.18f, 0.3f},
                                           TGridCase{"WithoutLabels", false, 0.22f, 0}),
                         CaseName());

TEST(PortGrid, GroupsOfSixAreSeparatedByAGap) {
  TPatchPanel panel;  // 24 ports in one row: four groups
  const TPortGrid g = PortGridLayout(FrontR, panel, true);
  EXPECT_NEAR(g.Gap, g.Body.Width() * 0.012, 1e-3);
  for (int col = 1; col < 24; ++col) {
    // Gaps come before columns 6, 12 and 18, three in all; other neighbours touch.
    const float expectedGap = col % 6 == 0 ? g.Gap : 0;
    EXPECT_NEAR(PortCellRect(g, 0, col).Left - PortCellRect(g, 0, col - 1).Right, expectedGap, 1e-3) << col;
  }
  // Cells and gaps together must fill the body exactly up to its padding. The tolerance is wider
  // here because float rounding adds up over 24 cells.
  EXPECT_NEAR(PortCellRect(g, 0, 23).Right, g.Body.Right - g.Pad, 1e-2);
}

struct TKindCase {
  const char* Name;
  TPanelKind Kind;
  int Ports;
  TArgb AtChannel;  // colour in the middle of the body at 20 % of its width
};

class DrawnKindTest : public ::testing::TestWithParam<TKindCase> {};

TEST_P(DrawnKindTest, BodyOfTheKind) {
  const TKindCase& c = GetParam();
  TPatchPanel panel;
  panel.Kind = c.Kind;
  panel.SetPortCount(c.Ports);
  panel.Name = "X";
  const QImage image = DrawFront(panel, false, -1);
  const TPortGrid g = PortGridLayout(FrontR, panel, false);
  // The rings of a cable manager sit at 10, 30, 50, 70 and 90 % of this inner width, so 20 % falls
  // midway between two rings and shows the channel behind them.
  const double x = g.Body.Left + g.Pad + (g.Body.Width() - 2 * g.Pad) * 0.2;
  EXPECT_TRUE(NearColor(PixelAt(image, x, g.Body.CenterY()), c.AtChannel));
}

// The cable manager gives the same colour with 0 and with 24 ports: a stored port count must not
// put jacks on a kind without ports.
INSTANTIATE_TEST_SUITE_P(Kinds, DrawnKindTest,
                         ::testing::Values(TKindCase{"CableManagerChannel", pkCableMgmt, 0, 0xFF151515},
                                           TKindCase{"CableManagerWithPorts", pkCableMgmt, 24, 0xFF151515},
                                           TKindCase{"SwitchWithoutPorts", pkSwitch, 0, 0xFF24527A},
                                           TKindCase{"Blank", pkBlank, 0, 0xFF454545},
                                           TKindCase{"OtherWithPorts", pkOther, 12, 0xFF6B6B6B}),
                         CaseName());

TEST(PanelFront, CableManagerHasFiveRings) {
  TPatchPanel panel;
  panel.Kind = pkCableMgmt;
  const QImage image = DrawFront(panel, false, -1);
  const TPortGrid g = PortGridLayout(FrontR, panel, false);
  for (int i = 0; i < 5; ++i) {
    const double x = g.Body.Left + g.Pad + (g.Body.Width() - 2 * g.Pad) * (i + 0.5) / 5;
    EXPECT_TRUE(NearColor(PixelAt(image, x, g.Body.CenterY()), 0xFF707070)) << i;
  }
}

// Holes is the count expected on one ear, not on both.
struct THoleCase {
  const char* Name;
  int HeightHE;
  int Holes;
};

class EarHolesTest : public ::testing::TestWithParam<THoleCase> {};

TEST_P(EarHolesTest, TwoHolesPerUnitOnEachEar) {
  TPatchPanel panel;
  panel.Kind = pkBlank;
  panel.HeightHE = GetParam().HeightHE;
  // The rectangle is the same for all heights, so the number of holes can follow only from
  // HeightHE and not from the drawn size.
  const TRectF r{0, 0, 1000, 300};
  const QImage image = DrawFront(panel, false, -1, r);
  const float ear = EarWidth(rw19, r.Width());
  // Scans straight down the middle of the left and then the right ear, where the holes are.
  for (double x : {ear / 2.0, r.Right - ear / 2.0}) {
    int holes = 0;
    bool inHole = false;
    for (int y = 0; y < int(r.Bottom); ++y) {
      const bool dark = NearColor(image.pixel(int(x), y), 0xFF202020, 20);
      // Counts where a dark run begins, so a hole many pixels high adds one: light, dark, dark,
      // light, dark gives 2.
      holes += dark && !inHole;
      inHole = dark;
    }
    EXPECT_EQ(holes, GetParam().Holes) << x;
  }
}

INSTANTIATE_TEST_SUITE_P(Heights, EarHolesTest,
                         ::testing::Values(THoleCase{"OneUnit", 1, 2}, THoleCase{"TwoUnits", 2, 4},
                                           THoleCase{"ThreeUnits", 3, 6}),
                         CaseName());

struct TTinyCase {
  const char* Name;
  TRectF R;
};

class TinyFrontTest : public ::testing::TestWithParam<TTinyCase> {};

TEST_P(TinyFrontTest, DrawsNothing) {
  TPatchPanel panel;
  // A recorded picture has some bytes even when nothing is painted, so the reference is a picture
  // with an opened and closed painter, not size 0.
  QPicture empty, picture;
  { QPainter p(&empty); }
  {
    QPainter p(&picture);
    // Labels and a selected port are switched on, so that any part still drawn would add to the
    // recording.
    DrawPanelFront(p, GetParam().R, panel, true, 0);
  }
  EXPECT_EQ(picture.size(), empty.size());
}

// Narrow and Low each fall short in one direction while the other is 100, which shows that either
// one alone stops the drawing.
INSTANTIATE_TEST_SUITE_P(Rects, TinyFrontTest,
                         ::testing::Values(TTinyCase{"Narrow", {0, 0, 9.9f, 100}}, TTinyCase{"Low", {0, 0, 100, 5.9f}},
                                           TTinyCase{"Empty", {5, 5, 5, 5}}),
                         CaseName());

// A device type with a magenta front image in the process-wide library for one test.
class ImageFrontTest : public ::testing::TestWithParam<bool> {
 protected:
  // The library takes ownership of the type, so the test keeps just the pointer that Add returns.
  // Magenta appears nowhere in a drawn front, so finding it proves that the image was used.
  void SetUp() override {
    auto type = std::make_unique<TDeviceType>();
    type->SetImage(EncodedImage(120, 12, 0xFFFF00FF), ".png");
    type->ImageWithEars = GetParam();
    FType = TypeLibrary().Add(std::move(type));
  }
  // The library outlives the test, so the type has to be taken out again or later tests would find
  // it there.
  void TearDown() override { TypeLibrary().Remove(FType); }
  // Not owned; to be used only between SetUp and TearDown.
  TDeviceType* FType = nullptr;
};

TEST_P(ImageFrontTest, ImageWithOrWithoutDrawnEars) {
  TPatchPanel panel;
  panel.TypeId = FType->Id;
  const QImage image = DrawFront(panel, true, 0);
  const TRectF d = ImageFrontRect(FrontR, panel);
  EXPECT_EQ(d.Left, FrontR.Left);
  // The area follows the proportions of the device and not the 120 x 12 picture. At a width of
  // 2000 it is about 181 high, which fits into 200, so the full width is used.
  EXPECT_NEAR(d.Width() / d.Height(), 482.6 / 43.65, 1e-3);
  const float ear = EarWidth(rw19, d.Width());
  // 15 % across the ear stays clear of the mounting holes in its middle.
  const TArgb atEar = PixelAt(image, d.Left + ear * 0.15, d.CenterY());
  EXPECT_TRUE(NearColor(atEar, GetParam() ? 0xFFFF00FF : 0xFF8C9096));
  // One and a half ear widths from the left is past the ear, so the image must show here in both
  // cases.
  EXPECT_TRUE(NearColor(PixelAt(image, d.Left + ear * 1.5, d.CenterY()), 0xFFFF00FF));
  // No ports, numbers or selection are drawn over an image front.
  const TRectF j = JackOf(panel, 0, true);
  // DrawFront was called with labels on and port 0 selected, so this is where a jack would cover
  // the image.
  EXPECT_TRUE(NearColor(PixelAt(image, j.CenterX(), j.CenterY()), 0xFFFF00FF));
}

INSTANTIATE_TEST_SUITE_P(Ears, ImageFrontTest, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& info) {
  return std::string(info.param ? "EarsInImage" : "EarsDrawn");
});

}  // namespace
