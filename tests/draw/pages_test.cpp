// The printed pages: common frame, what the information boxes and lists say, and key pixels.
#include "DrawTestUtil.h"

namespace {

// 1754 / 297 and 1240 / 210 are both about 5.9, so the page keeps A4 landscape proportions at
// roughly 5.9 pixels per millimetre.
const TRectF PreviewR{0, 0, 1754, 1240};

enum TPageCase { kRackPage, kPanelPage, kPanelSheet2, kFloorPage, kFloorWithoutPlan };

// GoogleTest builds the test names from these strings, so they must be unique and hold only
// letters, digits or underscores. The empty string at the end is reached just for a value outside
// the enum.
std::string PageCaseName(const ::testing::TestParamInfo<TPageCase>& info) {
  switch (info.param) {
    case kRackPage: return "Rack";
    case kPanelPage: return "Panel";
    case kPanelSheet2: return "PanelSheet2";
    case kFloorPage: return "Floor";
    case kFloorWithoutPlan: return "FloorWithoutPlan";
  }
  return {};
}

// Adds its own switch to the tree in every case, even for the floor pages, so a test that counts
// devices or ports afterwards has to include it. Devices and outlets the test needs must be in the
// tree before this call.
QImage DrawTestPage(TTestTree& tree, TPageCase page) {
  QImage image = WhiteImage(int(PreviewR.Right), int(PreviewR.Bottom));
  image.fill(0xFF000000);  // pages paint their own white background
  // 96 ports are needed for kPanelSheet2: the first sheet takes 48 of them, so sheet index 1 still
  // has ports 49 to 96 to show.
  TPatchPanel* panel = tree.AddPanel(pkSwitch, 30, 2, 96, "SW-Core-01");
  QPainter p(&image);
  switch (page) {
    case kRackPage: DrawRackPage(p, PreviewR, *tree.Rack, "Seite 1 / 3"); break;
    case kPanelPage: DrawPanelPage(p, PreviewR, *panel, 0, "Seite 2 / 3"); break;
    case kPanelSheet2: DrawPanelPage(p, PreviewR, *panel, 1, "Seite 3 / 3"); break;
    case kFloorPage:
      // OutletsSitOnTheFittedPlan repeats the size 160 x 100 and the grey 0xFFE0E0E0; change them
      // together.
      tree.Floor->SetPlan(EncodedImage(160, 100, 0xFFE0E0E0), ".png");
      DrawFloorPage(p, PreviewR, *tree.Floor, "Seite 1 / 1");
      break;
    case kFloorWithoutPlan: DrawFloorPage(p, PreviewR, *tree.Floor, "Seite 1 / 1"); break;
  }
  return image;
}

class PageFrameTest : public ::testing::TestWithParam<TPageCase> {};

TEST_P(PageFrameTest, DarkBlueTitleBarOnWhitePaper) {
  TTestTree tree;
  const QImage image = DrawTestPage(tree, GetParam());
  const TPageMap map = FitPage(PreviewR);
  // Inside the bar, clear of the texts: left of the title and right of the date.
  EXPECT_TRUE(NearColor(PixelAt(image, MMPoint(map, 11.5f, 15.5f)), 0xFF1F3B5C));
  // Together with the probes at 9.5 and 21.5 mm, these heights of 10.5 and 20.5 mm pin the bar's
  // edges to within a millimetre.
  EXPECT_TRUE(NearColor(PixelAt(image, MMPoint(map, 286, 10.5f)), 0xFF1F3B5C));
  EXPECT_TRUE(NearColor(PixelAt(image, MMPoint(map, 286, 20.5f)), 0xFF1F3B5C));
  // Just outside the bar, and the page corners: white.
  EXPECT_TRUE(NearColor(PixelAt(image, MMPoint(map, 9.5f, 15.5f)), 0xFFFFFFFF));
  EXPECT_TRUE(NearColor(PixelAt(image, MMPoint(map, 150, 21.5f)), 0xFFFFFFFF));
  EXPECT_TRUE(NearColor(PixelAt(image, 1, 1), 0xFFFFFFFF));
  EXPECT_TRUE(NearColor(PixelAt(image, 1752, 1238), 0xFFFFFFFF));
  // Information box background and the footer line.
  EXPECT_TRUE(NearColor(PixelAt(image, MMPoint(map, 10.7f, 34.5f)), 0xFFF3F6FA));
  // The line is thin and may blend with the white paper, hence the tolerance of 40.
  EXPECT_TRUE(NearColor(PixelAt(image, MMPoint(map, 150, 201)), 0xFF909090, 40));
}

INSTANTIATE_TEST_SUITE_P(Pages, PageFrameTest,
                         ::testing::Values(kRackPage, kPanelPage, kPanelSheet2, kFloorPage, kFloorWithoutPlan),
                         PageCaseName);

TEST(FloorPage, WithoutPlanShowsAGreyFrame) {
  TTestTree tree;
  const QImage image = DrawTestPage(tree, kFloorWithoutPlan);
  const TPageMap map = FitPage(PreviewR);
  // 10 and 287 mm are the left and right edges of the plan area, so the probes hit the frame line
  // itself, away from its corners.
  EXPECT_TRUE(NearColor(PixelAt(image, MMPoint(map, 10, 100)), 0xFFB0B0B0, 12));
  EXPECT_TRUE(NearColor(PixelAt(image, MMPoint(map, 287, 100)), 0xFFB0B0B0, 12));
}

TEST(FloorPage, OutletsSitOnTheFittedPlan) {
  TTestTree tree;
  TPatchPanel* panel = tree.AddPanel(pkCopper, 42, 1, 24, "PP");
  TPort& red = PortOf(*panel, 0);
  red.SetPlanFloor(tree.Floor->Id);
  red.PlanX = 0.25f;
  red.PlanY = 0.5f;
  red.SetColor("Rot");
  const QImage image = DrawTestPage(tree, kFloorPage);
  const TPageMap map = FitPage(PreviewR);
  // The area is 277 x 160 mm and the plan 160 x 100, so height is the limit and the plan becomes
  // 256 x 160 mm. PlanX and PlanY are fractions of this fitted rectangle, not of the whole area:
  // 0.25 and 0.5 lie 64 mm and 80 mm from its top left corner.
  const TRectF fitted = FitRect(MMRect(map, 10, 38, 287, 198), 160, 100);
  EXPECT_TRUE(NearColor(PixelAt(image, OutletCentre(fitted, red)), 0xFFD62828));
  EXPECT_TRUE(NearColor(PixelAt(image, fitted.Left + 5, fitted.Top + 5), 0xFFE0E0E0));
  // Just the red port was placed on this floor; the switch added by DrawTestPage got no plan
  // position and must not raise the count.
  EXPECT_EQ(FloorPageInfo(*tree.Floor).Values[4], "1");
}

// Red pixels in the first column of the rack page's device list, row k.
int RedInListRow(const QImage& image, const TPageMap& map, int k, float rowH) {
  // The header takes the first row below 39 mm, so data row k starts one row further down. With
  // rows of 4.6 mm, row 0 covers 43.6 to 48.2 mm.
  const TRectF cell = MMRect(map, 120, 39 + rowH * (k + 1), 138, 39 + rowH * (k + 2));
  int n = 0;
  for (int y = int(cell.Top); y < int(cell.Bottom); ++y)
    for (int x = int(cell.Left); x < int(cell.Right); ++x) {
      const QColor c = QColor::fromRgb(image.pixel(x, y));
      // Adds 1 for a pixel that is clearly red; white, grey and the dark blue of the header fail
      // at least one of the three limits.
      n += c.red() > 150 && c.green() < 90 && c.blue() < 90;
    }
  return n;
}

TEST(RackPage, ConflictingDevicesAreMarkedRedInTheList) {
  TTestTree tree;
  tree.AddPanel(pkCopper, 40, 2, 24, "A");  // 40-41
  tree.AddPanel(pkCopper, 41, 1, 24, "B");  // overlaps A
  tree.AddPanel(pkCopper, 30, 1, 24, "C");
  QImage image = WhiteImage(1754, 1240);
  {
    // The inner block ends the painter before the pixels are read.
    QPainter p(&image);
    DrawRackPage(p, PreviewR, *tree.Rack, "Seite 1 / 1");
  }
  const TPageMap map = FitPage(PreviewR);
  const float rowH = RackListRowHeight(3);
  // Rows run from the top of the rack downwards, not in the order of adding, so B at 41 comes
  // before A at 40.
  EXPECT_GT(RedInListRow(image, map, 0, rowH), 0);  // B (41) first
  EXPECT_GT(RedInListRow(image, map, 1, rowH), 0);  // A (40)
  EXPECT_EQ(RedInListRow(image, map, 2, rowH), 0);  // C
}

// Height units add up to 1 + 1 + 2 + 1 = 5, blank plate included. Ports add up to 24 + 10 = 34, of
// which the 12 captioned ones are in use: a caption alone is enough.
TEST(RackPage, InformationBox) {
  TTestTree tree;
  tree.Rack->Manufacturer = "Beispiel 800x1000";
  TPatchPanel* a = tree.AddPanel(pkCopper, 42, 1, 24);
  for (int i = 0; i < 12; ++i) PortOf(*a, i).SetCaption("x");
  tree.AddPanel(pkCableMgmt, 41, 1, 0);
  tree.AddPanel(pkSwitch, 39, 2, 10);
  tree.AddPanel(pkBlank, 38, 1, 5);  // ports of a kind without ports do not count
  const TInfoBox info = RackPageInfo(*tree.Rack);
  EXPECT_EQ(info.Labels, QStringList({"Gebäude", "Etage", "Raum", "Breite / Höhe", "Belegte HE", "Hersteller / Typ",
                                      "Ports belegt"}));
  EXPECT_EQ(info.Values, QStringList({"Hauptgebäude", "Erdgeschoss", "Serverraum", "19\" / 42 HE", "5 von 42",
                                      "Beispiel 800x1000", "12 von 34"}));
}

// The rack has a site but no building, floor or room above it, and each missing level gives a dash
// instead of shifting the later values forward.
TEST(RackPage, RackDirectlyBelowASiteShowsDashes) {
  TSite site;
  const TInfoBox info = RackPageInfo(*AddNew<TRack>(site));
  EXPECT_EQ(info.Values.mid(0, 3), QStringList({"-", "-", "-"}));
}

TEST(RackPage, DeviceListCells) {
  TTestTree tree;
  TPatchPanel* a = tree.AddPanel(pkCopper, 40, 2, 24, "PP-1");
  a->Notes = "Etage 2";
  PortOf(*a, 3).SetTarget("x");
  // The 24 ports given to this cable manager must not appear: both port cells show a dash, because
  // the kind has no ports, whatever count is stored.
  TPatchPanel* b = tree.AddPanel(pkCableMgmt, 39, 1, 24, "KM-1");
  EXPECT_EQ(RackListCells(*a), QStringList({"HE 40-41", "PP-1", "19\" Kupfer", "24", "1", "Etage 2"}));
  EXPECT_EQ(RackListCells(*b), QStringList({"HE 39", "KM-1", "19\" Kabelmgmt.", "-", "-", ""}));
}

TEST(PanelPage, TitleInformationAndFooter) {
  TTestTree tree;
  TPatchPanel* p = tree.AddPanel(pkCopper, 40, 2, 24, "PP-A1-01");
  PortOf(*p, 0).SetTarget("x");
  EXPECT_EQ(PanelPageTitle(*p, 0), "Patchpanel Kupfer (RJ45): PP-A1-01");
  // A 24-port device has a single sheet, yet index 1 gives the suffix: the title depends on the
  // sheet index alone, not on how many sheets there are.
  EXPECT_EQ(PanelPageTitle(*p, 1), "Patchpanel Kupfer (RJ45): PP-A1-01 (Fortsetzung)");
  EXPECT_EQ(PanelPageInfo(*p).Values, QStringList({"Hauptgebäude", "Erdgeschoss", "Serverraum", "Rack A1",
                                                   "HE 40-41 (2 HE)", "19\" Kupfer", "1 von 24"}));
  EXPECT_EQ(PageFooterLeft(*tree.Rack), "Rackora – Hauptsitz / Hauptgebäude / Erdgeschoss / Serverraum / Rack A1");
  EXPECT_EQ(PageFooterLeft(*p), "Rackora – Hauptsitz / Hauptgebäude / Erdgeschoss / Serverraum / Rack A1 / PP-A1-01");
}

TEST(PanelPage, DeviceOutsideARack) {
  TPatchPanel panel;
  EXPECT_EQ(PanelPageInfo(panel).Values.mid(0, 4), QStringList({"-", "-", "-", "-"}));
}

// A dash stands for a missing object only. An object with an empty name gives an empty text, so
// the two cases stay distinguishable in print.
TEST(NameOrDash, AbsentEmptyAndNamed) {
  EXPECT_EQ(NameOrDash(nullptr), "-");
  TRoom room;
  EXPECT_EQ(NameOrDash(&room), "");
  room.Name = "Technik";
  EXPECT_EQ(NameOrDash(&room), "Technik");
}

TEST(InfoBox, NoColumnsDrawsOnlyTheBox) {
  QImage image = WhiteImage(300, 200);
  QPainter p(&image);
  // A page of 297 x 210 pixels makes one pixel equal one millimetre, so the probe at (100, 30) can
  // be read directly as millimetres. Empty label and value lists must still leave the background
  // painted.
  DrawInfoBox(p, FitPage({0, 0, 297, 210}), 24, {}, {});
  EXPECT_TRUE(NearColor(PixelAt(image, 100, 30), 0xFFF3F6FA));
}

TEST(PortTable, ColourCellHasASwatchOnlyForKnownColours) {
  TPatchPanel panel;
  PortOf(panel, 0).SetColor("Grün");
  PortOf(panel, 1).SetColor("Lila");
  QImage image = WhiteImage(1754, 1240);
  const TPageMap map = FitPage(PreviewR);
  {
    QPainter p(&image);
    DrawPortTable(p, map, panel, 10, 73, PortColumnsWide, 0, 23, PortRowNormal);
  }
  // The table starts at 10 mm and the five columns before this one are 10, 42, 55, 50 and 20 mm
  // wide, which gives 187 mm. A changed column width has to be changed here too.
  const float colourX = 10 + 10 + 42 + 55 + 50 + 20;  // left edge of "Farbe"
  // The 1.5 skips the header row and half a data row: with rows of 4.6 mm, the centres lie at 79.9
  // mm for row 0 and 84.5 mm for row 1.
  const auto swatchCentre = [&](int k) { return MMPoint(map, colourX + 2.5f, 73 + PortRowNormal * (k + 1.5f)); };
  EXPECT_TRUE(NearColor(PixelAt(image, swatchCentre(0)), 0xFF2E9E3E));
  EXPECT_TRUE(NearColor(PixelAt(image, swatchCentre(1)), 0xFFF3F6FA));  // odd row background
  EXPECT_TRUE(NearColor(PixelAt(image, MMPoint(map, 19, 74)), 0xFF1F3B5C, 40));
}

}  // namespace
