// The path of a connection through panels: from the wall outlet to the switch, from wherever it is
// followed, and how it ends at a free port or in a loop.
#include "Trace.h"
#include "LinkProbe.h"
#include "ModelTestUtil.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// One site cabled for every path of the table: the ground floor's rack "Rack A1" with the outlet
// panel PP-A1-01, the panels PP-A1-02 to PP-A1-08 and the switch SW-Core-01; the upper floor's rack
// with PP-OG-01 and PP-OG-02.
struct TCabledSite {
  TTestTree Tree;
  TSite& Site = *Tree.Site;
  std::map<std::string, TPatchPanel*> Devices;
  TFloor* Upper = AddNew<TFloor>(*Tree.Building, QStringLiteral("1. OG"));

  TCabledSite() {
    Add(*Tree.Rack, "SW-Core-01", pkSwitch);
    for (int i = 1; i <= 8; ++i) Add(*Tree.Rack, QStringLiteral("PP-A1-%1").arg(i, 2, 10, QChar('0')), pkCopper);
    TRack* upperRack = AddNew<TRack>(*AddNew<TRoom>(*Upper, QStringLiteral("Verteiler OG")), QStringLiteral("Rack OG"));
    Add(*upperRack, "PP-OG-01", pkCopper);
    Add(*upperRack, "PP-OG-02", pkFiber);

    // Outlet, panel, switch.
    Outlet("PP-A1-01", 1, "E.10-1", "Büro E.010 Dose 1", Tree.Floor);
    Cord("PP-A1-01", 1, "SW-Core-01", 1);
    // An outlet by its "Ziel / Dose" alone, and one by its plan alone; neither has a caption.
    Outlet("PP-A1-01", 2, "", "Büro E.012", nullptr);
    Cord("PP-A1-01", 2, "SW-Core-01", 2);
    Outlet("PP-A1-01", 3, "E.14-1", "", Tree.Floor);
    Cord("SW-Core-01", 3, "PP-A1-01", 3);
    // Upstairs through two trunks: a cord to the next panel, its trunk down to the ground floor,
    // a cord to another panel, its trunk, and the last cord to the switch.
    Outlet("PP-OG-01", 3, "1.20-3", "Büro 1.20", Upper);
    Cord("PP-OG-01", 3, "PP-OG-02", 3);
    Trunk("PP-OG-02", 3, "PP-A1-02", 3);
    Cord("PP-A1-02", 3, "PP-A1-03", 3);
    Trunk("PP-A1-04", 3, "PP-A1-03", 3);
    Cord("SW-Core-01", 4, "PP-A1-04", 3);
    // A trunk whose far panel's front is free.
    Trunk("PP-A1-02", 8, "PP-A1-03", 8);
    Cord("PP-A1-02", 8, "SW-Core-01", 8);
    // Two panels without switch: an outlet patched to a panel that leads nowhere.
    Outlet("PP-A1-01", 6, "E.10-6", "Büro E.010 Dose 6", Tree.Floor);
    Cord("PP-A1-01", 6, "PP-A1-02", 6);
    // A ring through four panels, and one through two ports of one panel.
    Cord("PP-A1-05", 1, "PP-A1-06", 1);
    Trunk("PP-A1-06", 1, "PP-A1-07", 1);
    Cord("PP-A1-07", 1, "PP-A1-08", 1);
    Trunk("PP-A1-08", 1, "PP-A1-05", 1);
    Cord("PP-A1-05", 2, "PP-A1-05", 3);
    Trunk("PP-A1-05", 3, "PP-A1-05", 2);
    // Free ports: an outlet, a bare panel port, a switch port.
    Outlet("PP-A1-01", 4, "E.10-4", "Büro E.010 Dose 4", Tree.Floor);
  }

  void Add(TDocNode& rack, const QString& name, TPanelKind kind) {
    Devices[Utf8(name)] = AddPanel(rack, 40 - static_cast<int>(Devices.size()), 1, kind, 24, name);
  }
  TPortRef End(const std::string& device, int port) { return PortOf(*Devices.at(device), port); }
  void Outlet(const std::string& device, int port, const QString& caption, const QString& target, TFloor* floor) {
    TPort& p = *End(device, port).Port;
    p.SetCaption(caption);
    p.SetTarget(target);
    if (!floor) return;
    p.SetPlanFloor(floor->Id);
    p.PlanX = 0.5f;
    p.PlanY = 0.5f;
  }
  void Cord(const std::string& a, int pa, const std::string& b, int pb) {
    Connect(Site, lsPatch, End(a, pa), End(b, pb), nullptr);
  }
  void Trunk(const std::string& a, int pa, const std::string& b, int pb) {
    Connect(Site, lsTrunk, End(a, pa), End(b, pb), nullptr);
  }
  TTrace Trace(const std::string& device, int port) { return TracePath(Site, *Devices.at(device), port); }
};

struct TStart {
  const char* Device;
  int Port;
};

struct TPathCase {
  const char* Name;
  std::vector<TStart> Starts;  // every one gives the same path
  const char* Path;
};

void PrintTo(const TPathCase& c, std::ostream* os) { *os << c.Name; }

class TracePathTest : public ::testing::TestWithParam<TPathCase> {};

TEST_P(TracePathTest, SamePathFromEveryPortOnIt) {
  TCabledSite s;
  for (const TStart& start : GetParam().Starts) {
    const TTrace trace = s.Trace(start.Device, start.Port);
    EXPECT_EQ(Utf8(TraceText(trace)), GetParam().Path) << "from " << start.Device << " Port " << start.Port;
    for (const TTraceHop& hop : trace) EXPECT_NE(hop.Kind, hkLoop) << "from " << start.Device << " Port " << start.Port;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Paths, TracePathTest,
    ::testing::Values(
        TPathCase{"OutletPanelSwitch",
                  {{"PP-A1-01", 1}, {"SW-Core-01", 1}},
                  "Dose E.10-1 (Büro E.010 Dose 1, Erdgeschoss) → PP-A1-01 Port 1 → Patchkabel → SW-Core-01 Port 1"},
        TPathCase{"OutletByItsTargetAlone",
                  {{"PP-A1-01", 2}, {"SW-Core-01", 2}},
                  "Dose PP-A1-01/2 (Büro E.012) → PP-A1-01 Port 2 → Patchkabel → SW-Core-01 Port 2"},
        TPathCase{"OutletByItsPlanAlone",
                  {{"PP-A1-01", 3}, {"SW-Core-01", 3}},
                  "Dose E.14-1 (Erdgeschoss) → PP-A1-01 Port 3 → Patchkabel → SW-Core-01 Port 3"},
        TPathCase{
            "TwoTrunksBetweenTheFloors",
            {{"PP-OG-01", 3}, {"PP-OG-02", 3}, {"PP-A1-02", 3}, {"PP-A1-03", 3}, {"PP-A1-04", 3}, {"SW-Core-01", 4}},
            "Dose 1.20-3 (Büro 1.20, 1. OG) → PP-OG-01 Port 3 → Patchkabel → PP-OG-02 Port 3 → Trunkkabel → "
            "PP-A1-02 Port 3 → Patchkabel → PP-A1-03 Port 3 → Trunkkabel → PP-A1-04 Port 3 → Patchkabel → "
            "SW-Core-01 Port 4"},
        TPathCase{"TrunkToAFreeFront",
                  {{"PP-A1-02", 8}, {"PP-A1-03", 8}, {"SW-Core-01", 8}},
                  "PP-A1-03 Port 8 → Trunkkabel → PP-A1-02 Port 8 → Patchkabel → SW-Core-01 Port 8"},
        TPathCase{"OutletToAPanelWithoutSwitch",
                  {{"PP-A1-01", 6}, {"PP-A1-02", 6}},
                  "Dose E.10-6 (Büro E.010 Dose 6, Erdgeschoss) → PP-A1-01 Port 6 → Patchkabel → PP-A1-02 Port 6"},
        TPathCase{"FreePortWithItsOutlet",
                  {{"PP-A1-01", 4}},
                  "Dose E.10-4 (Büro E.010 Dose 4, Erdgeschoss) → PP-A1-01 Port 4"},
        TPathCase{"FreePanelPort", {{"PP-A1-01", 24}}, "PP-A1-01 Port 24"},
        TPathCase{"FreeSwitchPort", {{"SW-Core-01", 24}}, "SW-Core-01 Port 24"}),
    CaseName());

TEST(TracePath, HopsNameTheirDevicesPortsAndSides) {
  TCabledSite s;
  const TTrace trace = s.Trace("PP-A1-03", 3);
  ASSERT_EQ(trace.size(), 12u);
  const std::vector<THopKind> kinds{hkOutlet, hkPort, hkCable, hkPort, hkCable, hkPort,
                                    hkCable,  hkPort, hkCable, hkPort, hkCable, hkPort};
  std::vector<THopKind> got;
  for (const TTraceHop& hop : trace) got.push_back(hop.Kind);
  EXPECT_EQ(got, kinds);
  EXPECT_EQ(trace[0].Device, s.Devices.at("PP-OG-01"));
  EXPECT_EQ(trace[0].Port, 3);
  EXPECT_EQ(trace[4].Side, lsTrunk);
  EXPECT_EQ(trace[4].Device, nullptr);
  EXPECT_EQ(trace[6].Side, lsPatch);
  EXPECT_EQ(trace[11].Device, s.Devices.at("SW-Core-01"));
  EXPECT_EQ(trace[11].Port, 4);
}

struct TLoopCase {
  const char* Name;
  TStart Start;
  const char* Path;
};

void PrintTo(const TLoopCase& c, std::ostream* os) { *os << c.Name; }

class TraceLoopTest : public ::testing::TestWithParam<TLoopCase> {};

TEST_P(TraceLoopTest, StopsWhereThePathComesBack) {
  TCabledSite s;
  const TTrace trace = s.Trace(GetParam().Start.Device, GetParam().Start.Port);
  EXPECT_EQ(Utf8(TraceText(trace)), GetParam().Path);
  ASSERT_FALSE(trace.empty());
  EXPECT_EQ(trace.back().Kind, hkLoop);
  EXPECT_EQ(std::ranges::count(trace, hkLoop, &TTraceHop::Kind), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Loops, TraceLoopTest,
    ::testing::Values(
        TLoopCase{"FourPanels",
                  {"PP-A1-05", 1},
                  "PP-A1-05 Port 1 → Trunkkabel → PP-A1-08 Port 1 → Patchkabel → PP-A1-07 Port 1 → Trunkkabel → "
                  "PP-A1-06 Port 1 → Patchkabel → zurück zu PP-A1-05 Port 1: Schleife, der Verlauf endet hier"},
        TLoopCase{"FourPanelsFromAnother",
                  {"PP-A1-07", 1},
                  "PP-A1-07 Port 1 → Trunkkabel → PP-A1-06 Port 1 → Patchkabel → PP-A1-05 Port 1 → Trunkkabel → "
                  "PP-A1-08 Port 1 → Patchkabel → zurück zu PP-A1-07 Port 1: Schleife, der Verlauf endet hier"},
        TLoopCase{"TwoPortsOfOnePanel",
                  {"PP-A1-05", 2},
                  "PP-A1-05 Port 2 → Trunkkabel → PP-A1-05 Port 3 → Patchkabel → zurück zu PP-A1-05 Port 2: "
                  "Schleife, der Verlauf endet hier"}),
    CaseName());

TEST(TracePath, APortThatIsNotThereHasNoPath) {
  TCabledSite s;
  EXPECT_TRUE(s.Trace("PP-A1-01", 0).empty());
  EXPECT_TRUE(s.Trace("PP-A1-01", 25).empty());
}

TEST(TracePath, FollowsRenamesAndDisconnections) {
  TCabledSite s;
  s.Devices.at("SW-Core-01")->Name = "SW-Core-02";
  EXPECT_EQ(Utf8(TraceText(s.Trace("PP-A1-01", 1))),
            "Dose E.10-1 (Büro E.010 Dose 1, Erdgeschoss) → PP-A1-01 Port 1 → Patchkabel → SW-Core-02 Port 1");
  Disconnect(s.Site, lsTrunk, s.End("PP-A1-03", 3), nullptr);
  EXPECT_EQ(Utf8(TraceText(s.Trace("PP-A1-02", 3))),
            "Dose 1.20-3 (Büro 1.20, 1. OG) → PP-OG-01 Port 3 → Patchkabel → PP-OG-02 Port 3 → Trunkkabel → "
            "PP-A1-02 Port 3 → Patchkabel → PP-A1-03 Port 3");
  EXPECT_EQ(Utf8(TraceText(s.Trace("SW-Core-01", 4))), "PP-A1-04 Port 3 → Patchkabel → SW-Core-02 Port 4");
}

}  // namespace
