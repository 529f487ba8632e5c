// The page list of a selection: which pages, in which order.
#include "uPrint.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

TDocNode* Add(TDocNode* parent, TNodeType kind, const QString& name) {
  TDocNode* n = parent->AddChild(CreateNode(kind));
  n->Name = name;
  return n;
}

TPatchPanel* AddDevice(TDocNode* rack, const QString& name, TPanelKind kind, int pos, int he, int ports) {
  auto* p = static_cast<TPatchPanel*>(Add(rack, ntPanel, name));
  p->Kind = kind;
  p->PosHE = pos;
  p->HeightHE = he;
  p->SetPortCount(ports);
  return p;
}

void GivePlan(TDocNode* floor) { static_cast<TFloor*>(floor)->SetPlan(QByteArray("not decoded here"), ".png"); }

// The rack of the worked example, devices added out of their rack order.
TDocNode* ExampleRack(TDocNode* parent, const QString& name) {
  TDocNode* rack = Add(parent, ntRack, name);
  AddDevice(rack, name + "/Switch", pkSwitch, 38, 2, 96);
  AddDevice(rack, name + "/Panel", pkCopper, 42, 1, 24);
  AddDevice(rack, name + "/KM", pkCableMgmt, 41, 1, 0);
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
  static const char* kinds[] = {"rack", "panel", "floor"};
  return QStringLiteral("%1 %2 %3").arg(QString::fromLatin1(kinds[p.Kind]), p.Node->Name, QString::number(p.SubPage));
}

class BuildPagesTest : public ::testing::TestWithParam<TPagesCase> {};

TEST_P(BuildPagesTest, PagesInTreeOrder) {
  TProject project;
  TDocNode* node = GetParam().Build(project);
  QStringList actual;
  for (const TPageDef& p : BuildPages(node, GetParam().WithRackOverview)) actual << Describe(p);
  EXPECT_EQ(actual, GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Selections, BuildPagesTest,
    ::testing::Values(
        TPagesCase{"RackWithPanelCableManagerAndSwitch",
                   [](TProject& p) { return ExampleRack(Add(&p, ntSite, "S"), "R"); },
                   true,
                   {"rack R 0", "panel R/Panel 0", "panel R/Switch 0", "panel R/Switch 1"}},
        TPagesCase{"RackWithoutOverview",
                   [](TProject& p) { return ExampleRack(Add(&p, ntSite, "S"), "R"); },
                   false,
                   {"panel R/Panel 0", "panel R/Switch 0", "panel R/Switch 1"}},
        TPagesCase{"FloorWithoutPlanOrRacks",
                   [](TProject& p) {
                     TDocNode* floor = Add(Add(Add(&p, ntSite, "S"), ntBuilding, "B"), ntFloor, "F");
                     Add(floor, ntRoom, "Leer");
                     return floor;
                   },
                   true,
                   {}},
        TPagesCase{"BlankPlateDirectly",
                   [](TProject& p) {
                     return AddDevice(Add(Add(&p, ntSite, "S"), ntRack, "R"), "Blende", pkBlank, 1, 1, 0);
                   },
                   true,
                   {"panel Blende 0"}},
        TPagesCase{"CableManagerDirectlyEvenWithPorts",
                   [](TProject& p) {
                     return AddDevice(Add(Add(&p, ntSite, "S"), ntRack, "R"), "KM", pkCableMgmt, 1, 1, 24);
                   },
                   true,
                   {"panel KM 0"}},
        TPagesCase{"NoNode", [](TProject&) { return nullptr; }, true, {}},
        TPagesCase{"WholeProject",
                   [](TProject& p) {
                     TDocNode* s1 = Add(&p, ntSite, "S1");
                     TDocNode* b1 = Add(s1, ntBuilding, "B1");
                     TDocNode* eg = Add(b1, ntFloor, "EG");
                     GivePlan(eg);
                     ExampleRack(Add(eg, ntRoom, "R1"), "A1");
                     TDocNode* og = Add(b1, ntFloor, "OG");  // no plan
                     TDocNode* wall = Add(Add(og, ntRoom, "R2"), ntRack, "W");
                     AddDevice(wall, "PP-W", pkCopper, 9, 1, 12);
                     TDocNode* s2 = Add(&p, ntSite, "S2");
                     GivePlan(Add(Add(s2, ntBuilding, "B2"), ntFloor, "UG"));
                     return &p;
                   },
                   true,
                   {"floor EG 0", "rack A1 0", "panel A1/Panel 0", "panel A1/Switch 0", "panel A1/Switch 1",
                    "rack W 0", "panel PP-W 0", "floor UG 0"}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(PageText, NumberAndCount) {
  EXPECT_EQ(PageText(2, 7), "Seite 2 / 7");
  EXPECT_EQ(PageText(12, 120), "Seite 12 / 120");
}

TEST(PageTitle, ByKind) {
  TProject project;
  TDocNode* rack = ExampleRack(Add(&project, ntSite, "S"), "Rack A1");
  const TPageList pages = BuildPages(rack, true);
  ASSERT_EQ(pages.size(), 4u);
  EXPECT_EQ(PageTitle(pages[0]), "Netzwerkschrank: Rack A1");
  EXPECT_EQ(PageTitle(pages[1]), "Patchpanel Kupfer (RJ45): Rack A1/Panel");
  EXPECT_EQ(PageTitle(pages[3]), "Switch: Rack A1/Switch (Fortsetzung)");
}

}  // namespace
