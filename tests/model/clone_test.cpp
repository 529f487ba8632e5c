// Duplicating elements: fresh ids, copied plan images, outlet placements moved onto copied floors.
#include "ModelTestUtil.h"

#include <QImage>

#include <gtest/gtest.h>

#include <set>

namespace {

// Lists ids in pre-order: the node itself, then each child's subtree. A copy of the same shape
// therefore gives a list of the same length as its source.
void CollectIds(const TDocNode& n, std::vector<QString>& ids) {
  ids.push_back(n.Id);
  for (const TNodePtr& c : n.Children()) CollectIds(*c, ids);
}

// Site > building > two floors; the rack stands in a room of the upper floor, its outlets are
// placed on the lower floor, on its own floor and on a floor of another site.
class CloneTest : public ::testing::Test {
 protected:
  // Prepares the source with state that a copy must drop (file name, loaded name, modified flag,
  // plan cache, outlets on floors outside the copy) next to state it must keep.
  void SetUp() override {
    site.Name = "Hauptsitz";
    site.FileName = "/daten/Hauptsitz.kbsite";
    site.LoadedName = "Hauptsitz";
    site.Modified = true;
    building = AddNew<TBuilding>(site);
    ground = AddNew<TFloor>(*building, "EG");
    // The length 11 is given explicitly: one byte 0x89 and the ten characters of "PNG-ground".
    // These are not real image bytes; the tests compare them without decoding.
    ground->SetPlan(QByteArray("\x89PNG-ground", 11), ".png");
    ground->SetPlanCache(std::make_shared<QImage>(2, 2, QImage::Format_ARGB32));
    upper = AddNew<TFloor>(*building, "OG");
    upper->SetPlan(QByteArray("jpeg-upper"), ".jpg");
    auto* room = AddNew<TRoom>(*upper);
    rack = AddNew<TRack>(*room);
    panel = AddPanel(*rack, 10, 1, pkCopper, 4);
    Place(0, ground->Id, 0.25f, 0.75f);
    Place(1, upper->Id, 0.5f, 0.5f);
    // This id belongs to no floor below the site, so even a copy of the whole building has no
    // floor to move the outlet to.
    Place(2, "{FOREIGN-FLOOR}", 0.1f, 0.2f);
    panel->Ports()[3]->SetCaption("frei");
  }

  // The index counts from 0, while port numbers count from 1: Place(1, ...) puts port 2 on a plan.
  void Place(int index, const QString& floorId, float x, float y) {
    TPort& p = *panel->Ports()[index];
    p.SetPlanFloor(floorId);
    p.PlanX = x;
    p.PlanY = y;
  }

  TSite site;
  // Plain pointers into the tree below site. They stay usable as long as the tests leave the
  // original nodes in place.
  TBuilding* building = nullptr;
  TFloor* ground = nullptr;
  TFloor* upper = nullptr;
  TRack* rack = nullptr;
  TPatchPanel* panel = nullptr;
};

TEST_F(CloneTest, EveryNodeGetsNewUniqueId) {
  const TNodePtr copy = site.Clone();
  std::vector<QString> sourceIds, copyIds;
  CollectIds(site, sourceIds);
  CollectIds(*copy, copyIds);
  ASSERT_EQ(copyIds.size(), sourceIds.size());
  const std::set<QString> source(sourceIds.begin(), sourceIds.end());
  const std::set<QString> copied(copyIds.begin(), copyIds.end());
  // A set drops duplicates, so equal sizes mean that no id occurs twice within the copy. The loop
  // then checks that none was taken over from the source.
  EXPECT_EQ(copied.size(), copyIds.size());
  for (const QString& id : copyIds) {
    EXPECT_TRUE(IsGuidText(id)) << id.toStdString();
    EXPECT_EQ(source.count(id), 0u) << id.toStdString();
  }
}

// Comparing the JSON form before and after shows that cloning neither hangs the copy into the site
// nor writes to the source.
TEST_F(CloneTest, CopyIsDetachedAndSourceUnchanged) {
  const TJson before = site.ToJSON();
  const TNodePtr copy = building->Clone();
  EXPECT_EQ(copy->Parent(), nullptr);
  EXPECT_EQ(copy->NodeType(), ntBuilding);
  EXPECT_EQ(site.Children().size(), 1u);
  EXPECT_EQ(site.ToJSON(), before);
}

// The three placed outlets lie on floors that a rack copy does not contain. Their coordinates must
// fall back to 0 too, for instance port 1 from 0.25 and 0.75.
TEST_F(CloneTest, RackLosesPlacementsOutsideTheCopy) {
  const TNodePtr copy = rack->Clone();
  const auto& ports = static_cast<TPatchPanel&>(*copy->Children()[0]).Ports();
  ASSERT_EQ(ports.size(), 4u);
  for (const auto& port : ports) {
    EXPECT_FALSE(port->IsPlaced());
    EXPECT_EQ(port->PlanX, 0.0f);
    EXPECT_EQ(port->PlanY, 0.0f);
  }
  EXPECT_EQ(ports[3]->Caption(), "frei");
  EXPECT_TRUE(panel->Ports()[0]->IsPlaced());  // the source keeps its outlets
}

TEST_F(CloneTest, FloorCopyMovesItsOwnOutletsOntoTheCopy) {
  const TNodePtr copy = upper->Clone();
  auto& floorCopy = static_cast<TFloor&>(*copy);
  // The copy starts at the floor, so the way down is room, rack and then panel.
  const auto* rackCopy = copy->Children()[0]->Children()[0].get();
  const auto& ports = static_cast<const TPatchPanel&>(*rackCopy->Children()[0]).Ports();
  EXPECT_FALSE(ports[0]->IsPlaced());  // was on the lower floor, which is not copied
  EXPECT_EQ(ports[1]->PlanFloor(), floorCopy.Id);
  EXPECT_FLOAT_EQ(ports[1]->PlanX, 0.5f);
  EXPECT_FLOAT_EQ(ports[1]->PlanY, 0.5f);
  EXPECT_FALSE(ports[2]->IsPlaced());
  // The source outlet must still name the original floor; remapping may touch the copy alone.
  EXPECT_EQ(panel->Ports()[1]->PlanFloor(), upper->Id);
}

// Both floors are inside the copy here, so ports 1 and 2 follow to their new floor ids with
// unchanged coordinates. Port 3 names the foreign floor and loses its placement.
TEST_F(CloneTest, BuildingCopyRemapsEveryInnerFloor) {
  const TNodePtr copy = building->Clone();
  const auto& groundCopy = static_cast<const TFloor&>(*copy->Children()[0]);
  const auto& upperCopy = static_cast<const TFloor&>(*copy->Children()[1]);
  const TDocNode* rackCopy = upperCopy.Children()[0]->Children()[0].get();
  const auto& ports = static_cast<const TPatchPanel&>(*rackCopy->Children()[0]).Ports();
  EXPECT_EQ(ports[0]->PlanFloor(), groundCopy.Id);
  EXPECT_FLOAT_EQ(ports[0]->PlanX, 0.25f);
  EXPECT_FLOAT_EQ(ports[0]->PlanY, 0.75f);
  EXPECT_EQ(ports[1]->PlanFloor(), upperCopy.Id);
  EXPECT_FALSE(ports[2]->IsPlaced());
}

TEST_F(CloneTest, PlanImagesAreCopiedCachesAreNot) {
  const TNodePtr copy = building->Clone();
  const auto& groundCopy = static_cast<const TFloor&>(*copy->Children()[0]);
  const auto& upperCopy = static_cast<const TFloor&>(*copy->Children()[1]);
  EXPECT_EQ(groundCopy.PlanData(), ground->PlanData());
  EXPECT_EQ(groundCopy.PlanExt(), ".png");
  EXPECT_EQ(upperCopy.PlanData(), upper->PlanData());
  EXPECT_EQ(upperCopy.PlanExt(), ".jpg");
  EXPECT_EQ(groundCopy.PlanCache(), nullptr);
  EXPECT_NE(ground->PlanCache(), nullptr);
  // The plan's entry name is built from the floor id. It must use the copy's id, or source and
  // copy would name the same entry.
  EXPECT_EQ(groundCopy.ToJSON()["plan"], Utf8("plans/" + groundCopy.Id + ".png"));
}

TEST_F(CloneTest, FloorWithoutPlanStaysWithoutPlan) {
  ground->ClearPlan();
  const TNodePtr copy = ground->Clone();
  EXPECT_FALSE(static_cast<const TFloor&>(*copy).HasPlan());
}

// File name, loaded name and modified flag tie a site to its file. The copy starts without them,
// while descriptive fields carry over.
TEST_F(CloneTest, SiteCopyHasNoFileStateAndKeepsFields) {
  site.ShortName = "HS";
  site.Contact = "Frau A";
  const TNodePtr copy = site.Clone();
  const auto& siteCopy = static_cast<const TSite&>(*copy);
  EXPECT_EQ(siteCopy.Name, "Hauptsitz");
  EXPECT_EQ(siteCopy.ShortName, "HS");
  EXPECT_EQ(siteCopy.Contact, "Frau A");
  EXPECT_EQ(siteCopy.FileName, "");
  EXPECT_EQ(siteCopy.LoadedName, "");
  EXPECT_FALSE(siteCopy.Modified);
}

// Out-of-range values are corrected in the copy: position 0 becomes 1 and height 14 becomes 10.
// The repeated port number 9 is replaced by the port's place in the list, giving 1 to 4.
TEST_F(CloneTest, CopyHoldsNormalisedValues) {
  panel->PosHE = 0;
  panel->HeightHE = 14;
  panel->Ports()[0]->Number = 9;
  panel->Ports()[2]->Number = 9;
  const TNodePtr copy = panel->Clone();
  const auto& panelCopy = static_cast<const TPatchPanel&>(*copy);
  EXPECT_EQ(panelCopy.PosHE, 1);
  EXPECT_EQ(panelCopy.HeightHE, 10);
  for (int i = 0; i < panelCopy.PortCount(); ++i) EXPECT_EQ(panelCopy.Ports()[i]->Number, i + 1);
}

}  // namespace
