// The JSON form of elements and ports: writing (pairs, order, layout) and reading (defaults, clamps,
// child rules, port lists).
#include "ModelTestUtil.h"

#include <gtest/gtest.h>

namespace {

using Keys = std::vector<std::string>;

// ---- Writing ------------------------------------------------------------------------------------

TEST(NodeJsonWrite, RackWithPanelDumpsInTwoSpaceLayoutAndOrder) {
  // Comparing one complete text holds the pair order, the indentation, the escaping and the
  // nesting of ports under the panel all at once. The ids are set by hand so that the expected
  // text can name them.
  TRack rack;
  rack.Id = "{R}";
  rack.Name = "Schrank 1";
  rack.Width = rw10;
  rack.HeightHE = 12;
  rack.Manufacturer = "Acme";
  // After the rack, AddPanel takes position, height, kind and port count: 3, 2, pkFiber and 1 come
  // back below as "pos": 3, "he": 2, "kind": 1 and a single entry in "ports".
  auto* panel = AddPanel(rack, 3, 2, pkFiber, 1);
  panel->Id = "{P}";
  panel->Name = "LWL";
  panel->TypeId = "{T}";
  TPort& port = *panel->Ports()[0];
  port.SetCaption("E.1");
  port.SetColor("Grün");
  port.SetPlanFloor("{F}");
  // One half and one quarter are exact in binary, so they print as 0.5 and 0.25 whatever the
  // rounding does. Rounding has its own cases further down.
  port.PlanX = 0.5f;
  port.PlanY = 0.25f;

  const char* expected = R"({
  "type": "rack",
  "id": "{R}",
  "name": "Schrank 1",
  "notes": "",
  "width": "10\"",
  "he": 12,
  "manufacturer": "Acme",
  "location": "",
  "children": [
    {
      "type": "panel",
      "id": "{P}",
      "name": "LWL",
      "notes": "",
      "pos": 3,
      "he": 2,
      "width": "19\"",
      "kind": 1,
      "deviceType": "{T}",
      "ports": [
        {
          "nr": 1,
          "caption": "E.1",
          "target": "",
          "remote": "",
          "cable": "",
          "color": "Grün",
          "vlan": "",
          "notes": "",
          "plan": {
            "floor": "{F}",
            "x": 0.5,
            "y": 0.25
          }
        }
      ]
    }
  ]
})";
  EXPECT_EQ(rack.ToJSON().dump(2), expected);
}

// The keys are listed in writing order, so a row fails on a moved pair as well as on a missing or
// an extra one.
struct KeyCase {
  const char* Name;
  TNodeType kind;
  Keys keys;
};

class NodeKeyOrderTest : public ::testing::TestWithParam<KeyCase> {};

// A leaf (no children) writes no "children" pair; strings are written even when empty.
TEST_P(NodeKeyOrderTest, LeafWritesKindPairsInOrder) {
  const TNodePtr node = CreateNode(GetParam().kind);
  EXPECT_EQ(KeysOf(node->ToJSON()), GetParam().keys);
}

// The Panel row has no "deviceType", though the dump test above expects it between "kind" and
// "ports" once TypeId is set: the pair depends on a type id being there. In the same way the Floor
// row has no "plan". A panel writes "ports" even as a leaf, because ports are not child nodes.
INSTANTIATE_TEST_SUITE_P(
    Kinds, NodeKeyOrderTest,
    ::testing::Values(
        KeyCase{"Project", ntProject, {"type", "id", "name", "notes"}},
        KeyCase{"Site", ntSite, {"type", "id", "name", "notes", "short", "address", "contact"}},
        KeyCase{"Building", ntBuilding, {"type", "id", "name", "notes", "address"}},
        KeyCase{"Floor", ntFloor, {"type", "id", "name", "notes", "level"}},
        KeyCase{"Room", ntRoom, {"type", "id", "name", "notes", "roomno"}},
        KeyCase{"Rack", ntRack, {"type", "id", "name", "notes", "width", "he", "manufacturer", "location"}},
        KeyCase{"Panel", ntPanel, {"type", "id", "name", "notes", "pos", "he", "width", "kind", "ports"}}),
    CaseName());

// The id is not set here; the written one is compared with whatever the new site holds, converted
// to UTF-8.
TEST(NodeJsonWrite, TypeTagAndIdentity) {
  TSite site;
  site.Name = "Hauptsitz";
  site.Notes = "n";
  const TJson j = site.ToJSON();
  EXPECT_EQ(j["type"], "site");
  EXPECT_EQ(j["id"], Utf8(site.Id));
  EXPECT_EQ(j["name"], "Hauptsitz");
  EXPECT_EQ(j["notes"], "n");
}

// The two text searches catch a file name or a loaded name under whatever key it might be written.
// A Modified flag would show in neither search, so the count of pairs catches it: type, id, name,
// notes, short, address and contact make 7.
TEST(NodeJsonWrite, SiteRunTimeStateIsNotWritten) {
  TSite site;
  site.FileName = "/tmp/x.kbsite";
  site.LoadedName = "Alt";
  site.Modified = true;
  const std::string text = site.ToJSON().dump();
  EXPECT_EQ(text.find("/tmp/x.kbsite"), std::string::npos);
  EXPECT_EQ(text.find("Alt"), std::string::npos);
  EXPECT_EQ(KeysOf(site.ToJSON()).size(), 7u);
}

TEST(NodeJsonWrite, ChildrenOnlyWhenPresent) {
  TBuilding building;
  EXPECT_FALSE(building.ToJSON().contains("children"));
  // The order in which children are added is the order in the array, and "children" is the last
  // pair of the parent's object.
  AddNew<TFloor>(building)->Name = "EG";
  AddNew<TFloor>(building)->Name = "OG";
  const TJson j = building.ToJSON();
  ASSERT_TRUE(j["children"].is_array());
  ASSERT_EQ(j["children"].size(), 2u);
  EXPECT_EQ(j["children"][0]["name"], "EG");
  EXPECT_EQ(j["children"][1]["name"], "OG");
  EXPECT_EQ(KeysOf(j).back(), "children");
}

// Unlike "children", the "ports" pair is written even when there is nothing in it. The search in
// the compact dump makes sure the value is an empty array and not null, which is what a JSON value
// that was never made an array would give.
TEST(NodeJsonWrite, PanelWithoutPortsWritesEmptyArray) {
  TPatchPanel panel;
  panel.SetPortCount(0);
  const TJson j = panel.ToJSON();
  ASSERT_TRUE(j.contains("ports"));
  EXPECT_TRUE(j["ports"].is_array());
  EXPECT_TRUE(j["ports"].empty());
  EXPECT_NE(j.dump().find("\"ports\":[]"), std::string::npos);
}

TEST(NodeJsonWrite, FloorPlanEntryOnlyWithPlan) {
  TFloor floor;
  floor.Id = "{AB-1}";
  EXPECT_FALSE(floor.ToJSON().contains("plan"));
  // The entry is built from the floor's id and the extension: the id keeps its capitals while
  // ".JPG" becomes ".jpg". The bytes themselves stay out of the object, which holds just this
  // path.
  floor.SetPlan(QByteArray("img"), ".JPG");
  const TJson j = floor.ToJSON();
  EXPECT_EQ(j["plan"], "plans/{AB-1}.jpg");
  EXPECT_EQ(KeysOf(j), (Keys{"type", "id", "name", "notes", "level", "plan"}));
}

// The floor id alone decides whether a port counts as placed: it is set here while PlanX and PlanY
// are left alone, and the whole "plan" object appears. Without it the port has no pair for its
// floor or its coordinates.
TEST(PortJsonWrite, PlacementOnlyWhenPlaced) {
  TPort port;
  port.Number = 4;
  EXPECT_EQ(KeysOf(port.ToJSON()), (Keys{"nr", "caption", "target", "remote", "cable", "color", "vlan", "notes"}));
  port.SetPlanFloor("{F}");
  EXPECT_EQ(KeysOf(port.ToJSON()).back(), "plan");
  EXPECT_EQ(KeysOf(port.ToJSON()["plan"]), (Keys{"floor", "x", "y"}));
}

struct RoundCase {
  const char* Name;
  float value;
  const char* text;
};

class PortPlanRoundingTest : public ::testing::TestWithParam<RoundCase> {};

// A float such as 0.1f is really 0.10000000149 when widened to double, and would be dumped with
// that tail. Rounding to five decimals before writing keeps the text short and stable, and both
// coordinates must go through it.
TEST_P(PortPlanRoundingTest, WritesFiveDecimals) {
  TPort port;
  port.SetPlanFloor("{F}");
  port.PlanX = GetParam().value;
  port.PlanY = GetParam().value;
  const TJson plan = port.ToJSON()["plan"];
  EXPECT_EQ(plan["x"].dump(), GetParam().text);
  EXPECT_EQ(plan["y"].dump(), GetParam().text);
}

// Traced through: 0.123456 is 12345.6 hundred-thousandths, which rounds to 12346 and gives
// 0.12346; 0.333333 is 33333.3 and gives 0.33333; 0.999999 is 99999.9 and rounds up to 1. Whole
// values still print with ".0", since they stay floating-point numbers in the JSON.
INSTANTIATE_TEST_SUITE_P(Values, PortPlanRoundingTest,
                         ::testing::Values(RoundCase{"SixDecimalsRounded", 0.123456f, "0.12346"},
                                           RoundCase{"OneDecimal", 0.1f, "0.1"},
                                           RoundCase{"SixDecimalsCut", 0.333333f, "0.33333"},
                                           RoundCase{"One", 1.0f, "1.0"}, RoundCase{"Zero", 0.0f, "0.0"},
                                           RoundCase{"RoundedUpToOne", 0.999999f, "1.0"}),
                         CaseName());

// ---- Reading nodes ------------------------------------------------------------------------------

TEST(NodeJsonRead, IdentityFields) {
  TRoom room;
  room.FromJSON(ParseJson(R"({"type": "floor", "id": "{X}", "name": "Büro", "notes": "n", "roomno": "E.10"})"));
  EXPECT_EQ(room.Id, "{X}");
  EXPECT_EQ(room.Name, "Büro");
  EXPECT_EQ(room.Notes, "n");
  EXPECT_EQ(room.RoomNo, "E.10");  // the node's own "type" is not examined
}

struct MissingIdCase {
  const char* Name;
  const char* json;
};

class MissingIdTest : public ::testing::TestWithParam<MissingIdCase> {};

// Two buildings read the same text, so the id can be neither kept from before the read nor derived
// from the content: it has to be made anew on each read. A null id counts as a missing one.
TEST_P(MissingIdTest, GetsFreshId) {
  TBuilding a, b;
  const QString old = a.Id;
  a.FromJSON(ParseJson(GetParam().json));
  b.FromJSON(ParseJson(GetParam().json));
  EXPECT_TRUE(IsGuidText(a.Id)) << a.Id.toStdString();
  EXPECT_NE(a.Id, old);
  EXPECT_NE(a.Id, b.Id);
}

INSTANTIATE_TEST_SUITE_P(Objects, MissingIdTest,
                         ::testing::Values(MissingIdCase{"Absent", R"({"name": "x"})"},
                                           MissingIdCase{"Null", R"({"id": null, "name": "x"})"}),
                         CaseName());

TEST(NodeJsonRead, MissingStringsBecomeEmpty) {
  // The fields are filled first to show that reading replaces the state of the node. A key that is
  // not in the object clears its field; it does not leave the old value standing.
  TSite site;
  site.Name = "alt";
  site.ShortName = "A";
  site.Address = "B";
  site.Contact = "C";
  site.FromJSON(ParseJson(R"({"id": "{S}"})"));
  EXPECT_EQ(site.Name, "");
  EXPECT_EQ(site.ShortName, "");
  EXPECT_EQ(site.Address, "");
  EXPECT_EQ(site.Contact, "");
}

struct RackCase {
  const char* Name;
  const char* json;
  TRackWidth width;
  int height;
};

class RackReadTest : public ::testing::TestWithParam<RackCase> {};

TEST_P(RackReadTest, WidthAndHeightRules) {
  TRack rack;
  rack.FromJSON(ParseJson(GetParam().json));
  EXPECT_EQ(rack.Width, GetParam().width) << GetParam().json;
  EXPECT_EQ(rack.HeightHE, GetParam().height) << GetParam().json;
}

// There are two different fallbacks for the height. A number out of range is pulled to the nearest
// end of 1 to 60, so -5 gives 1 and 61 gives 60, while a missing value or text that is no number
// gives the default 42. The width is matched exactly: ten with the inch sign gives rw10, and the
// other spellings here, even with one blank more, give rw19.
INSTANTIATE_TEST_SUITE_P(Values, RackReadTest,
                         ::testing::Values(RackCase{"Empty", R"({})", rw19, 42},
                                           RackCase{"ZeroUnits", R"({"he": 0})", rw19, 1},
                                           RackCase{"NegativeUnits", R"({"he": -5})", rw19, 1},
                                           RackCase{"AboveSixtyUnits", R"({"he": 61})", rw19, 60},
                                           RackCase{"SixtyUnits", R"({"he": 60})", rw19, 60},
                                           RackCase{"UnitsAsText", R"({"he": "24"})", rw19, 24},
                                           RackCase{"UnitsNotANumber", R"({"he": "x"})", rw19, 42},
                                           RackCase{"TenInch", R"({"width": "10\""})", rw10, 42},
                                           RackCase{"TenWithoutInchSign", R"({"width": "10"})", rw19, 42},
                                           RackCase{"TenInchWithBlank", R"({"width": "10\" "})", rw19, 42},
                                           RackCase{"TenAsNumber", R"({"width": 10})", rw19, 42},
                                           RackCase{"NineteenInch", R"({"width": "19\""})", rw19, 42}),
                         CaseName());

// The four expected values are checked for each row, so a row that sets one key also shows that
// the other three fall back to their defaults.
struct PanelCase {
  const char* Name;
  const char* json;
  int pos;
  int height;
  TPanelKind kind;
  TRackWidth width;
};

class PanelReadTest : public ::testing::TestWithParam<PanelCase> {};

TEST_P(PanelReadTest, PositionHeightKindWidthRules) {
  TPatchPanel panel;
  panel.FromJSON(ParseJson(GetParam().json));
  EXPECT_EQ(panel.PosHE, GetParam().pos) << GetParam().json;
  EXPECT_EQ(panel.HeightHE, GetParam().height) << GetParam().json;
  EXPECT_EQ(panel.Kind, GetParam().kind) << GetParam().json;
  EXPECT_EQ(panel.Width, GetParam().width) << GetParam().json;
}

// The position has a lower limit of 1 but is not cut at the tallest rack's 60 units: 100 stays
// 100. The height is held between 1 and 10, so 12 gives 10. A kind outside the list, 9 or -1,
// becomes pkOther, whereas a missing kind means pkCopper.
INSTANTIATE_TEST_SUITE_P(Values, PanelReadTest,
                         ::testing::Values(PanelCase{"Empty", R"({})", 1, 1, pkCopper, rw19},
                                           PanelCase{"PositionZero", R"({"pos": 0})", 1, 1, pkCopper, rw19},
                                           PanelCase{"PositionNegative", R"({"pos": -4})", 1, 1, pkCopper, rw19},
                                           PanelCase{"PositionHundred", R"({"pos": 100})", 100, 1, pkCopper, rw19},
                                           PanelCase{"HeightAboveTen", R"({"he": 12})", 1, 10, pkCopper, rw19},
                                           PanelCase{"HeightZero", R"({"he": 0})", 1, 1, pkCopper, rw19},
                                           PanelCase{"HeightAsText", R"({"he": "2"})", 1, 2, pkCopper, rw19},
                                           PanelCase{"HeightNotANumber", R"({"he": "x"})", 1, 1, pkCopper, rw19},
                                           PanelCase{"KindSwitch", R"({"kind": 2})", 1, 1, pkSwitch, rw19},
                                           PanelCase{"KindOther", R"({"kind": 5})", 1, 1, pkOther, rw19},
                                           PanelCase{"KindBeyondTheList", R"({"kind": 9})", 1, 1, pkOther, rw19},
                                           PanelCase{"KindNegative", R"({"kind": -1})", 1, 1, pkOther, rw19},
                                           PanelCase{"TenInch", R"({"width": "10\""})", 1, 1, pkCopper, rw10}),
                         CaseName());

// A number with a fraction is an error and not a case for the default, unlike the text "x" in the
// tables above. The exception must reach the caller.
TEST(NodeJsonRead, FractionalIntegerFieldFailsTheLoad) {
  TPatchPanel panel;
  EXPECT_THROW(panel.FromJSON(ParseJson(R"({"he": 2.5})")), ERackoraError);
  TSite site;
  // The rack sits four levels below the site, so the error has to pass through every nested read
  // without being taken for a child to skip. The value 1e1 equals ten, but the JSON parser stores
  // a number with an exponent as floating point, and that is enough to refuse it.
  const TJson nested = ParseJson(R"({"children": [{"type": "building", "children": [{"type": "floor",
      "children": [{"type": "room", "children": [{"type": "rack", "he": 1e1}]}]}]}]})");
  EXPECT_THROW(site.FromJSON(nested), ERackoraError);
}

TEST(NodeJsonRead, DeviceTypeIdIsRead) {
  TPatchPanel panel;
  panel.FromJSON(ParseJson(R"({"deviceType": "{T}"})"));
  EXPECT_EQ(panel.TypeId, "{T}");
  // The second read on the same panel shows that a missing "deviceType" clears the id left by the
  // first.
  panel.FromJSON(ParseJson(R"({})"));
  EXPECT_EQ(panel.TypeId, "");
}

TEST(NodeJsonRead, FloorPlanEntryGivesLowerCaseExtension) {
  TFloor floor;
  // The extension starts at the last dot: the one inside the braces must not count, so the result
  // is ".png" and not something beginning with ".B}". PlanFile keeps the spelling it was read
  // with; the lower case applies to PlanExt alone.
  floor.FromJSON(ParseJson(R"({"level": "EG", "plan": "plans/{A.B}.PNG"})"));
  EXPECT_EQ(floor.Level, "EG");
  EXPECT_EQ(floor.PlanFile, "plans/{A.B}.PNG");
  EXPECT_EQ(floor.PlanExt(), ".png");
  // Without a dot in the name there is no extension, and the result is empty, not the whole name.
  floor.FromJSON(ParseJson(R"({"plan": "plans/noext"})"));
  EXPECT_EQ(floor.PlanExt(), "");
  floor.FromJSON(ParseJson(R"({})"));
  EXPECT_EQ(floor.PlanFile, "");
  EXPECT_EQ(floor.PlanExt(), "");
}

// ---- Child rules --------------------------------------------------------------------------------

struct ChildCase {
  const char* Name;
  TNodeType parent;
  const char* children;  // the "children" value
  // The names of the children that survive, in the order of the array; an empty list means that
  // the node ends up with none.
  std::vector<QString> expectedNames;
};

class ChildRulesTest : public ::testing::TestWithParam<ChildCase> {};

TEST_P(ChildRulesTest, ReadsOnlyAllowedKinds) {
  const TNodePtr node = CreateNode(GetParam().parent);
  // The stale floor is put under whatever parent the case names, even a panel, so it must also be
  // gone where the new "children" value is no array or brings nothing usable.
  AddNew<TFloor>(*node)->Name = "stale";  // existing children are replaced
  // The case holds raw JSON text for the value, so the object is put together as text and then
  // parsed. That lets a row supply an object or mixed entries where an array of nodes is expected.
  const std::string text = std::string(R"({"name": "p", "children": )") + GetParam().children + "}";
  node->FromJSON(TJson::parse(text));
  std::vector<QString> names;
  for (const TNodePtr& c : node->Children()) {
    names.push_back(c->Name);
    EXPECT_EQ(c->Parent(), node.get());
    // ChildClass is dereferenced inside the loop, so this is reached just for children that were
    // kept. For a panel, which takes none, the body must not run at all.
    EXPECT_EQ(c->NodeType(), *node->ChildClass());
  }
  EXPECT_EQ(names, GetParam().expectedNames);
}

// An entry that does not fit is dropped by itself and the ones after it are still read. The tag
// must name exactly the kind one level below the parent, in upper or lower case: a floor directly
// under a site is dropped, and so is a project inside a project.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChildRulesTest,
    ::testing::Values(
        ChildCase{"CaseInsensitiveTag",
                  ntBuilding,
                  R"([{"type": "Floor", "name": "EG"}, {"type": "FLOOR", "name": "OG"}])",
                  {"EG", "OG"}},
        ChildCase{"WrongLevelSkipped",
                  ntSite,
                  R"([{"type": "floor", "name": "EG"}, {"type": "building", "name": "H"}])",
                  {"H"}},
        ChildCase{"UnknownTagSkipped",
                  ntSite,
                  R"([{"type": "haus", "name": "X"}, {"type": "building", "name": "H"}])",
                  {"H"}},
        ChildCase{"MissingTypeSkipped", ntSite, R"([{"name": "X"}, {"type": null, "name": "Y"}])", {}},
        ChildCase{"NonObjectsSkipped", ntRoom, R"([1, "rack", null, [], {"type": "rack", "name": "R"}])", {"R"}},
        ChildCase{"ChildrenNotArray", ntSite, R"({"type": "building", "name": "H"})", {}},
        ChildCase{"PanelHasNoChildren", ntPanel, R"([{"type": "panel", "name": "X"}])", {}},
        ChildCase{"ProjectHoldsSites",
                  ntProject,
                  R"([{"type": "site", "name": "S"}, {"type": "Project", "name": "P"}])",
                  {"S"}}),
    CaseName());

TEST(NodeJsonRead, ChildrenReadRecursively) {
  TSite site;
  site.FromJSON(ParseJson(R"({"name": "S", "children": [{"type": "building", "name": "B", "children": [
      {"type": "floor", "name": "F", "children": [{"type": "room", "name": "R", "children": [
      {"type": "rack", "name": "K", "he": 20, "children": [{"type": "panel", "name": "P", "pos": 5,
       "ports": [{"caption": "a"}]}]}]}]}]}]})"));
  ASSERT_EQ(site.Children().size(), 1u);
  // The four steps go from building to floor, room and rack. These are plain pointers into the
  // tree held by the site, so they are good only while the site lives and is not read again.
  const TDocNode* rack = site.Children()[0]->Children()[0]->Children()[0]->Children()[0].get();
  ASSERT_EQ(rack->NodeType(), ntRack);
  EXPECT_EQ(static_cast<const TRack*>(rack)->HeightHE, 20);
  // The cast has no check of its own; it relies on the child rule that a rack takes nothing but
  // panels.
  const auto* panel = static_cast<const TPatchPanel*>(rack->Children()[0].get());
  EXPECT_EQ(panel->PosHE, 5);
  ASSERT_EQ(panel->PortCount(), 1);
  EXPECT_EQ(panel->Ports()[0]->Caption(), "a");
  // Rack() must lead back to the very node the panel was read into, which shows that parents are
  // linked during the read.
  EXPECT_EQ(panel->Rack(), rack);
}

TEST(NodeJsonRead, RoundTripKeepsEveryField) {
  TSite site;
  site.Name = "Hauptsitz";
  site.ShortName = "HS";
  site.Address = "Weg 1";
  site.Contact = "Frau A";
  auto* building = AddNew<TBuilding>(site);
  building->Address = "Weg 1a";
  auto* floor = AddNew<TFloor>(*building);
  floor->Level = "EG";
  auto* room = AddNew<TRoom>(*floor);
  room->RoomNo = "E.01";
  auto* rack = AddNew<TRack>(*room);
  rack->Location = "Ecke";
  // The port texts and the placement go on the third port, so the two empty ports before it must
  // survive as well for it to keep its number.
  auto* panel = AddPanel(*rack, 40, 2, pkSwitch, 3);
  panel->Ports()[2]->SetTarget("Büro");
  panel->Ports()[2]->SetVLAN("10");
  panel->Ports()[2]->SetPlanFloor(floor->Id);
  panel->Ports()[2]->PlanX = 0.5f;

  // Comparing the two JSON forms covers the whole tree in one step, including ids, child order and
  // port numbers. The coordinate 0.5 is chosen so that writing with five decimals loses nothing.
  const TJson first = site.ToJSON();
  TSite copy;
  copy.FromJSON(first);
  EXPECT_EQ(copy.ToJSON(), first);
}

// ---- Reading ports ------------------------------------------------------------------------------

TEST(PanelPortsRead, CappedAt96AndRenumbered) {
  TJson ports = TJson::array();
  // The numbers 500 to 599 can be told apart from any valid port number, so a port that kept its
  // "nr" would show. The array type has to be set before the loop, so that each push_back appends
  // an object.
  for (int i = 0; i < 100; ++i) ports.push_back({{"nr", 500 + i}, {"caption", std::to_string(i)}});
  TPatchPanel panel;
  // A braced list made of key and value pairs becomes a JSON object, here one with the single key
  // "ports".
  panel.FromJSON(TJson{{"ports", ports}});
  ASSERT_EQ(panel.PortCount(), 96);
  for (int i = 0; i < 96; ++i) {
    EXPECT_EQ(panel.Ports()[i]->Number, i + 1);
    EXPECT_EQ(panel.Ports()[i]->Caption(), QString::number(i));
  }
}

TEST(PanelPortsRead, NumbersComeFromPositionNotNr) {
  TPatchPanel panel;
  // The entry 5 is no object and is skipped without using up a number. The ports read as 7 and 3
  // therefore become 1 and 2, with no gap and in the order of the array.
  panel.FromJSON(ParseJson(R"({"ports": [{"nr": 7, "caption": "sieben"}, 5, {"nr": 3, "caption": "drei"}]})"));
  ASSERT_EQ(panel.PortCount(), 2);
  EXPECT_EQ(panel.Ports()[0]->Number, 1);
  EXPECT_EQ(panel.Ports()[0]->Caption(), "sieben");
  EXPECT_EQ(panel.Ports()[1]->Number, 2);
  EXPECT_EQ(panel.Ports()[1]->Caption(), "drei");
}

// The list has 106 entries. If the limit were applied to the position in the array, the ten
// strings would take places and only 86 ports would be left; it has to count the ports made.
TEST(PanelPortsRead, NonObjectsDoNotCountTowardsTheLimit) {
  TJson ports = TJson::array();
  for (int i = 0; i < 10; ++i) ports.push_back("x");
  for (int i = 0; i < 96; ++i) ports.push_back(TJson::object());
  TPatchPanel panel;
  panel.FromJSON(TJson{{"ports", ports}});
  EXPECT_EQ(panel.PortCount(), 96);
}

struct PortListCase {
  const char* Name;
  const char* json;
};

class PanelWithoutPortListTest : public ::testing::TestWithParam<PortListCase> {};

// Reading replaces the ports a new panel starts with, even when the object has no usable list. An
// object in place of the array is not taken as a single port.
TEST_P(PanelWithoutPortListTest, EndsWithNoPorts) {
  TPatchPanel panel;  // starts with 24
  panel.FromJSON(ParseJson(GetParam().json));
  EXPECT_EQ(panel.PortCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Objects, PanelWithoutPortListTest,
                         ::testing::Values(PortListCase{"Absent", R"({})"}, PortListCase{"Null", R"({"ports": null})"},
                                           PortListCase{"Object", R"({"ports": {"nr": 1}})"},
                                           PortListCase{"EmptyArray", R"({"ports": []})"}),
                         CaseName());

struct PlanCase {
  const char* Name;
  const char* plan;
  const char* floor;
  float x;
  float y;
};

class PortPlanReadTest : public ::testing::TestWithParam<PlanCase> {};

TEST_P(PortPlanReadTest, ClampsAndDefaults) {
  // The port starts out placed at 0.7, a value that none of the cases expects, so a field the read
  // leaves untouched shows up.
  TPort port;
  port.SetPlanFloor("{OLD}");
  port.PlanX = 0.7f;
  port.PlanY = 0.7f;
  // The case's text goes in as raw JSON, and the "plan" pair is left out altogether when the case
  // has no text for it.
  const std::string text =
      std::string(R"({"caption": "c")") + (*GetParam().plan ? ", \"plan\": " : "") + GetParam().plan + "}";
  port.FromJSON(TJson::parse(text));
  EXPECT_EQ(port.PlanFloor(), GetParam().floor) << text;
  EXPECT_FLOAT_EQ(port.PlanX, GetParam().x) << text;
  EXPECT_FLOAT_EQ(port.PlanY, GetParam().y) << text;
}

// Text is turned into a number first and clamped to 0 to 1 afterwards, so "2" gives 1 and "abc"
// gives 0. A missing coordinate is 0. Without a floor the coordinates are still read, but the
// floor id is empty and the port is therefore not placed.
INSTANTIATE_TEST_SUITE_P(
    Cases, PortPlanReadTest,
    ::testing::Values(PlanCase{"Clamped", R"({"floor": "{F}", "x": 1.7, "y": -0.2})", "{F}", 1.0f, 0.0f},
                      PlanCase{"NumberAsText", R"({"floor": "{F}", "x": "0.25", "y": 0.5})", "{F}", 0.25f, 0.5f},
                      PlanCase{"LettersAsZero", R"({"floor": "{F}", "x": "abc"})", "{F}", 0.0f, 0.0f},
                      PlanCase{"TextClamped", R"({"floor": "{F}", "x": "2"})", "{F}", 1.0f, 0.0f},
                      PlanCase{"WithoutFloor", R"({"x": 0.5, "y": 0.5})", "", 0.5f, 0.5f},
                      PlanCase{"Absent", "", "", 0.0f, 0.0f},        // no "plan": placement cleared
                      PlanCase{"Text", R"("{F}")", "", 0.0f, 0.0f},  // not an object
                      PlanCase{"Array", R"([0.1, 0.2])", "", 0.0f, 0.0f}),
    CaseName());

TEST(PortRead, FieldsAndNumberDefault) {
  TPort port;
  port.Number = 8;
  // The old caption must go because the object has no "caption". Texts and number follow different
  // rules here: a missing text is cleared.
  port.SetCaption("alt");
  port.FromJSON(ParseJson(R"({"target": "T", "remote": "R", "cable": "Cat6", "color": "Rot",
                             "vlan": "20", "notes": "N"})"));
  EXPECT_EQ(port.Number, 8);  // no "nr": the current number stays
  EXPECT_EQ(port.Caption(), "");
  EXPECT_EQ(port.Target(), "T");
  EXPECT_EQ(port.Remote(), "R");
  EXPECT_EQ(port.CableType(), "Cat6");
  EXPECT_EQ(port.Color(), "Rot");
  EXPECT_EQ(port.VLAN(), "20");
  EXPECT_EQ(port.Notes(), "N");
  // Read by itself, a port takes "nr" as it comes. The numbering by position seen in the panel
  // tests is the work of the panel.
  port.FromJSON(ParseJson(R"({"nr": 12})"));
  EXPECT_EQ(port.Number, 12);
}

}  // namespace
