// The page list of a selection: which pages, in which order.
#include "CaseName.h"
#include "TestModel.h"
#include "uPrint.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The bytes are no picture, yet a floor with them gets its page in the list: building the list
// depends on a plan being there, not on decoding it.
void GivePlan(TFloor& floor) { floor.SetPlan(QByteArray("not decoded here"), ".png"); }

// The rack of the worked example, devices added out of their rack order.
TRack* ExampleRack(TDocNode& parent, const QString& name) {
  // The switch covers units 38-39, the panel 42 and the cable manager 41. Adding the lowest one
  // first makes the tests notice a page list that follows child order instead of rack order.
  TRack* rack = AddNew<TRack>(parent, name);
  AddPanel(*rack, 38, 2, pkSwitch, 96, name + "/Switch");
  AddPanel(*rack, 42, 1, pkCopper, 24, name + "/Panel");
  AddPanel(*rack, 41, 1, pkCableMgmt, 0, name + "/KM");
  return rack;
}

struct TPagesCase {
  const char* Name;
  // Builds a tree under the project and returns the node to print.
  std::function<TDocNode*(TProject&)> Build;
  bool WithRackOverview;
  QStringList Expected;  // "kind name sheet"
};

QString Describe(const TPageDef& p) {
  // Indexed by the page kind, so the order of these names has to match the order of the kind
  // values.
  static const char* kinds[] = {"rack", "panel", "floor"};
  // Passing the three texts in one arg call keeps a percent sign in a node name from being taken
  // as a place marker.
  return QStringLiteral("%1 %2 %3").arg(QString::fromLatin1(kinds[p.Kind]), p.Node->Name, QString::number(p.SubPage));
}

class BuildPagesTest : public ::testing::TestWithParam<TPagesCase> {};

TEST_P(BuildPagesTest, PagesInTreeOrder) {
  // Has to outlive the page list, whose entries point to nodes of this tree.
  TProject project;
  TDocNode* node = GetParam().Build(project);
  QStringList actual;
  for (const TPageDef& p : BuildPages(node, GetParam().WithRackOverview)) actual << Describe(p);
  EXPECT_EQ(actual, GetParam().Expected);
}

// The switch with 96 ports takes sheets 0 and 1, the panel with 24 ports just sheet 0. Inside a
// rack the cable manager gets no page, but when selected directly it does. In the whole project a
// floor's plan comes first, then each rack followed by its panels from the top down.
INSTANTIATE_TEST_SUITE_P(
    Selections, BuildPagesTest,
    ::testing::Values(TPagesCase{"RackWithPanelCableManagerAndSwitch",
                                 [](TProject& p) { return ExampleRack(*AddNew<TSite>(p, "S"), "R"); },
                                 true,
                                 {"rack R 0", "panel R/Panel 0", "panel R/Switch 0", "panel R/Switch 1"}},
                      TPagesCase{"RackWithoutOverview",
                                 [](TProject& p) { return ExampleRack(*AddNew<TSite>(p, "S"), "R"); },
                                 false,
                                 {"panel R/Panel 0", "panel R/Switch 0", "panel R/Switch 1"}},
                      TPagesCase{"FloorWithoutPlanOrRacks",
                                 [](TProject& p) {
                                   // The empty room shows that a floor lacking both a plan and
                                   // racks gives no page at all, even with the overview switched
                                   // on.
                                   TFloor* floor = AddNew<TFloor>(*AddNew<TBuilding>(*AddNew<TSite>(p, "S"), "B"), "F");
                                   AddNew<TRoom>(*floor, "Leer");
                                   return floor;
                                 },
                                 true,
                                 {}},
                      TPagesCase{"BlankPlateDirectly",
                                 [](TProject& p) {
                                   return AddPanel(*AddNew<TRack>(*AddNew<TSite>(p, "S"), "R"), 1, 1, pkBlank, 0,
                                                   "Blende");
                                 },
                                 true,
                                 {"panel Blende 0"}},
                      TPagesCase{"CableManagerDirectlyEvenWithPorts",
                                 [](TProject& p) {
                                   // The 24 ports do not add sheets to a cable manager: it remains
                                   // a single page.
                                   return AddPanel(*AddNew<TRack>(*AddNew<TSite>(p, "S"), "R"), 1, 1, pkCableMgmt, 24,
                                                   "KM");
                                 },
                                 true,
                                 {"panel KM 0"}},
                      TPagesCase{"NoNode", [](TProject&) { return nullptr; }, true, {}},
                      TPagesCase{"WholeProject",
                                 [](TProject& p) {
                                   auto* b1 = AddNew<TBuilding>(*AddNew<TSite>(p, "S1"), "B1");
                                   auto* eg = AddNew<TFloor>(*b1, "EG");
                                   GivePlan(*eg);
                                   ExampleRack(*AddNew<TRoom>(*eg, "R1"), "A1");
                                   // Contributes no floor page, but its rack and panel are still
                                   // listed.
                                   auto* og = AddNew<TFloor>(*b1, "OG");  // no plan
                                   AddPanel(*AddNew<TRack>(*AddNew<TRoom>(*og, "R2"), "W"), 9, 1, pkCopper, 12, "PP-W");
                                   // A floor with a plan and no rooms gives exactly one page, and
                                   // the second site follows after the first one is complete.
                                   GivePlan(*AddNew<TFloor>(*AddNew<TBuilding>(*AddNew<TSite>(p, "S2"), "B2"), "UG"));
                                   return &p;
                                 },
                                 true,
                                 {"floor EG 0", "rack A1 0", "panel A1/Panel 0", "panel A1/Switch 0",
                                  "panel A1/Switch 1", "rack W 0", "panel PP-W 0", "floor UG 0"}}),
    CaseName());

TEST(PageText, NumberAndCount) {
  EXPECT_EQ(PageText(2, 7), "Seite 2 / 7");
  EXPECT_EQ(PageText(12, 120), "Seite 12 / 120");
}

// Index 2 is the first sheet of the switch and index 3 the second, which is why only the latter is
// tested for the "(Fortsetzung)" suffix. The count is asserted first because the titles are read
// by index.
TEST(PageTitle, ByKind) {
  TProject project;
  TRack* rack = ExampleRack(*AddNew<TSite>(project, "S"), "Rack A1");
  const TPageList pages = BuildPages(rack, true);
  ASSERT_EQ(pages.size(), 4u);
  EXPECT_EQ(PageTitle(pages[0]), "Netzwerkschrank: Rack A1");
  EXPECT_EQ(PageTitle(pages[1]), "Patchpanel Kupfer (RJ45): Rack A1/Panel");
  EXPECT_EQ(PageTitle(pages[3]), "Switch: Rack A1/Switch (Fortsetzung)");
}

}  // namespace
