// Devices and ports: the port grid, port count changes, used ports, device types applied to
// devices, cable colours and the outlet lists gathered across the tree.
#include "Connections.h"
#include "ModelTestUtil.h"

#include <gtest/gtest.h>

namespace {

// ---- Port grid ----------------------------------------------------------------------------------

struct Cell {
  int row;
  int col;
  bool operator==(const Cell&) const = default;
};

// googletest finds this overload by argument-dependent lookup, so it has to stay in the same
// namespace as Cell. Without it a failed comparison would show the raw bytes of the struct instead
// of row and column.
void PrintTo(const Cell& c, std::ostream* os) { *os << "row " << c.row << ", col " << c.col; }

// One device and the grid expected for it. first, second and last are the cells of the ports at
// index 0, 1 and ports - 1, so a case needs at least two ports.
struct GridCase {
  const char* Name;
  TPanelKind kind;
  TRackWidth width;
  int ports;
  bool switchLayout;
  int perRow;
  int rows;
  Cell first;
  Cell second;
  Cell last;
};

class PortGridTest : public ::testing::TestWithParam<GridCase> {};

TEST_P(PortGridTest, LayoutAndCells) {
  const GridCase& c = GetParam();
  TPatchPanel panel;
  panel.Kind = c.kind;
  panel.Width = c.width;
  panel.SetPortCount(c.ports);
  EXPECT_EQ(panel.SwitchLayout(), c.switchLayout);
  EXPECT_EQ(panel.PortsPerRow(), c.perRow);
  EXPECT_EQ(panel.PortRows(), c.rows);
  // PortCell takes an index from 0 and returns the cell through its two reference arguments, so
  // one variable serves all three calls. The second port is the telling one: it sits to the right
  // of the first in a plain grid and below it in the switch layout.
  Cell cell{};
  panel.PortCell(0, cell.row, cell.col);
  EXPECT_EQ(cell, c.first);
  panel.PortCell(1, cell.row, cell.col);
  EXPECT_EQ(cell, c.second);
  panel.PortCell(c.ports - 1, cell.row, cell.col);
  EXPECT_EQ(cell, c.last);
}

// Rows are filled evenly, not to the brim: 30 ports at 19 inches make two rows of 15, not 24 and
// 6, so index 29 lands in row 1, column 14. A switch keeps one row up to 12 ports here and changes
// to pairs of rows at 13. With 13 ports there are 7 columns, and index 12 ends in the upper row at
// column 6 with nothing below it. With 96 ports there are four rows of 24, and index 95 is the
// last cell of the second pair.
INSTANTIATE_TEST_SUITE_P(
    Devices, PortGridTest,
    ::testing::Values(GridCase{"Panel19_24", pkCopper, rw19, 24, false, 24, 1, {0, 0}, {0, 1}, {0, 23}},
                      GridCase{"Panel19_48", pkCopper, rw19, 48, false, 24, 2, {0, 0}, {0, 1}, {1, 23}},
                      GridCase{"Panel19_30", pkCopper, rw19, 30, false, 15, 2, {0, 0}, {0, 1}, {1, 14}},
                      GridCase{"Panel10_12", pkCopper, rw10, 12, false, 12, 1, {0, 0}, {0, 1}, {0, 11}},
                      GridCase{"Fiber10_24", pkFiber, rw10, 24, false, 12, 2, {0, 0}, {0, 1}, {1, 11}},
                      GridCase{"Switch19_8", pkSwitch, rw19, 8, false, 8, 1, {0, 0}, {0, 1}, {0, 7}},
                      GridCase{"Switch19_12", pkSwitch, rw19, 12, false, 12, 1, {0, 0}, {0, 1}, {0, 11}},
                      GridCase{"Switch19_13", pkSwitch, rw19, 13, true, 7, 2, {0, 0}, {1, 0}, {0, 6}},
                      GridCase{"Switch19_24", pkSwitch, rw19, 24, true, 12, 2, {0, 0}, {1, 0}, {1, 11}},
                      GridCase{"Switch19_54", pkSwitch, rw19, 54, true, 27, 2, {0, 0}, {1, 0}, {1, 26}},
                      GridCase{"Switch19_96", pkSwitch, rw19, 96, true, 24, 4, {0, 0}, {1, 0}, {3, 23}},
                      GridCase{"Switch10_8", pkSwitch, rw10, 8, false, 8, 1, {0, 0}, {0, 1}, {0, 7}},
                      GridCase{"Switch10_10", pkSwitch, rw10, 10, true, 5, 2, {0, 0}, {1, 0}, {1, 4}}),
    CaseName());

// Within a pair of rows the index counts down a column before moving right: index 47 gives row 47
// % 2 = 1 and column 47 / 2 = 23. A pair holds 48 ports, so index 94 counts as 46 in the second
// pair: row 2 + 0, column 23. The cases stand on both sides of that border.
TEST(PortGrid, SwitchPairsOfRows) {
  TPatchPanel sw;
  sw.Kind = pkSwitch;
  sw.SetPortCount(96);
  // Ports 49 and 50 open the second pair of rows; odd numbers above, even below.
  const struct {
    int index;
    Cell cell;
  } cases[] = {{2, {0, 1}}, {3, {1, 1}}, {46, {0, 23}}, {47, {1, 23}}, {48, {2, 0}}, {49, {3, 0}}, {94, {2, 23}}};
  for (const auto& c : cases) {
    Cell cell{};
    sw.PortCell(c.index, cell.row, cell.col);
    EXPECT_EQ(cell, c.cell) << "index " << c.index;
  }
}

// With no ports the row count drops to 0, but the ports per row stay at the full width of 24 or
// 12. A caller that divides by the ports per row therefore does not meet a zero.
TEST(PortGrid, NoPorts) {
  for (TRackWidth width : {rw19, rw10}) {
    TPatchPanel panel;
    panel.Width = width;
    panel.SetPortCount(0);
    EXPECT_EQ(panel.PortsPerRow(), width == rw19 ? 24 : 12);
    EXPECT_EQ(panel.PortRows(), 0);
    EXPECT_FALSE(panel.HasPorts());
  }
}

// ---- Port count ---------------------------------------------------------------------------------

struct CountCase {
  const char* Name;
  int set;
  int expected;
};

class PortCountTest : public ::testing::TestWithParam<CountCase> {};

// Numbers start at 1 while the list starts at 0, so the port at index i must carry number i + 1.
// Other tests rely on this when they turn a number back into an index.
TEST_P(PortCountTest, ClampedAndNumbered) {
  TPatchPanel panel;
  panel.SetPortCount(GetParam().set);
  ASSERT_EQ(panel.PortCount(), GetParam().expected);
  for (int i = 0; i < panel.PortCount(); ++i) EXPECT_EQ(panel.Ports()[i]->Number, i + 1);
}

// Counts outside 0 to 96 are pulled to the nearer limit: 100 becomes 96 and -3 becomes 0. Both
// limits are also set directly, to show that they are allowed values themselves.
INSTANTIATE_TEST_SUITE_P(Values, PortCountTest,
                         ::testing::Values(CountCase{"AboveMax", 100, 96}, CountCase{"Max", 96, 96},
                                           CountCase{"Negative", -3, 0}, CountCase{"Zero", 0, 0},
                                           CountCase{"One", 1, 1}, CountCase{"FortyEight", 48, 48}),
                         CaseName());

// The loop fills 24 ports without setting a count first, because a new panel already has that
// many. The target equals the port number, so a surviving port can be recognised by its text.
TEST(PortCount, LoweringDropsTailRaisingAddsEmptyPorts) {
  TPatchPanel panel;
  for (int i = 0; i < 24; ++i) panel.Ports()[i]->SetTarget(QString::number(i + 1));
  // Index 22 is in the tail that the cut to 20 removes. If raising the count brought old ports
  // back, this placement would show up in the IsPlaced check below.
  panel.Ports()[22]->SetPlanFloor("{F}");
  const TPort* kept = panel.Ports()[0].get();
  panel.SetPortCount(20);
  // The count is asserted rather than expected, because the lines after it index up to the last
  // port and would read past the end of a shorter list.
  ASSERT_EQ(panel.PortCount(), 20);
  EXPECT_EQ(panel.Ports()[0].get(), kept);  // remaining ports are the same objects
  EXPECT_EQ(panel.Ports()[19]->Target(), "20");
  panel.SetPortCount(24);
  ASSERT_EQ(panel.PortCount(), 24);
  for (int i = 20; i < 24; ++i) {
    EXPECT_EQ(panel.Ports()[i]->Number, i + 1);
    EXPECT_EQ(panel.Ports()[i]->Target(), "");
    EXPECT_FALSE(panel.Ports()[i]->IsPlaced());
  }
  EXPECT_EQ(panel.Ports()[19]->Target(), "20");
}

// ---- Used ports ---------------------------------------------------------------------------------

struct UsedCase {
  const char* Name;
  // A plain function pointer is enough since the lambdas in the cases capture nothing.
  void (*fill)(TPort&);
  bool used;
};

class IsUsedTest : public ::testing::TestWithParam<UsedCase> {};

TEST_P(IsUsedTest, OnlyTargetRemoteCaptionCount) {
  TPort port;
  GetParam().fill(port);
  EXPECT_EQ(port.IsUsed(), GetParam().used);
}

// Target, remote and caption decide whether a port is in use; cable type, colour, VLAN, notes and
// a place on the plan do not. Text made up of blanks, tabs and line breaks counts as empty, while
// a caption with blanks around real text, such as " E.1 ", does count.
INSTANTIATE_TEST_SUITE_P(Ports, IsUsedTest,
                         ::testing::Values(UsedCase{"Empty", [](TPort&) {}, false},
                                           UsedCase{"CableAndColourOnly",
                                                    [](TPort& p) {
                                                      p.SetCableType("Cat6");
                                                      p.SetColor("Blau");
                                                    },
                                                    false},
                                           UsedCase{"VlanNotesPlacementOnly",
                                                    [](TPort& p) {
                                                      p.SetVLAN("10");
                                                      p.SetNotes("n");
                                                      p.SetPlanFloor("{F}");
                                                      p.PlanX = 0.5f;
                                                    },
                                                    false},
                                           UsedCase{"CaptionSingleBlank", [](TPort& p) { p.SetCaption(" "); }, false},
                                           UsedCase{"TargetControlCharsOnly", [](TPort& p) { p.SetTarget("\t\r\n "); },
                                                    false},
                                           UsedCase{"RemoteOnly", [](TPort& p) { p.SetRemote("SW1/12"); }, true},
                                           UsedCase{"TargetOnly", [](TPort& p) { p.SetTarget("Büro"); }, true},
                                           UsedCase{"CaptionOnly", [](TPort& p) { p.SetCaption(" E.1 "); }, true}),
                         CaseName());

// ---- Display texts ------------------------------------------------------------------------------

struct PanelTextCase {
  const char* Name;
  const char* panelName;
  TPanelKind kind;
  int pos;
  int height;
  int ports;
  int used;
  const char* range;
  const char* text;
};

class PanelDisplayTextTest : public ::testing::TestWithParam<PanelTextCase> {};

TEST_P(PanelDisplayTextTest, RangeNameAndCounts) {
  const PanelTextCase& c = GetParam();
  TPatchPanel panel;
  panel.Name = c.panelName;
  panel.Kind = c.kind;
  panel.PosHE = c.pos;
  panel.HeightHE = c.height;
  panel.SetPortCount(c.ports);
  // Spreads the used ports over the even indexes: 3 of 48 gives 0, 2 and 4. The indexes stay
  // distinct while used is at most half of ports, rounded up; beyond that the modulo returns to
  // filled ports and UsedPorts would fall short. Cases without ports must have used at 0, so that
  // the loop never reaches the modulo by zero.
  for (int i = 0; i < c.used; ++i) panel.Ports()[i * 2 % c.ports]->SetRemote("x");
  EXPECT_EQ(panel.UsedPorts(), c.used);
  EXPECT_EQ(panel.HERangeText(), c.range);
  EXPECT_EQ(panel.DisplayText(), c.text);
}

// A height of one unit shows a single number; otherwise the last unit is position + height - 1, so
// 7 with height 3 gives 7-9. The counts in brackets are missing for a cable manager, a blank and
// the other kind even when ports are in use, and for a fibre panel that has no ports. The name
// "P%1" must come through unchanged: filling placeholders one after another would take its %1 for
// a placeholder.
INSTANTIATE_TEST_SUITE_P(
    Cases, PanelDisplayTextTest,
    ::testing::Values(
        PanelTextCase{"CopperUnused", "PP", pkCopper, 1, 1, 24, 0, "HE 1", "HE 1: PP (0/24 Ports)"},
        PanelTextCase{"CopperHalfUsed", "PP-A1-01", pkCopper, 42, 1, 24, 12, "HE 42", "HE 42: PP-A1-01 (12/24 Ports)"},
        PanelTextCase{"SwitchTwoUnits", "SW", pkSwitch, 40, 2, 48, 3, "HE 40-41", "HE 40-41: SW (3/48 Ports)"},
        PanelTextCase{"CableManagerWithoutCounts", "KM", pkCableMgmt, 5, 1, 24, 2, "HE 5", "HE 5: KM"},
        PanelTextCase{"BlankThreeUnits", "Blende", pkBlank, 7, 3, 0, 0, "HE 7-9", "HE 7-9: Blende"},
        PanelTextCase{"FiberWithoutPorts", "LWL", pkFiber, 3, 1, 0, 0, "HE 3", "HE 3: LWL"},
        PanelTextCase{"OtherWithPercentInName", "P%1", pkOther, 2, 1, 4, 1, "HE 2", "HE 2: P%1"}),
    CaseName());

// ---- Device types applied to devices ------------------------------------------------------------

class ApplyTypeTest : public ::testing::Test {
 protected:
  // Runs anew for each test. Name and position are set to values a type must not overwrite, and
  // the targets 1 to 24 show which ports survive a change of the count.
  void SetUp() override {
    panel.Name = "PP-A1-01";
    panel.PosHE = 10;
    for (int i = 0; i < 24; ++i) panel.Ports()[i]->SetTarget(QString::number(i + 1));
  }
  TPatchPanel panel;
  TDeviceType type;
};

// The kind wins over the port count: the type asks for 24 ports, yet the 24 filled ports of the
// panel are all removed. Width and height are still taken from the type.
TEST_F(ApplyTypeTest, BlankTypeLeavesNoPorts) {
  type.Kind = pkBlank;
  type.PortCount = 24;
  type.Width = rw10;
  type.HeightHE = 2;
  panel.ApplyType(&type);
  EXPECT_EQ(panel.TypeId, type.Id);
  EXPECT_EQ(panel.Kind, pkBlank);
  EXPECT_EQ(panel.Width, rw10);
  EXPECT_EQ(panel.HeightHE, 2);
  EXPECT_EQ(panel.PortCount(), 0);
}

// Applying a type resizes the existing port list instead of building a new one. Ports 1 to 24 keep
// their data and 25 to 48 are added. The device grows upwards from its position, so two units at
// 10 cover 10 and 11.
TEST_F(ApplyTypeTest, CopperTypeWithMorePortsAndUnits) {
  type.Kind = pkCopper;
  type.PortCount = 48;
  type.HeightHE = 2;
  panel.ApplyType(&type);
  EXPECT_EQ(panel.PortCount(), 48);
  EXPECT_EQ(panel.HeightHE, 2);
  EXPECT_EQ(panel.HERangeText(), "HE 10-11");
  EXPECT_EQ(panel.Name, "PP-A1-01");
  EXPECT_EQ(panel.PosHE, 10);
  EXPECT_EQ(panel.Ports()[23]->Target(), "24");  // remaining port data untouched
  EXPECT_EQ(panel.Ports()[47]->Number, 48);
}

// Going from 24 ports to 8 cuts from the end, so port 8 still holds its own target and the data of
// ports 9 to 24 is gone.
TEST_F(ApplyTypeTest, SwitchTypeWithFewerPorts) {
  type.Kind = pkSwitch;
  type.PortCount = 8;
  panel.ApplyType(&type);
  EXPECT_EQ(panel.Kind, pkSwitch);
  EXPECT_EQ(panel.PortCount(), 8);
  EXPECT_EQ(panel.Ports()[7]->Target(), "8");
}

// Passing null detaches the device from its type but leaves it as it is: kind, height and ports
// keep their values and are not reset to defaults.
TEST_F(ApplyTypeTest, NoTypeOnlyClearsTypeId) {
  panel.TypeId = "{T}";
  panel.Kind = pkFiber;
  panel.HeightHE = 3;
  panel.ApplyType(nullptr);
  EXPECT_EQ(panel.TypeId, "");
  EXPECT_EQ(panel.Kind, pkFiber);
  EXPECT_EQ(panel.HeightHE, 3);
  EXPECT_EQ(panel.PortCount(), 24);
}

// The device lookup goes through the process-wide library; the test main empties it after every test.
class DeviceTypeLookupTest : public ::testing::Test {};

// The captions come from the type when its id is found in the library and otherwise from the kind
// of the panel. An empty id and an id that is not in the library both lead to that fallback, so a
// device stays readable after its type is removed.
TEST_F(DeviceTypeLookupTest, CaptionsFromTypeOrKind) {
  TPatchPanel panel;
  panel.Kind = pkFiber;
  EXPECT_EQ(panel.DeviceType(), nullptr);
  EXPECT_EQ(panel.TypeCaption(), "Patchpanel LWL");
  EXPECT_EQ(panel.TypeShort(), "19\" LWL");

  auto type = std::make_unique<TDeviceType>();
  type->Name = "Acme 24x LC";
  // Ownership moves to the library here, so the test goes on with the returned pointer; the local
  // one is null after the move.
  TDeviceType* added = TypeLibrary().Add(std::move(type));
  panel.TypeId = added->Id;
  // The short caption takes its inches from the panel and its name from the type, so changing the
  // width of the panel is enough to change the prefix.
  panel.Width = rw10;
  EXPECT_EQ(panel.DeviceType(), added);
  EXPECT_EQ(panel.TypeCaption(), "Acme 24x LC");
  EXPECT_EQ(panel.TypeShort(), "10\" Acme 24x LC");

  panel.TypeId = added->Id.toLower();  // ids compare exactly
  EXPECT_EQ(panel.DeviceType(), nullptr);
  EXPECT_EQ(panel.TypeShort(), "10\" LWL");
  TypeLibrary().Remove(added);
  panel.TypeId = "{GONE}";
  EXPECT_EQ(panel.TypeCaption(), "Patchpanel LWL");
}

// ---- Port data ----------------------------------------------------------------------------------

TEST(PortAssign, CopiesAllButNumber) {
  TPort src;
  src.Number = 3;
  src.SetCaption("c");
  src.SetTarget("t");
  src.SetRemote("r");
  src.SetCableType("Cat7");
  src.SetColor("Rot");
  src.SetVLAN("v");
  src.SetNotes("n");
  src.SetPlanFloor("{F}");
  src.PlanX = 0.1f;
  src.PlanY = 0.2f;
  TPort dst;
  dst.Number = 9;
  dst.Assign(src);
  EXPECT_EQ(dst.Number, 9);
  // Brings the numbers into line after the check that Assign left 9 alone. The JSON comparison can
  // then cover the remaining fields in one go without failing on the number.
  src.Number = 9;
  EXPECT_EQ(dst.ToJSON(), src.ToJSON());
  // Clearing the placement has to reset the coordinates as well as the floor, or old positions
  // would linger in the port.
  dst.ClearPlacement();
  EXPECT_FALSE(dst.IsPlaced());
  EXPECT_EQ(dst.PlanX, 0.0f);
  EXPECT_EQ(dst.PlanY, 0.0f);
}

// The fields by name, so that a mix-up in the numbering shows.
struct TextFieldCase {
  int Field;
  QString (TPort::*Get)() const;
};

// Each field is written by number and read back twice, through the named getter and through Text.
// The inner loop then checks that the other six are still empty, which catches a number that
// writes to the wrong field or to two fields at once. A fresh port per case keeps earlier texts
// out of that check.
TEST(PortTextField, NumbersOneToSevenAreTheTextFields) {
  const std::vector<TextFieldCase> cases = {{1, &TPort::Caption},   {2, &TPort::Target}, {3, &TPort::Remote},
                                            {4, &TPort::CableType}, {5, &TPort::Color},  {6, &TPort::VLAN},
                                            {7, &TPort::Notes}};
  for (const TextFieldCase& c : cases) {
    TPort port;
    const QString text = QStringLiteral("Feld %1").arg(c.Field);
    port.SetText(c.Field, text);
    // The brackets around port.*c.Get are needed because a call binds more tightly than the member
    // pointer operator.
    EXPECT_EQ((port.*c.Get)(), text) << c.Field;
    EXPECT_EQ(port.Text(c.Field), text) << c.Field;
    for (const TextFieldCase& other : cases) {
      if (other.Field == c.Field) continue;
      EXPECT_TRUE((port.*other.Get)().isEmpty()) << c.Field << " " << other.Field;
    }
  }
  // Numbers outside 1 to 7 are ignored when writing and give an empty text when reading. 0 and 8
  // lie directly beside the valid range. The plan floor is filled first to show that it cannot be
  // reached through a field number.
  for (int field : {-1, 0, 8, 100}) {
    TPort port;
    port.SetPlanFloor("f1");
    port.SetText(field, "x");
    EXPECT_TRUE(port.Text(field).isEmpty()) << field;
    EXPECT_EQ(port.PlanFloor(), "f1") << field;
    for (const TextFieldCase& c : cases) {
      EXPECT_TRUE((port.*c.Get)().isEmpty()) << field;
    }
  }
}

struct ColorCase {
  const char* Name;
  const char* colorName;
  TArgb value;
};

class ColorValueTest : public ::testing::TestWithParam<ColorCase> {};

TEST_P(ColorValueTest, LooksUpByName) {
  EXPECT_EQ(ColorValue(QString::fromUtf8(GetParam().colorName)), GetParam().value) << GetParam().colorName;
}

// Upper and lower case are treated alike for the letters a to z alone, so "GRüN" is found but
// "GRÜN" is not. Blanks are not trimmed. An unknown name gives 0, which cannot be mistaken for one
// of the colours listed here, since these all have FF as their alpha byte.
INSTANTIATE_TEST_SUITE_P(
    Names, ColorValueTest,
    ::testing::Values(ColorCase{"LowerCase", "blau", 0xFF1E63D6}, ColorCase{"Capitals", "BLAU", 0xFF1E63D6},
                      ColorCase{"Capitalised", "Blau", 0xFF1E63D6}, ColorCase{"Unknown", "Lila", 0},
                      ColorCase{"Empty", "", 0}, ColorCase{"Grey", "Grau", 0xFF9E9E9E},
                      ColorCase{"Umlaut", "grün", 0xFF2E9E3E}, ColorCase{"CapitalsAroundUmlaut", "GRüN", 0xFF2E9E3E},
                      ColorCase{"CapitalUmlaut", "GRÜN", 0},  // Ü is not one of the letters a to z
                      ColorCase{"SharpS", "weiß", 0xFFF5F5F5}, ColorCase{"UmlautInside", "Türkis", 0xFF1FB5B5},
                      ColorCase{"TrailingBlank", "Blau ", 0}),
    CaseName());

// ---- Outlet lists -------------------------------------------------------------------------------

// Site > building > floors EG and OG; the rack in EG holds (in child order) a copper panel at 1,
// a switch at 42, a cable manager at 30 and a fibre panel at 20.
class OutletListTest : public ::testing::Test {
 protected:
  // Child order and height order differ on purpose, so a list in child order would fail the tests.
  // One port per device is placed on a floor: copper 3, switch 5 and cable manager 1 on the upper
  // floor, fibre 1 on the ground floor. The placement on the cable manager is there to be left out
  // of the lists.
  void SetUp() override {
    building = AddNew<TBuilding>(site);
    ground = AddNew<TFloor>(*building);
    upper = AddNew<TFloor>(*building);
    TRack* rack = AddNew<TRack>(*AddNew<TRoom>(*ground));
    copper = AddPanel(*rack, 1, 1, pkCopper, 4);
    sw = AddPanel(*rack, 42, 1, pkSwitch, 8);
    cableMgmt = AddPanel(*rack, 30, 1, pkCableMgmt, 24);
    fiber = AddPanel(*rack, 20, 1, pkFiber, 2);
    copper->Ports()[2]->SetPlanFloor(upper->Id);
    sw->Ports()[4]->SetPlanFloor(upper->Id);
    cableMgmt->Ports()[0]->SetPlanFloor(upper->Id);
    fiber->Ports()[0]->SetPlanFloor(ground->Id);
  }

  // Works on the lists of the editing and of the read-only overloads.
  template <typename PortRefs>
  static std::vector<std::pair<const TPatchPanel*, int>> Flatten(const PortRefs& refs) {
    // Reduces the references to pairs of panel and port number, which can be compared and are of
    // the same type for both kinds of list. On the way it checks that the port really belongs to
    // the panel named beside it, at index number - 1.
    std::vector<std::pair<const TPatchPanel*, int>> result;
    for (const auto& r : refs) {
      EXPECT_EQ(r.Panel->Ports()[r.Port->Number - 1].get(), r.Port);
      result.emplace_back(r.Panel, r.Port->Number);
    }
    return result;
  }

  // Owns the tree; the pointers below only refer into it and stay usable as long as their nodes
  // live.
  TSite site;
  TBuilding* building = nullptr;
  TFloor* ground = nullptr;
  TFloor* upper = nullptr;
  TPatchPanel* copper = nullptr;
  TPatchPanel* sw = nullptr;
  TPatchPanel* cableMgmt = nullptr;
  TPatchPanel* fiber = nullptr;
};

using Refs = std::vector<std::pair<const TPatchPanel*, int>>;

// The fibre panel at unit 20 comes before the copper panel at unit 1, though it was added last.
// Switch and cable manager have no outlets. The search may also start at a device itself, and a
// null start gives an empty list.
TEST_F(OutletListTest, OutletPortsTopDeviceFirstOutletPanelsOnly) {
  EXPECT_EQ(Flatten(OutletPorts(&site)),
            (Refs{{fiber, 1}, {fiber, 2}, {copper, 1}, {copper, 2}, {copper, 3}, {copper, 4}}));
  EXPECT_EQ(Flatten(OutletPorts(copper)), (Refs{{copper, 1}, {copper, 2}, {copper, 3}, {copper, 4}}));
  EXPECT_TRUE(OutletPorts(sw).empty());
  // The cast picks the overload, because a bare nullptr would fit both the editing and the
  // read-only one.
  EXPECT_TRUE(OutletPorts(static_cast<TDocNode*>(nullptr)).empty());
  EXPECT_TRUE(OutletPorts(static_cast<const TDocNode*>(nullptr)).empty());
}

// The trunk removes the ports at both of its ends from the list, copper 2 and fibre 1. The
// placement of fibre 1 on the ground floor does not keep it there.
TEST_F(OutletListTest, APortWithATrunkIsNoOutlet) {
  Connect(site, lsTrunk, {copper, copper->Ports()[1].get()}, {fiber, fiber->Ports()[0].get()}, nullptr);
  EXPECT_EQ(Flatten(OutletPorts(&site)), (Refs{{fiber, 2}, {copper, 1}, {copper, 3}, {copper, 4}}));
}

// The two overloads have to agree in content and order from any starting node, including devices
// whose list is empty. An empty floor id means no filter by floor; the other id restricts the
// ports to those placed on the upper floor.
TEST_F(OutletListTest, ReadOnlyOverloadsGiveTheSameLists) {
  for (TDocNode* n : std::vector<TDocNode*>{&site, building, ground, upper, copper, sw, cableMgmt, fiber}) {
    const TDocNode* readOnly = n;
    EXPECT_EQ(Flatten(OutletPorts(readOnly)), Flatten(OutletPorts(n))) << n->Name.toStdString();
    for (const QString& floorId : {QString(), upper->Id}) {
      TPortRefs all;
      TConstPortRefs allReadOnly;
      CollectPorts(n, all, floorId, false);
      CollectPorts(readOnly, allReadOnly, floorId, false);
      EXPECT_EQ(Flatten(allReadOnly), Flatten(all)) << n->Name.toStdString();
    }
  }
  for (TFloor* f : {ground, upper}) {
    const TFloor* readOnly = f;
    EXPECT_EQ(Flatten(PortsOnFloor(readOnly)), Flatten(PortsOnFloor(f)));
  }
}

// CollectPorts adds to the list it is given and does not clear it, so the second call brings 14 to
// 28. A caller who wants a fresh result must pass an empty list.
TEST_F(OutletListTest, CollectAllKindsWithPorts) {
  TPortRefs list;
  CollectPorts(&site, list, QString(), false);
  EXPECT_EQ(list.size(), 8u + 2u + 4u);  // switch, fibre, copper; the cable manager's ports never count
  EXPECT_EQ(list.front().Panel, sw);
  CollectPorts(building, list, QString(), false);  // appends
  EXPECT_EQ(list.size(), 28u);
}

// Unlike the outlet list, the ports on a floor include those of switches. The port of the cable
// manager placed on the same floor is still left out.
TEST_F(OutletListTest, PortsOnFloorIncludesSwitchPorts) {
  EXPECT_EQ(Flatten(PortsOnFloor(upper)), (Refs{{sw, 5}, {copper, 3}}));
  EXPECT_EQ(Flatten(PortsOnFloor(ground)), (Refs{{fiber, 1}}));
  for (const TPortRef& r : OutletPorts(&site)) EXPECT_NE(r.Panel, sw);
}

TEST_F(OutletListTest, PortsOnFloorSearchesTheWholeSite) {
  // A second building of the same site with a rack whose outlet sits on floor OG of the first.
  TRack* rack = AddNew<TRack>(*AddNew<TRoom>(*AddNew<TFloor>(*AddNew<TBuilding>(site))));
  // Unit 5 is higher than the copper panel at unit 1, yet this port is expected last: the order by
  // height holds within a rack, and racks follow one another in tree order.
  TPatchPanel* other = AddPanel(*rack, 5, 1, pkCopper, 2);
  other->Ports()[1]->SetPlanFloor(upper->Id);
  EXPECT_EQ(Flatten(PortsOnFloor(upper)), (Refs{{sw, 5}, {copper, 3}, {other, 2}}));
}

TEST_F(OutletListTest, PortsOnFloorWithoutSiteUsesBuilding) {
  // The returned pointer takes over the building and must be kept, because building, upper and the
  // devices all lie in that subtree. With no site above it, the search covers the building
  // instead.
  TNodePtr detached = site.ExtractChild(building);
  EXPECT_EQ(Flatten(PortsOnFloor(upper)), (Refs{{sw, 5}, {copper, 3}}));
  // Now the floor has neither site nor building above it, so there is nowhere to search, although
  // the devices still carry its id. lone keeps the floor alive for the call.
  TNodePtr lone = building->ExtractChild(upper);
  EXPECT_TRUE(PortsOnFloor(upper).empty());
  EXPECT_TRUE(PortsOnFloor(static_cast<TFloor*>(nullptr)).empty());
  EXPECT_TRUE(PortsOnFloor(static_cast<const TFloor*>(nullptr)).empty());
}

// An empty id would mean no filter in CollectPorts and would return the ports of the whole tree,
// so a floor without an id has to give an empty list.
TEST_F(OutletListTest, FloorWithEmptyIdFindsNothing) {
  upper->Id.clear();
  EXPECT_TRUE(PortsOnFloor(upper).empty());
}

struct OutletCase {
  const char* Name;
  const char* caption;
  const char* target;
  const char* outletCaption;
  const char* outletText;
};

class OutletTextTest : public ::testing::TestWithParam<OutletCase> {};

TEST_P(OutletTextTest, CaptionAndListLine) {
  TPatchPanel panel;
  panel.Name = "PP-A1-01";
  TPort& port = *panel.Ports()[4];
  port.SetCaption(QString::fromUtf8(GetParam().caption));
  port.SetTarget(QString::fromUtf8(GetParam().target));
  const TPortRef ref{&panel, &port};
  EXPECT_EQ(OutletCaption(ref), QString::fromUtf8(GetParam().outletCaption));
  EXPECT_EQ(OutletText(ref), QString::fromUtf8(GetParam().outletText));
}

// A blank caption falls back to the device name and port number in the outlet caption, but a
// caption with real text is returned with its blanks. The list line adds two blanks and then the
// caption as stored, so "  " leaves four blanks after the port number and " E.1 " has three in
// front of it. A target follows in brackets.
INSTANTIATE_TEST_SUITE_P(
    Ports, OutletTextTest,
    ::testing::Values(OutletCase{"Bare", "", "", "PP-A1-01/5", "PP-A1-01 \u00B7 Port 5"},
                      OutletCase{"Caption", "E.10-1", "", "E.10-1", "PP-A1-01 \u00B7 Port 5  E.10-1"},
                      OutletCase{"CaptionAndTarget", "E.10-1", "Büro E.010 Dose 1", "E.10-1",
                                 "PP-A1-01 \u00B7 Port 5  E.10-1  (Büro E.010 Dose 1)"},
                      OutletCase{"Target", "", "Büro", "PP-A1-01/5", "PP-A1-01 \u00B7 Port 5  (Büro)"},
                      OutletCase{"BlankCaption", "  ", "", "PP-A1-01/5", "PP-A1-01 \u00B7 Port 5    "},
                      OutletCase{"CaptionWithBlanks", " E.1 ", "", " E.1 ", "PP-A1-01 \u00B7 Port 5   E.1 "}),
    CaseName());

// Filling the texts one placeholder at a time would replace the %1 and %2 inside the name with the
// port number or another part, so the name must be inserted without being scanned again.
TEST(OutletText, NameWithPlaceholdersStaysLiteral) {
  TPatchPanel panel;
  panel.Name = "PP%1%2";
  const TPortRef ref{&panel, panel.Ports()[0].get()};
  EXPECT_EQ(OutletCaption(ref), "PP%1%2/1");
  EXPECT_EQ(OutletText(ref), QString::fromUtf8("PP%1%2 \u00B7 Port 1"));
}

}  // namespace
