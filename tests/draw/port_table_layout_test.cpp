// How a device's ports are split over sheets and table columns, and the rack list's row height.
#include "Connections.h"
#include "DrawTestUtil.h"

namespace {

// Top and RowH are in millimetres; Expected leaves out the header row.
struct TRowsCase {
  const char* Name;
  float Top, RowH;
  int Expected;
};

class RowsThatFitTest : public ::testing::TestWithParam<TRowsCase> {};

TEST_P(RowsThatFitTest, DataRowsBelowTheHeader) {
  // The space ends at 199 mm and one row goes to the header. From 73 with rows of 4.6 mm, 126 /
  // 4.6 holds 27 whole rows, so 26 remain for data.
  EXPECT_EQ(RowsThatFit(GetParam().Top, GetParam().RowH), GetParam().Expected);
}

// The last case has room for less than one row, yet the result is 1 and not negative, so splitting
// the ports over sheets still moves forward.
INSTANTIATE_TEST_SUITE_P(
    Cases, RowsThatFitTest,
    ::testing::Values(TRowsCase{"Below73Normal", 73, PortRowNormal, 26}, TRowsCase{"Below73Min", 73, PortRowMin, 33},
                      // 111 / 3.7 is exactly 30 in decimals, but 3.7f is a little more.
                      TRowsCase{"Below88Min", 88, PortRowMin, 28}, TRowsCase{"Below88Normal", 88, PortRowNormal, 23},
                      TRowsCase{"Below106Min", 106, PortRowMin, 24}, TRowsCase{"Below39Min", 39, PortRowMin, 42},
                      TRowsCase{"Below39Normal", 39, PortRowNormal, 33},
                      TRowsCase{"JustAboveTheFooter", 198.5f, PortRowNormal, 1}),
    CaseName());

// Remaining is the number of ports not yet printed; Count is how many of them this sheet takes.
struct TSheetCase {
  const char* Name;
  float Top;
  int Remaining;
  int Columns, RowsPerColumn, Count;
  float RowH;
};

class PortSheetLayoutTest : public ::testing::TestWithParam<TSheetCase> {};

TEST_P(PortSheetLayoutTest, TablesAndRowHeight) {
  const TSheetCase& c = GetParam();
  // One table is used while the ports fit at the smallest row height, otherwise two. The rows then
  // share the space with the header, up to 4.6 mm each.
  const TPortSheet s = PortSheetLayout(c.Top, c.Remaining);
  EXPECT_EQ(s.Columns, c.Columns);
  EXPECT_EQ(s.RowsPerColumn, c.RowsPerColumn);
  EXPECT_EQ(s.Count, c.Count);
  EXPECT_NEAR(s.RowH, c.RowH, 1e-3);
}

// 30 ports below 73 fit one table of at most 33 rows, squeezed to 126 / 31 = 4.06 mm. 48 ports
// below 88 exceed its 28 rows and become 2 x 24. 49 ports round up to 25 rows per table, and 96
// are cut to 2 x 42 = 84.
INSTANTIATE_TEST_SUITE_P(Cases, PortSheetLayoutTest,
                         ::testing::Values(TSheetCase{"TwentyFourBelow73", 73, 24, 1, 24, 24, 4.6f},
                                           TSheetCase{"ThirtySqueezedBelow73", 73, 30, 1, 30, 30, 126.0f / 31},
                                           TSheetCase{"FortyEightBelow88", 88, 48, 2, 24, 48, 111.0f / 25},
                                           TSheetCase{"NinetySixBelow106", 106, 96, 2, 24, 48, 3.72f},
                                           TSheetCase{"FortyNineOnContinuation", 39, 49, 2, 25, 49, 4.6f},
                                           TSheetCase{"ContinuationHoldsAtMost84", 39, 96, 2, 42, 84, 160.0f / 43}),
                         CaseName());

// SubPages belongs to the whole device; First, Count and the table values belong to the sheet
// SubPage, which counts from 0.
struct TLayoutCase {
  const char* Name;
  TPanelKind Kind;
  int Ports;
  int SubPage;
  float FrontMM, Top;
  int First, Count, Columns, RowsPerColumn;
  float RowH;
  int SubPages;
};

class PortTableLayoutTest : public ::testing::TestWithParam<TLayoutCase> {};

TEST_P(PortTableLayoutTest, SheetOfADevice) {
  const TLayoutCase& c = GetParam();
  TPatchPanel panel;
  panel.Kind = c.Kind;
  panel.SetPortCount(c.Ports);
  EXPECT_FLOAT_EQ(FrontHeightMM(panel), c.FrontMM);
  const TPortTableLayout l = PortTableLayout(panel, c.SubPage);
  // On the first sheet the table starts 44 mm plus the front's height down the page, such as 44 +
  // 29 = 73. Later sheets have no front and start at 39.
  EXPECT_NEAR(l.Top, c.Top, 1e-4);
  EXPECT_EQ(l.First, c.First);
  EXPECT_EQ(l.Count, c.Count);
  // A sheet without ports has no table, so its columns and row height are left unchecked.
  if (c.Count > 0) {
    EXPECT_EQ(l.Columns, c.Columns);
    EXPECT_EQ(l.RowsPerColumn, c.RowsPerColumn);
    EXPECT_NEAR(l.RowH, c.RowH, 1e-3);
  }
  EXPECT_EQ(PanelSubPageCount(panel), c.SubPages);
}

// Past the last sheet, First stops at the port count and Count is 0. A device without ports still
// has one page. Switch54 needs 27 rows in each table, which fits below 88, so it stays on one
// sheet with rows of 111 / 28 = 3.96 mm.
INSTANTIATE_TEST_SUITE_P(
    Devices, PortTableLayoutTest,
    ::testing::Values(TLayoutCase{"Copper24", pkCopper, 24, 0, 29, 73, 0, 24, 1, 24, 4.6f, 1},
                      TLayoutCase{"Copper48", pkCopper, 48, 0, 44, 88, 0, 48, 2, 24, 4.44f, 1},
                      TLayoutCase{"Switch96Sheet0", pkSwitch, 96, 0, 62, 106, 0, 48, 2, 24, 3.72f, 2},
                      TLayoutCase{"Switch96Sheet1", pkSwitch, 96, 1, 62, 39, 48, 48, 2, 24, 4.6f, 2},
                      TLayoutCase{"Switch96BeyondLast", pkSwitch, 96, 2, 62, 39, 96, 0, 0, 0, 0, 2},
                      TLayoutCase{"Copper24BeyondLast", pkCopper, 24, 3, 29, 73, 24, 0, 0, 0, 0, 1},
                      TLayoutCase{"NoPorts", pkCopper, 0, 0, 18, 62, 0, 0, 0, 0, 0, 1},
                      TLayoutCase{"BlankPlate", pkBlank, 0, 0, 18, 62, 0, 0, 0, 0, 0, 1},
                      TLayoutCase{"Switch54", pkSwitch, 54, 0, 44, 88, 0, 54, 2, 27, 111.0f / 28, 1}),
    CaseName());

TEST(PortColumns, WidthsFillTheirSpace) {
  float wide = 0, narrow = 0;
  for (const TColDef& c : PortColumnsWide) wide += c.W;
  for (const TColDef& c : PortColumnsNarrow) narrow += c.W;
  // 277 mm is the page width from 10 to 287. Two narrow tables take 2 x 136.5 = 273 mm of it,
  // which leaves 4 mm between them.
  EXPECT_FLOAT_EQ(wide, 277);
  EXPECT_FLOAT_EQ(narrow, 136.5f);
  EXPECT_LE(NarrowTableRightX + narrow, 287);
}

TEST(PortFieldText, EveryFieldNumber) {
  TPort port;
  port.Number = 7;
  port.SetCaption("E.01-1");
  port.SetTarget("Büro");
  port.SetRemote("SW1/7");
  port.SetCableType("Cat6A");
  port.SetColor("Blau");
  port.SetVLAN("10");
  port.SetNotes("neu");
  // Field numbers follow the printed columns from 0 to 7; numbers on either side of that range
  // give an empty text.
  const std::vector<std::pair<int, QString>> cases = {{0, "7"},     {1, "E.01-1"}, {2, "Büro"}, {3, "SW1/7"},
                                                      {4, "Cat6A"}, {5, "Blau"},   {6, "10"},   {7, "neu"},
                                                      {8, ""},      {-1, ""}};
  const TPatchPanel panel;
  for (const auto& [field, expected] : cases) EXPECT_EQ(PortFieldText(panel, port, field), expected) << field;
}

// The printed "Gegenstelle" names the connected end as the window does, and follows its renaming.
TEST(PortFieldTextTest, AConnectedPortNamesItsOtherEnd) {
  TTestTree tree;
  TPatchPanel* panel = tree.AddPanel(pkCopper, 10, 1, 24, "PP-A1-01");
  TPatchPanel* sw = tree.AddPanel(pkSwitch, 12, 1, 24, "SW-Core-01");
  // This older text must no longer be printed once the port is connected.
  panel->Ports()[4]->SetRemote("alter Text");
  Connect(*tree.Site, lsPatch, {panel, panel->Ports()[4].get()}, {sw, sw->Ports()[6].get()}, nullptr);
  // Index 6 is port number 7, since port numbers start at 1.
  EXPECT_EQ(PortFieldText(*panel, *panel->Ports()[4], 3), "SW-Core-01 · Port 7");
  sw->Name = "SW-Neu";
  // The name is looked up at each call and not stored when connecting, so no second Connect is
  // needed after renaming.
  EXPECT_EQ(PortFieldText(*panel, *panel->Ports()[4], 3), "SW-Neu · Port 7");
  panel->Ports()[4]->SetCaption("E.12-1");
  // Seen from the switch, the other end has a caption, which replaces the device name and port
  // number.
  EXPECT_EQ(PortFieldText(*sw, *sw->Ports()[6], 3), "E.12-1");
}

struct TListCase {
  const char* Name;
  int Devices;
  float RowH, TextPt;
};

class RackListRowTest : public ::testing::TestWithParam<TListCase> {};

TEST_P(RackListRowTest, AllRowsFitThePage) {
  const TListCase& c = GetParam();
  const float rowH = RackListRowHeight(c.Devices);
  EXPECT_NEAR(rowH, c.RowH, 1e-3);
  // Text shrinks with the row: 4.6 x 1.6 = 7.36 is limited to 7 points, while 50 devices give 3.14
  // x 1.6 = 5.02.
  EXPECT_NEAR(std::min(7.0f, rowH * 1.6f), c.TextPt, 1e-2);
  // The list starts at 39 mm and has one header row more than devices; the extra 0.001 allows for
  // float rounding.
  EXPECT_LE(39 + rowH * (c.Devices + 1), 199.001f);
}

// Row height has no lower limit here: 200 devices give rows of about 0.8 mm, so that the list
// stays on one page.
INSTANTIATE_TEST_SUITE_P(Cases, RackListRowTest,
                         ::testing::Values(TListCase{"NoDevices", 0, 4.6f, 7}, TListCase{"TenDevices", 10, 4.6f, 7},
                                           TListCase{"FiftyDevices", 50, 160.0f / 51, 5.02f},
                                           TListCase{"TwoHundredDevices", 200, 160.0f / 201, 1.27f}),
                         CaseName());

}  // namespace
