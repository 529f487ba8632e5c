// The sample site: its tree, its ports and outlets, and its generated plan.
#include "TestFiles.h"
#include "TestModel.h"
#include "uSample.h"
#include "uWorkspace.h"

#include <QDir>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Returns the first device of that name in the order NodesOf yields them, or nullptr when no
// device has it. Callers that use the result at once rely on the name being in the sample.
TPatchPanel* Device(TSite& site, const QString& name) {
  for (TPatchPanel* p : NodesOf<TPatchPanel>(site))
    if (p->Name == name) return p;
  return nullptr;
}

// gtest constructs a new fixture for each test, so a test may edit the site or move it away. The
// site is built by the member initializer, which runs before SetUp empties the shared type
// library.
struct SampleSiteTest : ::testing::Test {
  void SetUp() override { TypeLibrary().Clear(); }
  void TearDown() override { TypeLibrary().Clear(); }
  std::unique_ptr<TSite> site = BuildSampleSite();
};

}  // namespace

// An image that failed to decode would be null with size 0x0, so the size check covers decoding as
// well. The port positions tested below are fractions of these same 1600 by 1000 pixels.
TEST(SampleSite, PlanDecodesTo1600x1000) {
  const QImage plan = QImage::fromData(SamplePlanImage(), "PNG");
  EXPECT_EQ(plan.size(), QSize(1600, 1000));
}

// Pins both the order and the texts: a parent comes before its children, and the devices of a rack
// run from the top unit down, 42, 41, 40. The cable manager has no ports and so shows no port
// count.
TEST_F(SampleSiteTest, TreeInDepthFirstOrderWithDisplayTexts) {
  struct TRow {
    TNodeType Kind;
    const char* Text;
  };
  const TRow expected[] = {
      {ntSite, "Hauptsitz [HS] *"},
      {ntBuilding, "Hauptgebäude"},
      {ntFloor, "Erdgeschoss"},
      {ntRoom, "Serverraum (E.001)"},
      {ntRack, "Rack A1 (19\", 42 HE)"},
      {ntPanel, "HE 42: PP-A1-01 (16/24 Ports)"},
      {ntPanel, "HE 41: KM-01"},
      {ntPanel, "HE 40: SW-Core-01 (0/54 Ports)"},
      {ntFloor, "1. Obergeschoss"},
      {ntRoom, "Technik (1.05)"},
      {ntRack, "Wandverteiler 1.05 (10\", 9 HE)"},
      {ntPanel, "HE 9: PP-OG1-01 (0/12 Ports)"},
  };
  const auto nodes = NodesOf<TDocNode>(*site);
  // Must stop the test on a mismatch, because the loop indexes the table with positions of the
  // node list.
  ASSERT_EQ(nodes.size(), std::size(expected));
  QSet<QString> ids;
  for (size_t i = 0; i < nodes.size(); ++i) {
    EXPECT_EQ(nodes[i]->NodeType(), expected[i].Kind) << i;
    EXPECT_EQ(nodes[i]->DisplayText(), expected[i].Text) << i;
    EXPECT_EQ(nodes[i]->Id.size(), 38) << i;
    ids.insert(nodes[i]->Id);
  }
  // The set drops duplicates, so its size equals the node count just when no two ids are the same.
  EXPECT_EQ(ids.size(), static_cast<qsizetype>(nodes.size())) << "every element has an id of its own";
}

TEST_F(SampleSiteTest, FieldsOfTheElements) {
  EXPECT_EQ(site->Address, "Musterstraße 1, 12345 Musterstadt");
  EXPECT_EQ(site->Contact, "IT-Abteilung");
  EXPECT_TRUE(site->Modified);
  EXPECT_TRUE(site->FileName.isEmpty());
  EXPECT_TRUE(site->LoadedName.isEmpty());
  // The cast is unchecked; it holds because the first child of the sample site is the building, as
  // the tree test pins.
  EXPECT_EQ(static_cast<TBuilding&>(*site->Children()[0]).Address, "Musterstraße 1");

  const auto floors = NodesOf<TFloor>(*site);
  ASSERT_EQ(floors.size(), 2u);
  EXPECT_EQ(floors[0]->Level, "EG");
  EXPECT_EQ(floors[0]->PlanExt(), ".png");
  EXPECT_EQ(floors[1]->Level, "OG1");
  EXPECT_FALSE(floors[1]->HasPlan());

  const auto racks = NodesOf<TRack>(*site);
  ASSERT_EQ(racks.size(), 2u);
  EXPECT_EQ(racks[0]->Manufacturer, "Beispiel 800x1000");
  EXPECT_EQ(racks[1]->Width, rw10);

  struct TDeviceRow {
    const char* Name;
    TPanelKind Kind;
    TRackWidth Width;
    int Pos;
  };
  // The units 42 to 40 lie in the 19 inch rack and unit 9 in the 10 inch one. Each device is one
  // unit high, so neighbours touch without overlapping and HasConflict must be false for all four.
  for (const TDeviceRow& row :
       {TDeviceRow{"PP-A1-01", pkCopper, rw19, 42}, TDeviceRow{"KM-01", pkCableMgmt, rw19, 41},
        TDeviceRow{"SW-Core-01", pkSwitch, rw19, 40}, TDeviceRow{"PP-OG1-01", pkCopper, rw10, 9}}) {
    TPatchPanel* p = Device(*site, row.Name);
    ASSERT_NE(p, nullptr) << row.Name;
    EXPECT_EQ(p->Kind, row.Kind) << row.Name;
    EXPECT_EQ(p->Width, row.Width) << row.Name;
    EXPECT_EQ(p->PosHE, row.Pos) << row.Name;
    EXPECT_EQ(p->HeightHE, 1) << row.Name;
    EXPECT_TRUE(p->TypeId.isEmpty()) << row.Name;
    EXPECT_FALSE(p->Rack()->HasConflict(p)) << row.Name;
  }
}

// The table gives positions in plan pixels while a port stores fractions of the plan's width and
// height. Port 1 at 160, 90 must therefore hold 160 / 1600 = 0.1 and 90 / 1000 = 0.09.
TEST_F(SampleSiteTest, FilledPortsWithCaptionsTargetsAndPositions) {
  struct TPortRow {
    const char* Caption;
    const char* Target;
    int X, Y;
  };
  const TPortRow expected[] = {
      {"E.10-1", "Büro E.010 Dose 1", 160, 90},   {"E.10-2", "Büro E.010 Dose 2", 240, 90},
      {"E.11-1", "Büro E.011 Dose 1", 460, 90},   {"E.11-2", "Büro E.011 Dose 2", 540, 90},
      {"E.12-1", "Büro E.012 Dose 1", 760, 90},   {"E.12-2", "Büro E.012 Dose 2", 840, 90},
      {"E.13-1", "Büro E.013 Dose 1", 1060, 90},  {"E.13-2", "Büro E.013 Dose 2", 1140, 90},
      {"E.14-1", "Büro E.014 Dose 1", 1360, 90},  {"E.14-2", "Büro E.014 Dose 2", 1440, 90},
      {"E.15-1", "Büro E.015 Dose 1", 580, 910},  {"E.15-2", "Büro E.015 Dose 2", 660, 910},
      {"E.16-1", "Büro E.016 Dose 1", 980, 910},  {"E.16-2", "Büro E.016 Dose 2", 1060, 910},
      {"E.17-1", "Büro E.017 Dose 1", 1340, 910}, {"E.17-2", "Büro E.017 Dose 2", 1420, 910},
  };
  TPatchPanel* pp = Device(*site, "PP-A1-01");
  ASSERT_NE(pp, nullptr);
  ASSERT_EQ(pp->PortCount(), 24);
  const QString groundId = NodesOf<TFloor>(*site)[0]->Id;
  for (int i = 0; i < 24; ++i) {
    const TPort& port = *pp->Ports()[i];
    EXPECT_EQ(port.Number, i + 1);
    // The table has 16 rows for 24 ports. Ports 17 to 24 must be empty, and the continue keeps the
    // loop from reading past the table's end.
    if (i >= 16) {
      EXPECT_FALSE(port.IsUsed()) << "port " << i + 1;
      EXPECT_FALSE(port.IsPlaced()) << "port " << i + 1;
      EXPECT_TRUE(port.CableType().isEmpty()) << "port " << i + 1;
      continue;
    }
    EXPECT_EQ(port.Caption(), expected[i].Caption) << "port " << i + 1;
    EXPECT_EQ(port.Target(), expected[i].Target) << "port " << i + 1;
    EXPECT_EQ(port.CableType(), "Cat6A");
    EXPECT_EQ(port.Color(), "Blau");
    EXPECT_TRUE(port.Remote().isEmpty());
    EXPECT_EQ(port.PlanFloor(), groundId);
    // The float divisor matters: every X is below 1600, so an integer division would give 0.
    EXPECT_FLOAT_EQ(port.PlanX, expected[i].X / 1600.0f) << "port " << i + 1;
    EXPECT_FLOAT_EQ(port.PlanY, expected[i].Y / 1000.0f) << "port " << i + 1;
  }
  for (const char* empty : {"SW-Core-01", "PP-OG1-01"})
    for (const auto& port : Device(*site, empty)->Ports()) EXPECT_FALSE(port->IsUsed() || port->IsPlaced()) << empty;
  EXPECT_EQ(Device(*site, "KM-01")->PortCount(), 0);
}

// Compares pointers, so the references must name the very ports of the device and not equal
// copies, in port order.
TEST_F(SampleSiteTest, PortsOnFloorOfBothFloors) {
  const auto floors = NodesOf<TFloor>(*site);
  const TPortRefs ground = PortsOnFloor(floors[0]);
  TPatchPanel* pp = Device(*site, "PP-A1-01");
  ASSERT_EQ(ground.size(), 16u);
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(ground[i].Panel, pp);
    EXPECT_EQ(ground[i].Port, pp->Ports()[i].get());
  }
  EXPECT_TRUE(PortsOnFloor(floors[1]).empty());
  // 36 ports: the 24 of PP-A1-01 and the 12 of PP-OG1-01. Unplaced and empty ports count here too,
  // unlike in PortsOnFloor, which gives 16.
  EXPECT_EQ(OutletPorts(site.get()).size(), 24u + 12u) << "outlet panels only, the switch is left out";
}

// 27 ports in each of 2 rows make the 54 ports that the switch's display text shows.
TEST_F(SampleSiteTest, SwitchUsesTheSwitchLayoutOf27By2) {
  TPatchPanel* sw = Device(*site, "SW-Core-01");
  ASSERT_NE(sw, nullptr);
  EXPECT_TRUE(sw->SwitchLayout());
  EXPECT_EQ(sw->PortsPerRow(), 27);
  EXPECT_EQ(sw->PortRows(), 2);
}

TEST_F(SampleSiteTest, SavedLoadedAndWrittenAgainGivesTheSameDocumentApartFromSaved) {
  QTemporaryDir dir;
  TWorkspace ws;
  ws.SetFolder(dir.path());
  // The workspace root takes ownership and the fixture's site pointer is empty from here on, so
  // the rest of the test goes through added.
  auto* added = static_cast<TSite*>(ws.Root()->AddChild(std::move(site)));
  EXPECT_EQ(ws.ModifiedCount(), 1);
  ws.SaveSite(*added);
  const QString first = dir.filePath("Hauptsitz.kbsite");
  EXPECT_EQ(added->FileName, first);
  EXPECT_FALSE(added->Modified);

  // Loading and writing again sends each field through both directions; whatever the loader loses
  // or changes shows as a difference between the two files.
  const auto loaded = TWorkspace::LoadSiteFile(first);
  const QString second = dir.filePath("wieder.kbsite");
  TWorkspace::WriteSiteFile(*loaded, second);

  // The script removes the "saved" entry, which may differ between two writes, and dumps the rest
  // without sorting keys, so a changed order of pairs counts as a difference too.
  const QString compare = R"(
import json, sys, zipfile
def doc(path):
    with zipfile.ZipFile(path) as z:
        d = json.loads(z.read("site.json").decode("utf-8"))
    del d["saved"]
    return d
a, b = doc(sys.argv[1]), doc(sys.argv[2])
# Same pairs in the same order at every level.
print("same" if json.dumps(a) == json.dumps(b) else "different:\n" + json.dumps(a) + "\n" + json.dumps(b))
)";
  EXPECT_EQ(RunPython(compare, {first, second}).trimmed(), "same");

  const auto floors = NodesOf<TFloor>(*loaded);
  ASSERT_EQ(floors.size(), 2u);
  // The JSON comparison does not look at the plan's image, so the loaded plan is decoded here to
  // show that it came through the file.
  EXPECT_EQ(QImage::fromData(floors[0]->PlanData()).size(), QSize(1600, 1000));
  EXPECT_FALSE(floors[1]->HasPlan());
  EXPECT_EQ(Device(*loaded, "PP-A1-01")->DisplayText(), "HE 42: PP-A1-01 (16/24 Ports)");
  EXPECT_EQ(PortsOnFloor(floors[0]).size(), 16u);
}

// Ids are compared at two levels, so a builder that renewed the site's id but reused fixed ids
// below it would fail.
TEST(SampleSite, EachCallBuildsFreshIds) {
  const auto a = BuildSampleSite();
  const auto b = BuildSampleSite();
  EXPECT_NE(a->Id, b->Id);
  EXPECT_NE(a->Children()[0]->Id, b->Children()[0]->Id);
}
