// Rack height units: free places, conflicts, order of devices, used units and lookup by unit.
#include "ModelTestUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace {

// The position is the lowest unit a device covers: {40, 2} takes units 40 and 41. The width comes
// last with a default, so a case names it only when it matters.
struct Device {
  int pos;
  int height;
  TRackWidth width = rw19;
};

// Adds the devices in list order, so index i in the list is also index i in Children(). PanelAt
// and the expected values given per device depend on this. Positions are not checked, which lets
// the cases build overlapping or oversized racks.
std::unique_ptr<TRack> MakeRack(int height, const std::vector<Device>& devices, TRackWidth width = rw19) {
  auto rack = std::make_unique<TRack>();
  rack->HeightHE = height;
  rack->Width = width;
  for (const Device& d : devices) AddPanel(*rack, d.pos, d.height)->Width = d.width;
  return rack;
}

// The cast is unchecked: it holds because the racks built here contain nothing but panels. The
// index must be below the number of children, and the rack keeps ownership of the returned panel.
TPatchPanel* PanelAt(const TRack& rack, size_t index) {
  return static_cast<TPatchPanel*>(rack.Children()[index].get());
}

// ---- NextFreeHE ---------------------------------------------------------------------------------

struct FreeCase {
  const char* Name;
  int rackHeight;
  std::vector<Device> devices;
  int need;
  // The lowest unit of the block found, not its top: two free units at the top of a 42 unit rack
  // give 41. It is 1 when nothing fits.
  int expected;
};

class NextFreeHETest : public ::testing::TestWithParam<FreeCase> {};

TEST_P(NextFreeHETest, HighestFreeBlock) {
  const auto rack = MakeRack(GetParam().rackHeight, GetParam().devices);
  EXPECT_EQ(rack->NextFreeHE(GetParam().need), GetParam().expected);
}

// One device of height 1 in each unit from 1 to height, so no unit stays free.
std::vector<Device> FullRack(int height) {
  std::vector<Device> devices;
  for (int i = 1; i <= height; ++i) devices.push_back({i, 1});
  return devices;
}

// Blocks are searched from the top down. With units 42 and 39-40 taken, two units do not fit into
// the gap at 41, so the answer is 37 (units 37-38), while one unit gives 41. In "NoBlockAtAll" the
// device at 3 leaves only 1-2 and 4-5 for a need of three, and the result falls back to 1. A
// result of 1 therefore does not prove that the block is free.
INSTANTIATE_TEST_SUITE_P(
    Racks, NextFreeHETest,
    ::testing::Values(FreeCase{"EmptyOneUnit", 42, {}, 1, 42}, FreeCase{"EmptyTwoUnits", 42, {}, 2, 41},
                      FreeCase{"BelowTopDevicesOneUnit", 42, {{42, 1}, {40, 2}}, 1, 39},
                      FreeCase{"BelowTopDevicesThreeUnits", 42, {{42, 1}, {40, 2}}, 3, 37},
                      FreeCase{"GapTooSmallIsSkipped", 42, {{42, 1}, {39, 2}}, 2, 37},
                      FreeCase{"GapExactlyFits", 42, {{42, 1}, {39, 2}}, 1, 41},
                      FreeCase{"FullRackGivesOne", 12, FullRack(12), 1, 1},
                      FreeCase{"TallerThanRackGivesOne", 9, {}, 12, 1}, FreeCase{"ExactlyRackHeight", 9, {}, 9, 1},
                      FreeCase{"OnlyBottomFree", 4, {{2, 3}}, 1, 1}, FreeCase{"NoBlockLargeEnough", 6, {{3, 1}}, 3, 4},
                      FreeCase{"NoBlockAtAll", 5, {{3, 1}}, 3, 1},
                      FreeCase{"DeviceAboveRackTopIgnoredByLimit", 10, {{11, 2}}, 1, 10}),
    CaseName());

// ---- HasConflict --------------------------------------------------------------------------------

struct ConflictCase {
  const char* Name;
  TRackWidth rackWidth;
  int rackHeight;
  std::vector<Device> devices;
  // Must be as long as the device list, because the test reads it by device index without a check.
  std::vector<bool> conflicts;  // one per device
};

class HasConflictTest : public ::testing::TestWithParam<ConflictCase> {};

// The panel asked about is itself a child of the rack, so the check has to leave it out of the
// comparison; otherwise "Adjacent" would report conflicts.
TEST_P(HasConflictTest, FitAndOverlap) {
  const ConflictCase& c = GetParam();
  const auto rack = MakeRack(c.rackHeight, c.devices, c.rackWidth);
  for (size_t i = 0; i < c.devices.size(); ++i)
    EXPECT_EQ(rack->HasConflict(PanelAt(*rack, i)), c.conflicts[i]) << "device " << i;
}

// A conflict is a unit below 1, a top above the rack, a 19 inch device in a 10 inch rack, or a
// shared unit. {10, 2} and {11, 2} share unit 11, but {10, 2} and {12, 2} only touch. The last two
// cases use the largest int as position, where adding the height in int would overflow.
INSTANTIATE_TEST_SUITE_P(
    Racks, HasConflictTest,
    ::testing::Values(ConflictCase{"AtUnitZero", rw19, 42, {{0, 1}}, {true}},
                      ConflictCase{"TopBeyondRack", rw19, 42, {{42, 2}}, {true}},
                      ConflictCase{"TopAtRackHeight", rw19, 42, {{41, 2}}, {false}},
                      ConflictCase{"Wide19In10Rack", rw10, 12, {{1, 1, rw19}}, {true}},
                      ConflictCase{"Narrow10In19Rack", rw19, 12, {{1, 1, rw10}}, {false}},
                      ConflictCase{"Narrow10In10Rack", rw10, 12, {{1, 1, rw10}}, {false}},
                      ConflictCase{"SharedUnit", rw19, 42, {{10, 2}, {11, 2}}, {true, true}},
                      ConflictCase{"Adjacent", rw19, 42, {{10, 2}, {12, 2}}, {false, false}},
                      ConflictCase{"Contained", rw19, 42, {{10, 4}, {11, 1}, {20, 1}}, {true, true, false}},
                      ConflictCase{"SamePosition", rw19, 42, {{5, 1}, {5, 1}}, {true, true}},
                      ConflictCase{"HighestPositionTallDevice", rw19, 42, {{2147483647, 8}}, {true}},
                      ConflictCase{
                          "HighestPositionTwoDevices", rw19, 42, {{2147483647, 10}, {2147483640, 8}}, {true, true}}),
    CaseName());

// The probe is never added to the rack. At unit 11 it meets the device covering 10-11; at unit 12
// it sits directly above it.
TEST(HasConflict, DeviceOutsideTheRackIsComparedWithAllChildren) {
  const auto rack = MakeRack(42, {{10, 2}});
  TPatchPanel probe;
  probe.PosHE = 11;
  EXPECT_TRUE(rack->HasConflict(&probe));
  probe.PosHE = 12;
  EXPECT_FALSE(rack->HasConflict(&probe));
}

// The top is position + height - 1, here 2147483647 + 8 - 1 = 2147483654. That exceeds int, so the
// sum needs a 64-bit type.
TEST(TopHE, HighestPositionCountsOnWithoutWrapping) {
  const auto rack = MakeRack(42, {{2147483647, 8}});
  const TPatchPanel* p = PanelAt(*rack, 0);
  EXPECT_EQ(p->TopHE(), 2147483654LL);
  EXPECT_EQ(p->HERangeText(), "HE 2147483647-2147483654");
  EXPECT_EQ(rack->PanelAtHE(2147483647), p);
  EXPECT_EQ(rack->PanelAtHE(42), nullptr);
}

// ---- Order, sums and lookup ---------------------------------------------------------------------

TEST(SortedPanels, TopDeviceFirst) {
  // The last panel gets its position only after it was added, so the sorted list must follow the
  // current PosHE and not the order of insertion.
  auto rack = MakeRack(42, {{1, 1}, {42, 1}, {20, 1}});
  AddNew<TPatchPanel>(*rack)->PosHE = 7;
  std::vector<int> positions;
  for (const TPatchPanel* p : rack->SortedPanels()) positions.push_back(p->PosHE);
  EXPECT_EQ(positions, (std::vector<int>{42, 20, 7, 1}));
  const std::vector<TPatchPanel*> sorted = rack->SortedPanels();
  const std::vector<const TPatchPanel*> sortedReadOnly = std::as_const(*rack).SortedPanels();
  // The two overloads return vectors of different pointer types, which have no common ==. Passing
  // both end iterators makes std::equal compare the lengths as well.
  EXPECT_TRUE(std::equal(sorted.begin(), sorted.end(), sortedReadOnly.begin(), sortedReadOnly.end()));
  EXPECT_EQ(rack->Children().size(), 4u);
  EXPECT_EQ(PanelAt(*rack, 0)->PosHE, 1);  // child order untouched
  EXPECT_TRUE(MakeRack(42, {})->SortedPanels().empty());
}

struct UsedCase {
  const char* Name;
  std::vector<Device> devices;
  int used;
};

class UsedHETest : public ::testing::TestWithParam<UsedCase> {};

// Heights are simply added up, without regard to the rack's 12 units or to units counted twice.
TEST_P(UsedHETest, SumsHeights) { EXPECT_EQ(MakeRack(12, GetParam().devices)->UsedHE(), GetParam().used); }

// "Overlapping" gives 1 + 2 + 1 = 4 although only units 1 and 2 are covered, and "BeyondTheTop"
// gives 10 + 10 = 20 in a rack of 12.
INSTANTIATE_TEST_SUITE_P(Racks, UsedHETest,
                         ::testing::Values(UsedCase{"Empty", {}, 0},
                                           UsedCase{"ThreeDevices", {{1, 1}, {3, 2}, {6, 1}}, 4},
                                           UsedCase{"Overlapping", {{1, 1}, {1, 2}, {2, 1}}, 4},
                                           UsedCase{"BeyondTheTop", {{12, 10}, {1, 10}}, 20}),
                         CaseName());

struct AtCase {
  const char* Name;
  std::vector<Device> devices;
  int unit;
  int expectedIndex;  // -1: none
};

class PanelAtHETest : public ::testing::TestWithParam<AtCase> {};

// Both overloads are asked, and both must return the same panel object or null.
TEST_P(PanelAtHETest, FirstDeviceCoveringUnit) {
  const auto rack = MakeRack(42, GetParam().devices);
  const TPatchPanel* hit = rack->PanelAtHE(GetParam().unit);
  const TPatchPanel* expected = GetParam().expectedIndex < 0 ? nullptr : PanelAt(*rack, GetParam().expectedIndex);
  EXPECT_EQ(hit, expected);
  EXPECT_EQ(std::as_const(*rack).PanelAtHE(GetParam().unit), expected);
}

// The lookup goes by the devices' units, not by the rack height: {42, 2} is found at unit 43 of a
// 42 unit rack. When several devices cover a unit, child order decides: at unit 11 both {10, 3}
// and {11, 1} match, and index 1 wins.
INSTANTIATE_TEST_SUITE_P(
    Racks, PanelAtHETest,
    ::testing::Values(AtCase{"TopUnitOfDevice", {{40, 2}}, 41, 0}, AtCase{"LowestUnitOfDevice", {{40, 2}}, 40, 0},
                      AtCase{"BelowDevice", {{40, 2}}, 39, -1}, AtCase{"AboveDevice", {{40, 2}}, 42, -1},
                      AtCase{"BeyondRackTopEmpty", {{41, 2}}, 43, -1}, AtCase{"BeyondRackTopCovered", {{42, 2}}, 43, 0},
                      AtCase{"FirstInChildOrder", {{1, 1}, {10, 3}, {11, 1}}, 11, 1}, AtCase{"EmptyRack", {}, 1, -1}),
    CaseName());

}  // namespace
