// Connections between ports: both ends named at once, the texts that name the other end, what
// deleting or shrinking devices does to them, copies, their JSON form and the repair on load.
#include "LinkProbe.h"
#include "ModelTestUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <iterator>
#include <set>

namespace {

// Table rows print as their names.
template <typename Case>
requires requires(const Case& c) { c.Name; }
// GoogleTest finds this overload by argument-dependent lookup, because the case structs share its
// namespace. The constraint keeps it away from types without a Name member.
void PrintTo(const Case& c, std::ostream* os) { *os << c.Name; }

// Rack "Rack A1" with a copper panel, a fibre panel, a switch and a blind panel that holds ports
// (as a file may give them) though its kind takes none; rack "Rack B1" in another room with a
// copper panel.
struct TLinkedSite {
  // Must stay the first member: the reference Site and the device pointers below are initialised
  // from it in declaration order.
  TTestTree Tree;
  TSite& Site = *Tree.Site;
  TPatchPanel* Pp1 = Tree.AddPanel(pkCopper, 40, 1, 24, QStringLiteral("PP-A1-01"));
  TPatchPanel* Pp2 = Tree.AddPanel(pkFiber, 38, 1, 24, QStringLiteral("PP-A1-02"));
  TPatchPanel* Sw = Tree.AddPanel(pkSwitch, 36, 1, 24, QStringLiteral("SW-Core-01"));
  // Gives the repair and lookup tests a device whose ports exist although connections to them are
  // not allowed.
  TPatchPanel* Blank = Tree.AddPanel(pkBlank, 35, 1, 4, QStringLiteral("Blende"));
  TRoom* Room2 = AddNew<TRoom>(*Tree.Floor, QStringLiteral("Verteiler Nord"));
  TRack* Rack2 = AddNew<TRack>(*Room2, QStringLiteral("Rack B1"));
  TPatchPanel* Pp3 = AddPanel(*Rack2, 40, 1, pkCopper, 24, QStringLiteral("PP-B1-01"));
  // Owns an extracted subtree, so that device pointers into it stay valid until the test has made
  // its checks.
  TNodePtr Detached;  // what a test took out of the tree

  // Links store the id of the device they name, so the ids are replaced here, before a test makes
  // its first link.
  TLinkedSite() {
    // Fixed ids, so that a damaged link can name them.
    Pp1->Id = "{PP1}";
    Pp2->Id = "{PP2}";
    Sw->Id = "{SW}";
    Blank->Id = "{BL}";
    Pp3->Id = "{PP3}";
    Tree.Rack->Id = "{RACK}";
  }

  // The array order must match TDeviceIndex. A case table is built before its site exists, so it
  // names devices by index and the test looks them up here.
  TPatchPanel* Device(int index) const { return std::array{Pp1, Pp2, Sw, Blank, Pp3}[static_cast<std::size_t>(index)]; }
  std::string Json() const { return Site.ToJSON().dump(); }
};

enum TDeviceIndex { dPp1, dPp2, dSw, dBlank, dPp3 };

// Port is the number printed on the device, counting from 1, not an index into Ports().
struct TEnd {
  TDeviceIndex Device;
  int Port;
};

TPortRef RefOf(const TLinkedSite& s, const TEnd& end) { return PortOf(*s.Device(end.Device), end.Port); }

// Makes a connection for a test's setup. Passing no journal means that this step is not recorded
// for undoing.
void Link(TLinkedSite& s, TLinkSide side, const TEnd& a, const TEnd& b) {
  Connect(s.Site, side, RefOf(s, a), RefOf(s, b), nullptr);
}

// The stored texts that name other ends ("Ziel / Dose" and "Gegenstelle"), of every port that has one.
std::vector<std::string> EndTexts(const TSite& site) {
  std::vector<std::string> texts;
  // The const_cast serves the signature of NodesOf; the loop only reads the devices. Results
  // follow tree order, with rack A1 before rack B1, and the expected lists rely on that.
  for (const TPatchPanel* device : NodesOf<TPatchPanel>(const_cast<TSite&>(site)))
    for (const auto& port : device->Ports()) {
      const std::string at = Utf8(device->Name) + "/" + std::to_string(port->Number);
      // For one port the target comes before the remote. A port with both a trunk and a patch cord
      // therefore gives two entries in this order.
      if (!port->Target().isEmpty()) texts.push_back(at + " Ziel: " + Utf8(port->Target()));
      if (!port->Remote().isEmpty()) texts.push_back(at + " Gegenstelle: " + Utf8(port->Remote()));
    }
  return texts;
}

using TTexts = std::vector<std::string>;

// ---- Connecting and disconnecting ---------------------------------------------------------------

struct TLinkStep {
  // Selects the operation. A disconnecting step needs one end, since the other is found through
  // the link stored at that port.
  bool Connecting;  // else Disconnect(Side, A)
  TLinkSide Side;
  TEnd A;
  TEnd B;
};

TLinkStep Cord(TEnd a, TEnd b) { return {true, lsPatch, a, b}; }
TLinkStep Trunk(TEnd a, TEnd b) { return {true, lsTrunk, a, b}; }
// The second end is ignored when disconnecting; repeating the first merely fills the field.
TLinkStep Unplug(TLinkSide side, TEnd a) { return {false, side, a, a}; }

// Steps run in order on a fresh linked site. Ends and Texts describe the final state, in tree
// order, so ends freed on the way must be absent from both.
struct TConnectCase {
  const char* Name;
  std::vector<TLinkStep> Steps;
  TTexts Ends;
  TTexts Texts;
};

class ConnectTest : public ::testing::TestWithParam<TConnectCase> {};

// One journal collects the whole sequence. Undoing it must lead back to the state before the first
// step, not just before the last one, and redoing it must give the final state again.
TEST_P(ConnectTest, BothEndsNameEachOtherAndTheJournalRestoresEitherState) {
  TLinkedSite s;
  const std::string before = s.Json();
  TPortJournal journal;
  for (const TLinkStep& step : GetParam().Steps) {
    if (step.Connecting)
      Connect(s.Site, step.Side, RefOf(s, step.A), RefOf(s, step.B), &journal);
    else
      Disconnect(s.Site, step.Side, RefOf(s, step.A), &journal);
  }
  EXPECT_EQ(LinkEnds(s.Site), GetParam().Ends);
  EXPECT_EQ(EndTexts(s.Site), GetParam().Texts);
  // The lists above check the expected pairs; this checks the general rule that a link at one port
  // is answered by a link at its partner.
  ExpectBothEndsName(s.Site);

  // The JSON text serves as a snapshot of the site, so a field the journal failed to restore shows
  // up as a difference even if it is not a link.
  const std::string after = s.Json();
  RestoreBefore(s.Site, journal);
  EXPECT_EQ(s.Json(), before);
  RestoreAfter(s.Site, journal);
  EXPECT_EQ(s.Json(), after);
}

// Moving shows the rule best: after the cord from PP-A1-01/1 goes from switch port 1 to port 2,
// port 1 appears in neither list. In BothEndsWereConnectedElsewhere the third cord frees both
// switch ports at once. Front and rear are independent, so a patch cord and a trunk can share a
// port.
INSTANTIATE_TEST_SUITE_P(
    Sequences, ConnectTest,
    ::testing::Values(
        TConnectCase{"PatchCordNamesBothFronts",
                     {Cord({dPp1, 1}, {dSw, 1})},
                     {"PP-A1-01/1 Patch → SW-Core-01/1", "SW-Core-01/1 Patch → PP-A1-01/1"},
                     {"PP-A1-01/1 Gegenstelle: SW-Core-01 · Port 1", "SW-Core-01/1 Gegenstelle: PP-A1-01 · Port 1"}},
        TConnectCase{"TrunkNamesBothRears",
                     {Trunk({dPp1, 2}, {dPp3, 5})},
                     {"PP-A1-01/2 Trunk → PP-B1-01/5", "PP-B1-01/5 Trunk → PP-A1-01/2"},
                     {"PP-A1-01/2 Ziel: PP-B1-01 · Port 5", "PP-B1-01/5 Ziel: PP-A1-01 · Port 2"}},
        TConnectCase{"MovingACordFreesItsOldEnd",
                     {Cord({dPp1, 1}, {dSw, 1}), Cord({dPp1, 1}, {dSw, 2})},
                     {"PP-A1-01/1 Patch → SW-Core-01/2", "SW-Core-01/2 Patch → PP-A1-01/1"},
                     {"PP-A1-01/1 Gegenstelle: SW-Core-01 · Port 2", "SW-Core-01/2 Gegenstelle: PP-A1-01 · Port 1"}},
        TConnectCase{"TakingAConnectedPortFreesItsPartner",
                     {Cord({dPp1, 1}, {dSw, 1}), Cord({dPp3, 1}, {dSw, 1})},
                     {"SW-Core-01/1 Patch → PP-B1-01/1", "PP-B1-01/1 Patch → SW-Core-01/1"},
                     {"SW-Core-01/1 Gegenstelle: PP-B1-01 · Port 1", "PP-B1-01/1 Gegenstelle: SW-Core-01 · Port 1"}},
        TConnectCase{"BothEndsWereConnectedElsewhere",
                     {Cord({dPp1, 1}, {dSw, 1}), Cord({dPp3, 1}, {dSw, 2}), Cord({dPp1, 1}, {dPp3, 1})},
                     {"PP-A1-01/1 Patch → PP-B1-01/1", "PP-B1-01/1 Patch → PP-A1-01/1"},
                     {"PP-A1-01/1 Gegenstelle: PP-B1-01 · Port 1", "PP-B1-01/1 Gegenstelle: PP-A1-01 · Port 1"}},
        TConnectCase{"FrontAndRearAreApart",
                     {Cord({dPp1, 1}, {dSw, 1}), Trunk({dPp1, 1}, {dPp3, 1})},
                     {"PP-A1-01/1 Patch → SW-Core-01/1", "PP-A1-01/1 Trunk → PP-B1-01/1",
                      "SW-Core-01/1 Patch → PP-A1-01/1", "PP-B1-01/1 Trunk → PP-A1-01/1"},
                     {"PP-A1-01/1 Ziel: PP-B1-01 · Port 1", "PP-A1-01/1 Gegenstelle: SW-Core-01 · Port 1",
                      "SW-Core-01/1 Gegenstelle: PP-A1-01 · Port 1", "PP-B1-01/1 Ziel: PP-A1-01 · Port 1"}},
        TConnectCase{"SamePairTwiceIsOneConnection",
                     {Cord({dPp1, 1}, {dSw, 1}), Cord({dSw, 1}, {dPp1, 1})},
                     {"PP-A1-01/1 Patch → SW-Core-01/1", "SW-Core-01/1 Patch → PP-A1-01/1"},
                     {"PP-A1-01/1 Gegenstelle: SW-Core-01 · Port 1", "SW-Core-01/1 Gegenstelle: PP-A1-01 · Port 1"}},
        TConnectCase{"APortIsNotConnectedToItself", {Cord({dPp1, 1}, {dPp1, 1})}, {}, {}},
        TConnectCase{"CordBetweenTwoPortsOfOneDevice",
                     {Cord({dPp1, 1}, {dPp1, 2})},
                     {"PP-A1-01/1 Patch → PP-A1-01/2", "PP-A1-01/2 Patch → PP-A1-01/1"},
                     {"PP-A1-01/1 Gegenstelle: PP-A1-01 · Port 2", "PP-A1-01/2 Gegenstelle: PP-A1-01 · Port 1"}},
        TConnectCase{
            "DisconnectFreesBothEndsAndTheirTexts", {Cord({dPp1, 1}, {dSw, 1}), Unplug(lsPatch, {dSw, 1})}, {}, {}},
        TConnectCase{"DisconnectTakesOneSideOnly",
                     {Cord({dPp1, 1}, {dSw, 1}), Trunk({dPp1, 1}, {dPp3, 1}), Unplug(lsPatch, {dPp1, 1})},
                     {"PP-A1-01/1 Trunk → PP-B1-01/1", "PP-B1-01/1 Trunk → PP-A1-01/1"},
                     {"PP-A1-01/1 Ziel: PP-B1-01 · Port 1", "PP-B1-01/1 Ziel: PP-A1-01 · Port 1"}},
        TConnectCase{"DisconnectingAFreePortChangesNothing", {Unplug(lsTrunk, {dPp1, 1})}, {}, {}}),
    CaseName());

TEST(Connect, TrunkEndsTheOutletsOfBothPortsAPatchCordDoesNot) {
  TLinkedSite s;
  for (TPatchPanel* device : {s.Pp1, s.Pp3})
    for (int n : {1, 2}) {
      // Ports 1 and 2 of both panels start as outlets on the plan. Port 1 then gets a patch cord
      // and port 2 a trunk, so the two effects can be compared.
      PortAt(*device, n).SetPlanFloor(s.Tree.Floor->Id);
      PortAt(*device, n).PlanX = 0.5f;
    }
  Link(s, lsPatch, {dPp1, 1}, {dPp3, 1});
  Link(s, lsTrunk, {dPp1, 2}, {dPp3, 2});
  EXPECT_TRUE(PortAt(*s.Pp1, 1).IsPlaced());
  EXPECT_TRUE(PortAt(*s.Pp3, 1).IsPlaced());
  EXPECT_FALSE(PortAt(*s.Pp1, 2).IsPlaced());
  EXPECT_FALSE(PortAt(*s.Pp3, 2).IsPlaced());
  // Ending an outlet clears its coordinate as well as the floor: 0.5 goes back to 0.
  EXPECT_EQ(PortAt(*s.Pp1, 2).PlanX, 0.0f);
}

// Disconnecting must check that the far port points back before clearing it. Otherwise releasing a
// one-sided link would tear apart the valid connection of two other ports.
TEST(Connect, DisconnectLeavesAFarEndThatNamesAnotherPort) {
  TLinkedSite s;
  Link(s, lsPatch, {dSw, 5}, {dPp3, 5});
  // SetLink writes one end alone, unlike Connect, which is how the test makes this inconsistent
  // state.
  PortAt(*s.Pp1, 5).SetLink(lsPatch, {s.Sw->Id, 5});  // one-sided: the switch port names PP-B1-01
  Disconnect(s.Site, lsPatch, PortOf(*s.Pp1, 5), nullptr);
  EXPECT_EQ(LinkEnds(s.Site), (TTexts{"SW-Core-01/5 Patch → PP-B1-01/5", "PP-B1-01/5 Patch → SW-Core-01/5"}));
  // The far port's stored text must survive too, not just its link.
  EXPECT_EQ(PortAt(*s.Sw, 5).Remote(), "PP-B1-01 · Port 5");
}

TEST(Connect, LinkedPortIsEmptyForWhatNamesNothingOfTheSite) {
  TLinkedSite s;
  TPort& port = PortAt(*s.Pp1, 7);
  // Three ways to name nothing: an unknown device id, port 25 on a switch with 24 ports, and the
  // id of a rack, which exists but is no device.
  for (const TPortLink& link : {TPortLink{"{GONE}", 1}, TPortLink{s.Sw->Id, 25}, TPortLink{s.Tree.Rack->Id, 1}}) {
    port.SetLink(lsPatch, link);
    EXPECT_EQ(LinkedPort(s.Site, port, lsPatch).Port, nullptr) << Utf8(link.Device) << "/" << link.Port;
  }
  // Port 24 is the last one the switch has, so this is the upper bound that must still resolve.
  port.SetLink(lsPatch, {s.Sw->Id, 24});
  EXPECT_EQ(LinkedPort(s.Site, port, lsPatch).Port, &PortAt(*s.Sw, 24));
  // The same port asked for its other side gives nothing, since a patch link must not answer for a
  // trunk.
  EXPECT_EQ(LinkedPort(s.Site, port, lsTrunk).Port, nullptr);
}

TEST(Connect, ConnectingAfterTheTreeChangedFindsTheNewDevice) {
  TLinkedSite s;
  // Making a link first matters: the device added next is not in the index built here. A stale
  // index would fail to find it.
  Link(s, lsPatch, {dPp1, 1}, {dSw, 1});  // the site's index of elements is built
  TPatchPanel* added = AddPanel(*s.Rack2, 38, 1, pkSwitch, 8, QStringLiteral("SW-B1-01"));
  Connect(s.Site, lsPatch, PortOf(*s.Pp3, 1), PortOf(*added, 8), nullptr);
  ExpectBothEndsName(s.Site);
  // Field 3 is the remote text. The new switch has no caption on port 8, so its name and port
  // number are shown.
  EXPECT_EQ(PortShownText(*s.Pp3, PortAt(*s.Pp3, 1), 3), "SW-B1-01 · Port 8");
}

// ---- The texts that name the other end ----------------------------------------------------------

struct TShownCase {
  const char* Name;
  // Prepares the site before the text is read. The order of its steps matters, because connecting
  // stores a text and later changes must show through it.
  std::function<void(TLinkedSite&)> Setup;
  TEnd Port;
  // Number of the port field that PortShownText is asked for: the cases use 2 for the target, 3
  // for the remote and 7 for the notes.
  int Field;
  QString Shown;
};

class ShownTextTest : public ::testing::TestWithParam<TShownCase> {};

// The text is worked out when it is asked for, so changes made by Setup after connecting must be
// visible without a further update of the port.
TEST_P(ShownTextTest, NamesTheOtherEndAsItIsNow) {
  TLinkedSite s;
  GetParam().Setup(s);
  TPatchPanel& device = *s.Device(GetParam().Port.Device);
  EXPECT_EQ(PortShownText(device, PortAt(device, GetParam().Port.Port), GetParam().Field), GetParam().Shown);
}

// The cases pin down the choice of text. A link that resolves gives the partner's caption, or its
// device name and port number if the caption is blank. Without a partner that can be found, the
// port's stored text is shown.
INSTANTIATE_TEST_SUITE_P(Cases, ShownTextTest,
                         ::testing::Values(TShownCase{"FollowsARenameOfTheOtherDevice",
                                                      [](TLinkedSite& s) {
                                                        Link(s, lsPatch, {dPp1, 1}, {dSw, 1});
                                                        // Connecting stored "SW-Core-01 · Port 1" at the
                                                        // panel. Renaming the switch afterwards tells the
                                                        // stored text from the live one.
                                                        s.Sw->Name = "SW-Core-02";
                                                      },
                                                      {dPp1, 1},
                                                      3,
                                                      "SW-Core-02 · Port 1"},
                                           TShownCase{"TheOtherEndsCaptionNamesIt",
                                                      [](TLinkedSite& s) {
                                                        Link(s, lsPatch, {dPp1, 1}, {dSw, 1});
                                                        PortAt(*s.Sw, 1).SetCaption("Uplink A");
                                                      },
                                                      {dPp1, 1},
                                                      3,
                                                      "Uplink A"},
                                           TShownCase{"ABlankCaptionIsNoName",
                                                      [](TLinkedSite& s) {
                                                        // Two blanks are not an empty string, so a plain
                                                        // check for emptiness would show a blank name here.
                                                        PortAt(*s.Sw, 1).SetCaption("  ");
                                                        Link(s, lsPatch, {dPp1, 1}, {dSw, 1});
                                                      },
                                                      {dPp1, 1},
                                                      3,
                                                      "SW-Core-01 · Port 1"},
                                           TShownCase{"TheSwitchNamesThePanel",
                                                      [](TLinkedSite& s) {
                                                        // Different numbers at the two ends reveal a mix-up:
                                                        // switch port 9 must show port 3, the panel's
                                                        // number, not its own.
                                                        Link(s, lsPatch, {dPp1, 3}, {dSw, 9});
                                                        s.Pp1->Name = "PP-A1-07";
                                                      },
                                                      {dSw, 9},
                                                      3,
                                                      "PP-A1-07 · Port 3"},
                                           TShownCase{"ATrunkIsNamedInTheTarget",
                                                      [](TLinkedSite& s) {
                                                        Link(s, lsTrunk, {dPp1, 2}, {dPp3, 2});
                                                        s.Pp3->Name = "PP-B1-09";
                                                      },
                                                      {dPp1, 2},
                                                      2,
                                                      "PP-B1-09 · Port 2"},
                                           TShownCase{"ATrunkLeavesTheRemoteItsOwn",
                                                      [](TLinkedSite& s) {
                                                        // Set before the trunk is made, to show that
                                                        // connecting the rear leaves the remote field alone;
                                                        // a trunk is described in the target.
                                                        PortAt(*s.Pp1, 2).SetRemote("frei");
                                                        Link(s, lsTrunk, {dPp1, 2}, {dPp3, 2});
                                                      },
                                                      {dPp1, 2},
                                                      3,
                                                      "frei"},
                                           TShownCase{"APatchCordLeavesTheTargetItsOwn",
                                                      [](TLinkedSite& s) {
                                                        // The counterpart for a cord: it is described in the
                                                        // remote field, so the target entered by hand must
                                                        // remain visible.
                                                        PortAt(*s.Pp1, 1).SetTarget("Büro 1");
                                                        Link(s, lsPatch, {dPp1, 1}, {dSw, 1});
                                                      },
                                                      {dPp1, 1},
                                                      2,
                                                      "Büro 1"},
                                           TShownCase{"OtherFieldsAreThePortsOwn",
                                                      [](TLinkedSite& s) {
                                                        Link(s, lsPatch, {dPp1, 1}, {dSw, 1});
                                                        PortAt(*s.Pp1, 1).SetNotes("geprüft");
                                                      },
                                                      {dPp1, 1},
                                                      7,
                                                      "geprüft"},
                                           TShownCase{"AFreePortShowsItsOwnText",
                                                      [](TLinkedSite& s) { PortAt(*s.Pp1, 4).SetRemote("SW-Alt/4"); },
                                                      {dPp1, 4},
                                                      3,
                                                      "SW-Alt/4"},
                                           TShownCase{"AnEndThatNamesNothingShowsTheStoredText",
                                                      [](TLinkedSite& s) {
                                                        PortAt(*s.Pp1, 6).SetRemote("SW-Alt/6");
                                                        // The link is set directly, because Connect needs a
                                                        // real port at both ends. The unresolved id must not
                                                        // hide the text stored above.
                                                        PortAt(*s.Pp1, 6).SetLink(lsPatch, {"{GONE}", 6});
                                                      },
                                                      {dPp1, 6},
                                                      3,
                                                      "SW-Alt/6"},
                                           TShownCase{"ADeviceOutsideASiteShowsTheStoredText",
                                                      [](TLinkedSite& s) {
                                                        Link(s, lsPatch, {dPp3, 1}, {dSw, 1});
                                                        // Renamed while the link could still be resolved.
                                                        // The expected old name therefore proves that the
                                                        // stored text was used.
                                                        s.Sw->Name = "SW-Core-02";
                                                        // Taking the room out leaves its panel without a
                                                        // site in which to look up the switch. Detached
                                                        // keeps the room alive; without it the panel would
                                                        // be destroyed before the check.
                                                        s.Detached = s.Tree.Floor->ExtractChild(s.Room2);
                                                      },
                                                      {dPp3, 1},
                                                      3,
                                                      "SW-Core-01 · Port 1"}),
                         CaseName());

// Port 1 carries both kinds of link, so one JSON object shows both substitutions: remote comes
// from the patch partner, here its new device name, and target from the trunk partner's caption.
TEST(ShownText, TheSiteJsonWritesTheShownTextsTheModelKeepsItsOwn) {
  TLinkedSite s;
  Link(s, lsPatch, {dPp1, 1}, {dSw, 1});
  Link(s, lsTrunk, {dPp1, 1}, {dPp3, 1});
  s.Sw->Name = "SW-Core-02";
  PortAt(*s.Pp3, 1).SetCaption("Rückseite B1");
  const TJson port = s.Pp1->ToJSON()["ports"][0];
  EXPECT_EQ(port["remote"], "SW-Core-02 · Port 1");
  EXPECT_EQ(port["target"], "Rückseite B1");
  EXPECT_EQ(PortAt(*s.Pp1, 1).Remote(), "SW-Core-01 · Port 1");  // as connected; the file shows it as it is now
}

// ---- Deleting a subtree -------------------------------------------------------------------------

struct TLeavingCase {
  const char* Name;
  // Picks the subtree from the test's own site, as nodes do not exist yet when the case table is
  // built. It must return a reference into the tree, not a copy.
  std::function<TDocNode&(TLinkedSite&)> Node;
  // Number of connections with one end inside the subtree and the other outside. Those with both
  // ends inside do not count.
  int Leaving;
  TTexts Cut;  // the ends CutLinksLeaving takes away
};

class LinksLeavingTest : public ::testing::TestWithParam<TLeavingCase> {};

// Runs the steps needed before a subtree is deleted: count the leaving connections, cut them at
// the far ends, then undo. The subtree itself is not removed, so the test can check that its own
// ends are untouched.
TEST_P(LinksLeavingTest, CountedAndCutAtTheFarEndOnly) {
  TLinkedSite s;
  Link(s, lsPatch, {dPp1, 1}, {dSw, 1});   // within rack A1
  Link(s, lsPatch, {dPp1, 2}, {dPp3, 2});  // rack A1 to rack B1
  Link(s, lsTrunk, {dPp2, 1}, {dPp3, 1});  // rack A1 to rack B1
  Link(s, lsPatch, {dPp1, 3}, {dPp1, 4});  // within PP-A1-01
  TTexts before = LinkEnds(s.Site);
  // set_difference needs sorted ranges, while LinkEnds gives tree order. The later lists are
  // sorted for the same reason.
  std::ranges::sort(before);
  const std::string json = s.Json();
  TDocNode& n = GetParam().Node(s);
  EXPECT_EQ(LinksLeaving(s.Site, n), GetParam().Leaving);

  TPortJournal journal;
  CutLinksLeaving(s.Site, n, &journal);
  TTexts after = LinkEnds(s.Site);
  std::ranges::sort(after);
  TTexts cut;
  // What was there before and is missing now is exactly what was cut. Comparing this with the
  // expected ends also catches links cut by mistake.
  std::ranges::set_difference(before, after, std::back_inserter(cut));
  TTexts expected = GetParam().Cut;
  std::ranges::sort(expected);
  EXPECT_EQ(cut, expected);
  // The journal gets one entry for each far port. Each leaving connection here ends at a port of
  // its own, so the two numbers agree.
  EXPECT_EQ(static_cast<int>(journal.size()), GetParam().Leaving);
  // The ends at or below n are all kept, so that n can go back as it was.
  const TTexts inside = LinkEnds(s.Site, n);
  // After the cut these ends still name partners that no longer answer. That is intended: putting
  // the subtree back and undoing the journal makes the pairs whole again.
  for (const std::string& end : inside) EXPECT_NE(std::ranges::find(after, end), after.end()) << end;
  // A far port must also lose the text that named the other end, or it would go on describing a
  // device that is gone.
  for (const TPortChange& change : journal)
    EXPECT_TRUE(change.After.Remote().isEmpty() && change.After.Target().isEmpty());

  RestoreBefore(s.Site, journal);
  EXPECT_EQ(s.Json(), json);
}

// For the device PP-A1-01 the cords to the switch and to rack B1 leave, which makes 2; its cord
// from port 3 to port 4 stays inside. For the whole rack the switch is inside too, but the trunk
// from PP-A1-02 now counts, which again makes 2. The floor holds both racks, so nothing leaves.
INSTANTIATE_TEST_SUITE_P(
    Subtrees, LinksLeavingTest,
    ::testing::Values(
        TLeavingCase{"Device",
                     [](TLinkedSite& s) -> TDocNode& { return *s.Pp1; },
                     2,
                     {"SW-Core-01/1 Patch → PP-A1-01/1", "PP-B1-01/2 Patch → PP-A1-01/2"}},
        TLeavingCase{
            "Switch", [](TLinkedSite& s) -> TDocNode& { return *s.Sw; }, 1, {"PP-A1-01/1 Patch → SW-Core-01/1"}},
        TLeavingCase{"Rack",
                     [](TLinkedSite& s) -> TDocNode& { return *s.Tree.Rack; },
                     2,
                     {"PP-B1-01/1 Trunk → PP-A1-02/1", "PP-B1-01/2 Patch → PP-A1-01/2"}},
        TLeavingCase{"OtherRoom",
                     [](TLinkedSite& s) -> TDocNode& { return *s.Room2; },
                     2,
                     {"PP-A1-01/2 Patch → PP-B1-01/2", "PP-A1-02/1 Trunk → PP-B1-01/1"}},
        TLeavingCase{"FloorWithBothRacks", [](TLinkedSite& s) -> TDocNode& { return *s.Tree.Floor; }, 0, {}},
        TLeavingCase{"WholeSite", [](TLinkedSite& s) -> TDocNode& { return s.Site; }, 0, {}},
        TLeavingCase{"DeviceWithoutConnections", [](TLinkedSite& s) -> TDocNode& { return *s.Blank; }, 0, {}}),
    CaseName());

// ---- Fewer ports, another kind ------------------------------------------------------------------

struct TLostCase {
  const char* Name;
  // Number of ports the device is to have afterwards; ports with higher numbers disappear.
  int Keep;
  TPanelKind Kind;
  // Counts connections, not ends: a cord between two ports of the same device counts once even if
  // both of them go.
  int Lost;
};

class LinksLostTest : public ::testing::TestWithParam<TLostCase> {};

// PP-A1-01's connections: front and rear of port 1, a cord from port 20, a trunk from port 22,
// a cord from port 5 to its own port 15 and one from its port 2 to its port 3.
TEST_P(LinksLostTest, CountedAsReleased) {
  TLinkedSite s;
  Link(s, lsPatch, {dPp1, 1}, {dSw, 1});
  Link(s, lsTrunk, {dPp1, 1}, {dPp3, 1});
  Link(s, lsPatch, {dPp1, 20}, {dSw, 20});
  Link(s, lsTrunk, {dPp1, 22}, {dPp3, 22});
  Link(s, lsPatch, {dPp1, 5}, {dPp1, 15});
  Link(s, lsPatch, {dPp1, 2}, {dPp1, 3});
  const TLostCase& c = GetParam();
  // Asked before the change, as a forecast. The rest of the test carries out the change and checks
  // that the forecast was right.
  EXPECT_EQ(LinksLost(*s.Pp1, c.Keep, c.Kind), c.Lost);

  // The change as the window makes it, then the release.
  const std::size_t endsBefore = LinkEnds(s.Site).size();
  // Copies the ports by value. Shrinking removes port objects and their links, and
  // ReleaseLostLinks needs the former links to find the far ends that must be freed.
  std::vector<TPort> before;
  for (const auto& port : s.Pp1->Ports()) before.push_back(*port);
  // Kind and port count are both changed before the release, so that it compares the old ports
  // with the device's final state.
  s.Pp1->Kind = c.Kind;
  s.Pp1->SetPortCount(c.Keep);
  TPortJournal journal;
  ReleaseLostLinks(s.Site, *s.Pp1, before, &journal);
  ExpectBothEndsName(s.Site);
  // Each connection has two ends in the list. The six made above give 12; with 10 ports kept on a
  // copper panel 3 are lost, so 6 ends must remain.
  EXPECT_EQ(endsBefore - LinkEnds(s.Site).size(), static_cast<std::size_t>(2 * c.Lost))
      << "every lost connection is gone at both ends";
  // A change that loses nothing must leave the journal empty, so no undo entries arise for ports
  // that stayed as they were.
  EXPECT_EQ(journal.empty(), c.Lost == 0);
}

// Keeping 10 ports loses the links of ports 20 and 22 and the cord from 5 to 15, which is 3.
// Keeping 4 loses the same three, the last now at both ends. Keeping 1 adds the cord from 2 to 3.
// A switch has no rear, so it loses both trunks; with 10 ports the cords at 20 and 15 go as well,
// making 4.
INSTANTIATE_TEST_SUITE_P(
    Changes, LinksLostTest,
    ::testing::Values(TLostCase{"NoChange", 24, pkCopper, 0}, TLostCase{"FibreTakesTheSame", 24, pkFiber, 0},
                      TLostCase{"FewerPortsCutACordWithinTheDevice", 10, pkCopper, 3},
                      TLostCase{"FewerPortsTakeBothEndsOfACord", 4, pkCopper, 3},
                      TLostCase{"OnlyTheFirstPort", 1, pkCopper, 4}, TLostCase{"NoPorts", 0, pkCopper, 6},
                      TLostCase{"SwitchHasNoRear", 24, pkSwitch, 2}, TLostCase{"SwitchWithFewerPorts", 10, pkSwitch, 4},
                      TLostCase{"KindWithoutPorts", 24, pkBlank, 6},
                      TLostCase{"CableManagerTakesNone", 24, pkCableMgmt, 6}),
    CaseName());

TEST(ReleaseLostLinks, AClearedLinkReleasesItsFarEndOnly) {
  TLinkedSite s;
  Link(s, lsPatch, {dPp1, 1}, {dSw, 1});
  Link(s, lsPatch, {dPp1, 2}, {dSw, 2});
  std::vector<TPort> before;
  for (const auto& port : s.Pp1->Ports()) before.push_back(*port);
  // Clears the near end alone, as an edit of the port would. The switch port still points back
  // until the release compares the old ports with the new ones.
  PortAt(*s.Pp1, 1).SetLink(lsPatch, {});
  TPortJournal journal;
  ReleaseLostLinks(s.Site, *s.Pp1, before, &journal);
  EXPECT_EQ(LinkEnds(s.Site), (TTexts{"PP-A1-01/2 Patch → SW-Core-01/2", "SW-Core-01/2 Patch → PP-A1-01/2"}));
  EXPECT_TRUE(PortAt(*s.Sw, 1).Remote().isEmpty());
  // One entry, for the switch port. The panel's port was already free, and port 2 with its intact
  // link must not appear.
  ASSERT_EQ(journal.size(), 1u);
  EXPECT_EQ(journal[0].Device, s.Sw->Id);
  // The entry must hold the link as it was before the release, since undoing writes this state
  // back.
  EXPECT_EQ(journal[0].Before.Link(lsPatch), (TPortLink{s.Pp1->Id, 1}));
}

// ---- Copies -------------------------------------------------------------------------------------

TEST(CloneLinks, ACopyKeepsTheConnectionsWithinItOnTheCopysIds) {
  TLinkedSite s;
  Link(s, lsPatch, {dPp1, 1}, {dSw, 1});   // within rack A1
  Link(s, lsPatch, {dPp1, 2}, {dPp3, 2});  // to rack B1
  Link(s, lsTrunk, {dPp1, 3}, {dPp2, 3});  // within rack A1
  // Snapshot taken before the copy is added, for the comparison at the end.
  const std::string source = s.Json();
  auto* inSite = static_cast<TRack*>(s.Tree.Room->AddChild(s.Tree.Rack->Clone()));
  inSite->Name = "Rack A1 (Kopie)";
  const auto devices = NodesOf<TPatchPanel>(*inSite);
  // Originals and copies have equal names. The suffix makes a link that still points to an
  // original visible in the expected list.
  for (TPatchPanel* d : devices) d->Name += " (Kopie)";

  EXPECT_EQ(
      LinkEnds(s.Site, *inSite),
      (TTexts{"PP-A1-01 (Kopie)/1 Patch → SW-Core-01 (Kopie)/1", "PP-A1-01 (Kopie)/3 Trunk → PP-A1-02 (Kopie)/3",
              "PP-A1-02 (Kopie)/3 Trunk → PP-A1-01 (Kopie)/3", "SW-Core-01 (Kopie)/1 Patch → PP-A1-01 (Kopie)/1"}));
  ExpectBothEndsName(s.Site);
  // The first device is the copy of PP-A1-01; its port 2 was patched to rack B1.
  const TPort& dropped = PortAt(*devices[0], 2);
  EXPECT_FALSE(dropped.HasLinks());
  EXPECT_TRUE(dropped.Remote().isEmpty()) << "it named a port the copy is not connected to";
  // This is the stored text, copied as it was; the later renaming does not reach it. The shown
  // text would be worked out from the link.
  EXPECT_EQ(PortAt(*devices[0], 1).Remote(), "SW-Core-01 · Port 1");
  // With the copy gone the site must equal the snapshot, so neither cloning nor deleting may leave
  // a trace at the original ports.
  s.Tree.Room->DeleteChild(inSite);
  EXPECT_EQ(s.Json(), source);
}

// The copied device is the whole scope here, so even the switch in the same rack lies outside it.
// Ports 5 and 6 name each other, and both links must carry the copy's id.
TEST(CloneLinks, ADeviceCopyKeepsOnlyCordsBetweenItsOwnPorts) {
  TLinkedSite s;
  Link(s, lsPatch, {dPp1, 1}, {dSw, 1});
  Link(s, lsPatch, {dPp1, 5}, {dPp1, 6});
  const TNodePtr copy = s.Pp1->Clone();
  auto& device = static_cast<TPatchPanel&>(*copy);
  EXPECT_TRUE(PortAt(device, 1).Link(lsPatch).IsEmpty());
  EXPECT_EQ(PortAt(device, 5).Link(lsPatch), (TPortLink{device.Id, 6}));
  EXPECT_EQ(PortAt(device, 6).Link(lsPatch), (TPortLink{device.Id, 5}));
}

// In a site copy both ends of a working connection are inside, so the copy's ends match the
// source's by name. A link that resolves to nothing has no counterpart and is dropped.
TEST(CloneLinks, ASiteCopyNamesOnlyItsOwnDevices) {
  TLinkedSite s;
  Link(s, lsPatch, {dPp1, 1}, {dSw, 1});
  Link(s, lsTrunk, {dPp1, 1}, {dPp3, 1});
  Link(s, lsTrunk, {dPp2, 4}, {dPp3, 4});
  PortAt(*s.Pp3, 4).SetLink(lsPatch, {"{GONE}", 4});  // names nothing of the site: not copied
  const TNodePtr copy = s.Site.Clone();
  const auto& site = static_cast<const TSite&>(*copy);
  TTexts expected = LinkEnds(s.Site);
  // LinkEnds prints the raw id when no device has it, hence "{GONE}/4". That entry is the one
  // expected difference.
  std::erase(expected, "PP-B1-01/4 Patch → {GONE}/4");
  EXPECT_EQ(LinkEnds(site), expected);
  ExpectBothEndsName(site);
  // Names are equal in source and copy, so the comparison above cannot tell whose devices are
  // linked. Checking ids can. A free side gives an empty device id, which is not among the source
  // ids.
  std::set<QString> sourceIds;
  ForEachNode<const TDocNode>(s.Site, [&](const TDocNode& n) { sourceIds.insert(n.Id); });
  for (const TPatchPanel* device : NodesOf<TPatchPanel>(const_cast<TSite&>(site)))
    for (const auto& port : device->Ports())
      for (const TLinkSide side : {lsPatch, lsTrunk})
        EXPECT_FALSE(sourceIds.contains(port->Link(side).Device)) << Utf8(device->Name) << "/" << port->Number;
}

// ---- JSON ---------------------------------------------------------------------------------------

TEST(LinkJson, KeysFollowThePlanAndAreAbsentWhenNotConnected) {
  TLinkedSite s;
  TPort& port = PortAt(*s.Pp1, 1);
  // The floor does not exist in this site. The port writes its plan entry from the stored id
  // without looking the floor up.
  port.SetPlanFloor("{F}");
  EXPECT_EQ(KeysOf(port.ToJSON()),
            (std::vector<std::string>{"nr", "caption", "target", "remote", "cable", "color", "vlan", "notes", "plan"}));

  Link(s, lsPatch, {dPp1, 1}, {dSw, 3});
  EXPECT_EQ(KeysOf(port.ToJSON()), (std::vector<std::string>{"nr", "caption", "target", "remote", "cable", "color",
                                                             "vlan", "notes", "plan", "patch"}));
  Link(s, lsTrunk, {dPp1, 4}, {dPp3, 4});
  const TJson trunked = PortAt(*s.Pp1, 4).ToJSON();
  EXPECT_EQ(KeysOf(trunked).back(), "trunk");
  // Port 4 was not an outlet, so there is no plan entry to write.
  EXPECT_FALSE(trunked.contains("plan"));
  EXPECT_FALSE(trunked.contains("patch"));
  // The cord is added after the trunk, yet its key must come before it: the order is fixed and
  // does not follow the order of connecting.
  Link(s, lsPatch, {dPp1, 4}, {dSw, 4});
  EXPECT_EQ(KeysOf(PortAt(*s.Pp1, 4).ToJSON()), (std::vector<std::string>{"nr", "caption", "target", "remote", "cable",
                                                                          "color", "vlan", "notes", "patch", "trunk"}));
  EXPECT_EQ(port.ToJSON()["patch"], ParseJson(R"({"device": "{SW}", "port": 3})"));

  Disconnect(s.Site, lsPatch, PortOf(*s.Pp1, 1), nullptr);
  EXPECT_FALSE(port.ToJSON().contains("patch"));
  EXPECT_FALSE(port.HasLinks());
}

TEST(LinkJson, DeviceRoundTripKeepsBothSides) {
  TLinkedSite s;
  Link(s, lsPatch, {dPp1, 1}, {dSw, 3});
  Link(s, lsTrunk, {dPp1, 1}, {dPp3, 7});
  Link(s, lsTrunk, {dPp1, 24}, {dPp2, 24});
  const TJson json = s.Pp1->ToJSON();
  // This device stands alone, without a site. Its links are kept as read, though the devices they
  // name cannot be looked up here.
  TPatchPanel read;
  read.FromJSON(json);
  EXPECT_EQ(PortAt(read, 1).Link(lsPatch), (TPortLink{"{SW}", 3}));
  EXPECT_EQ(PortAt(read, 1).Link(lsTrunk), (TPortLink{"{PP3}", 7}));
  EXPECT_EQ(PortAt(read, 24).Link(lsTrunk), (TPortLink{"{PP2}", 24}));
  EXPECT_FALSE(PortAt(read, 2).HasLinks());
  // Equal forms need the texts to survive too. Outside a site the stored text is written, and that
  // is the text just read from the JSON.
  EXPECT_EQ(read.ToJSON(), json);
}

struct TReadLinkCase {
  const char* Name;
  const char* Json;
  // Expected link of each side; an empty one means that the JSON gave nothing usable for it.
  TPortLink Patch;
  TPortLink Trunk;
};

class ReadLinkTest : public ::testing::TestWithParam<TReadLinkCase> {};

TEST_P(ReadLinkTest, WhatCannotBeAConnectionIsNotRead) {
  TPort port;
  // The case without link keys expects both sides empty, so a missing key has to clear this link
  // rather than leave it.
  port.SetLink(lsPatch, {"{OLD}", 1});  // reading replaces what the port had
  port.FromJSON(ParseJson(GetParam().Json));
  EXPECT_EQ(port.Link(lsPatch), GetParam().Patch);
  EXPECT_EQ(port.Link(lsTrunk), GetParam().Trunk);
}

// Port numbers from 1 to 96 are accepted: 96 is read, while 0, -1 and 97 give no link. The text
// "3" is taken as the number 3. A wrong type, a null or a missing or empty device drops the link
// without an error.
INSTANTIATE_TEST_SUITE_P(
    Values, ReadLinkTest,
    ::testing::Values(
        TReadLinkCase{"None", R"({"nr": 1})", {}, {}},
        TReadLinkCase{"Patch", R"({"patch": {"device": "{SW}", "port": 3}})", {"{SW}", 3}, {}},
        TReadLinkCase{"Trunk", R"({"trunk": {"device": "{PP}", "port": 96}})", {}, {"{PP}", 96}},
        TReadLinkCase{"Both",
                      R"({"patch": {"device": "{SW}", "port": 1}, "trunk": {"device": "{PP}", "port": 2}})",
                      {"{SW}", 1},
                      {"{PP}", 2}},
        TReadLinkCase{"PortAsText", R"({"patch": {"device": "{SW}", "port": "3"}})", {"{SW}", 3}, {}},
        TReadLinkCase{"PortZero", R"({"patch": {"device": "{SW}", "port": 0}})", {}, {}},
        TReadLinkCase{"PortBeyondAnyDevice", R"({"patch": {"device": "{SW}", "port": 97}})", {}, {}},
        TReadLinkCase{"NegativePort", R"({"trunk": {"device": "{PP}", "port": -1}})", {}, {}},
        TReadLinkCase{"NoPort", R"({"patch": {"device": "{SW}"}})", {}, {}},
        TReadLinkCase{"NoDevice", R"({"patch": {"port": 3}})", {}, {}},
        TReadLinkCase{"EmptyDevice", R"({"patch": {"device": "", "port": 3}})", {}, {}},
        TReadLinkCase{"NotAnObject", R"({"patch": "{SW}", "trunk": [1, 2]})", {}, {}},
        TReadLinkCase{"NullValues", R"({"patch": null, "trunk": {"device": null, "port": null}})", {}, {}}),
    CaseName());

// ---- Repair on load -----------------------------------------------------------------------------

// One end as a file may bring it: the port, its side and the device id and port it names.
struct TRawEnd {
  TEnd From;
  TLinkSide Side;
  // The id as text, because it may name something that is no device of the site.
  const char* Device;
  int Port;
};

struct TRepairCase {
  const char* Name;
  std::vector<TRawEnd> Ends;
  // Number of corrections RepairLinks reports. Dropping a claim counts and so does completing a
  // one-sided pair, so one damaged link can lead to two.
  int Repaired;
  TTexts After;
};

class RepairLinksTest : public ::testing::TestWithParam<TRepairCase> {};

TEST_P(RepairLinksTest, KeepsWhatBothEndsAgreeOnAndCountsTheRest) {
  TLinkedSite s;
  // The links are written directly at the ports. Connect would free old partners and set both
  // ends, and the damage could not arise.
  for (const TRawEnd& end : GetParam().Ends)
    PortAt(*s.Device(end.From.Device), end.From.Port).SetLink(end.Side, {end.Device, end.Port});
  EXPECT_EQ(RepairLinks(s.Site), GetParam().Repaired);
  EXPECT_EQ(LinkEnds(s.Site), GetParam().After);
  ExpectBothEndsName(s.Site);
  // Running it again must change nothing. A count above 0 here would mean that the first run left
  // a link it does not accept itself.
  EXPECT_EQ(RepairLinks(s.Site), 0) << "what was repaired needs no second repair";
}

// Agreement comes first: if PP-A1-01/1 and PP-B1-01/1 both claim switch port 1 and that port names
// the second, the second keeps it. If the switch port names nobody, the first in tree order wins,
// whatever the order of the table. That gives 2, one pair completed and one claim dropped. A pair
// whose two ends are both invalid, such as a trunk on a switch, counts once.
INSTANTIATE_TEST_SUITE_P(
    Damage, RepairLinksTest,
    ::testing::Values(
        TRepairCase{"DeviceThatDoesNotExist", {{{dPp1, 1}, lsPatch, "{GONE}", 1}}, 1, {}},
        TRepairCase{"PortBeyondTheDevicesPorts", {{{dPp1, 1}, lsPatch, "{SW}", 25}}, 1, {}},
        TRepairCase{"ThePortItself", {{{dPp1, 1}, lsPatch, "{PP1}", 1}}, 1, {}},
        TRepairCase{"AnElementThatIsNoDevice", {{{dPp1, 1}, lsTrunk, "{RACK}", 1}}, 1, {}},
        TRepairCase{
            "DeviceOfAKindWithoutPorts", {{{dPp1, 1}, lsPatch, "{BL}", 1}, {{dBlank, 1}, lsPatch, "{PP1}", 1}}, 1, {}},
        TRepairCase{"TrunkOnASwitch", {{{dSw, 1}, lsTrunk, "{PP1}", 1}, {{dPp1, 1}, lsTrunk, "{SW}", 1}}, 1, {}},
        TRepairCase{"OneSidedTrunkOnASwitch", {{{dPp1, 2}, lsTrunk, "{SW}", 2}}, 1, {}},
        TRepairCase{"TwoPortsClaimOnePartnerTheFirstKeepsIt",
                    {{{dPp3, 1}, lsPatch, "{SW}", 1}, {{dPp1, 1}, lsPatch, "{SW}", 1}},
                    2,
                    {"PP-A1-01/1 Patch → SW-Core-01/1", "SW-Core-01/1 Patch → PP-A1-01/1"}},
        TRepairCase{"TwoPortsClaimAPartnerThatNamesTheSecond",
                    {{{dPp1, 1}, lsPatch, "{SW}", 1}, {{dPp3, 1}, lsPatch, "{SW}", 1}, {{dSw, 1}, lsPatch, "{PP3}", 1}},
                    1,
                    {"SW-Core-01/1 Patch → PP-B1-01/1", "PP-B1-01/1 Patch → SW-Core-01/1"}},
        TRepairCase{"OneSidedPairIsCompleted",
                    {{{dPp1, 1}, lsPatch, "{SW}", 1}},
                    1,
                    {"PP-A1-01/1 Patch → SW-Core-01/1", "SW-Core-01/1 Patch → PP-A1-01/1"}},
        TRepairCase{"OneSidedFromTheLaterEndIsCompleted",
                    {{{dPp3, 9}, lsTrunk, "{PP1}", 9}},
                    1,
                    {"PP-A1-01/9 Trunk → PP-B1-01/9", "PP-B1-01/9 Trunk → PP-A1-01/9"}},
        TRepairCase{"PartnerNamesAnotherPortOfTheDevice",
                    {{{dPp1, 1}, lsPatch, "{SW}", 1}, {{dSw, 1}, lsPatch, "{PP1}", 2}},
                    2,
                    {"PP-A1-01/2 Patch → SW-Core-01/1", "SW-Core-01/1 Patch → PP-A1-01/2"}},
        TRepairCase{"SidesAreRepairedApart",
                    {{{dPp1, 1}, lsPatch, "{PP3}", 1}, {{dPp3, 1}, lsTrunk, "{PP1}", 1}},
                    2,
                    {"PP-A1-01/1 Patch → PP-B1-01/1", "PP-A1-01/1 Trunk → PP-B1-01/1", "PP-B1-01/1 Patch → PP-A1-01/1",
                     "PP-B1-01/1 Trunk → PP-A1-01/1"}},
        TRepairCase{"ValidPairIsUntouched",
                    {{{dPp1, 1}, lsPatch, "{SW}", 1}, {{dSw, 1}, lsPatch, "{PP1}", 1}},
                    0,
                    {"PP-A1-01/1 Patch → SW-Core-01/1", "SW-Core-01/1 Patch → PP-A1-01/1"}},
        TRepairCase{"ValidTrunkAndCordWithinADevice",
                    {{{dPp1, 2}, lsTrunk, "{PP2}", 2},
                     {{dPp2, 2}, lsTrunk, "{PP1}", 2},
                     {{dPp1, 3}, lsPatch, "{PP1}", 4},
                     {{dPp1, 4}, lsPatch, "{PP1}", 3}},
                    0,
                    {"PP-A1-01/2 Trunk → PP-A1-02/2", "PP-A1-01/3 Patch → PP-A1-01/4", "PP-A1-01/4 Patch → PP-A1-01/3",
                     "PP-A1-02/2 Trunk → PP-A1-01/2"}}),
    CaseName());

TEST(RepairLinks, ADeviceThatRepeatsAnIdKeepsNoConnections) {
  TLinkedSite s;
  TPatchPanel* copy = AddPanel(*s.Rack2, 30, 1, pkSwitch, 24, QStringLiteral("SW-Kopie"));
  // Links carry just an id, so with two devices of the same id a link cannot say which is meant.
  // The first one in tree order is taken.
  copy->Id = s.Sw->Id;  // found after SW-Core-01: its id names SW-Core-01
  Link(s, lsPatch, {dPp1, 1}, {dSw, 1});
  // Competes with the valid cord made above. Switch port 1 and panel port 1 name each other, so
  // the repeated device must lose.
  PortAt(*copy, 1).SetLink(lsPatch, {s.Pp1->Id, 1});
  PortAt(*copy, 3).SetLink(lsPatch, {s.Pp3->Id, 3});
  PortAt(*s.Pp3, 3).SetLink(lsPatch, {copy->Id, 3});  // so it names SW-Core-01's port 3, which names nothing
  // Three corrections: the copy's ports 1 and 3 are cleared, and the link from PP-B1-01/3 is
  // completed at port 3 of SW-Core-01, the device its id resolves to.
  EXPECT_EQ(RepairLinks(s.Site), 3);
  EXPECT_FALSE(PortAt(*copy, 1).HasLinks());
  EXPECT_FALSE(PortAt(*copy, 3).HasLinks());
  EXPECT_EQ(LinkEnds(s.Site), (TTexts{"PP-A1-01/1 Patch → SW-Core-01/1", "SW-Core-01/1 Patch → PP-A1-01/1",
                                      "SW-Core-01/3 Patch → PP-B1-01/3", "PP-B1-01/3 Patch → SW-Core-01/3"}));
  ExpectBothEndsName(s.Site);
}

TEST(RepairLinks, ARepairedSiteReadFromJsonKeepsTheRemoteTextsOfDroppedEnds) {
  TLinkedSite s;
  TJson json = s.Site.ToJSON();
  // The five steps lead through building, floor, room and rack to the first device, PP-A1-01, and
  // then to its port 1.
  TJson& port = json["children"][0]["children"][0]["children"][0]["children"][0]["children"][0]["ports"][0];
  port["remote"] = "SW-Alt · Port 1";
  port["patch"] = ParseJson(R"({"device": "{GONE}", "port": 1})");
  TSite read;
  read.FromJSON(json);
  EXPECT_EQ(RepairLinks(read), 1);
  // Devices come in tree order, so the first is the one whose JSON was changed above.
  const auto* device = NodesOf<TPatchPanel>(read)[0];
  EXPECT_FALSE(PortAt(const_cast<TPatchPanel&>(*device), 1).HasLinks());
  // Dropping the link leaves the text from the file in place, so the user can still read what the
  // port was connected to.
  EXPECT_EQ(PortShownText(*device, *device->Ports()[0], 3), "SW-Alt · Port 1");
}

}  // namespace
