// Steps that connect ports, and the steps that take connections away with what they change (a
// deleted device, fewer ports, another kind): done, both ends agree; undone, the site is byte for
// byte as before, at both ends; redone, byte for byte as after.
#include "CaseName.h"
#include "CommandsFixture.h"
#include "ConnectionCommands.h"
#include "LinkProbe.h"
#include "PortCommands.h"
#include "TreeCommands.h"

#include <functional>
#include <random>

namespace {

// The fixture's site with the switch SW-Core-01 of 24 ports in the rack.
struct TLinkFixture : TCommandsFixture {
  // Initialized after the base constructor has run, so the switch goes into a rack that already
  // hangs under Root.
  TPatchPanel* Switch = AddPanel(*Tree.Rack, 20, 1, pkSwitch, 24, QStringLiteral("SW-Core-01"));

  // The site as the file shows it, and every port as the model keeps it (its own texts and links).
  std::string State() const {
    std::string state = SiteJson();
    // Devices are joined in tree order, so a device that comes back at another place in its rack
    // changes the text too, not only one with different ports.
    for (const TPatchPanel* device : NodesOf<TPatchPanel>(*Site))
      for (const auto& port : device->Ports()) state += "\n" + port->ToJSON().dump();
    return state;
  }
  // Connects count ports one to one as one step.
  TLinkCommand* Range(TLinkSide side, TPatchPanel& a, int firstA, TPatchPanel& b, int firstB, int count) {
    // The callback holds both devices by reference, so they must still exist whenever it runs. The
    // caller hands the returned step to the history, which owns it from then on.
    return new TLinkCommand(Root, a, firstA, QStringLiteral("%1 Ports verbinden").arg(count),
                            [&a, &b, side, firstA, firstB, count](TSite& site, TPortJournal& journal) {
                              ConnectRange(site, side, a, firstA, b, firstB, count, journal);
                            });
  }
  // The journal is dropped at the end, so these 24 cords belong to the starting state and leave no
  // step in the history. That is why a test can still expect exactly one step afterwards.
  void Cords() {
    TPortJournal journal;
    ConnectRange(*Site, lsPatch, *Panel, 1, *Switch, 1, 24, journal);
  }
};

// Counts a connection once at each of its two ports: the 24 cords of Cords give 48.
std::size_t Ends(const TLinkFixture& f) { return LinkEnds(*f.Site).size(); }

struct TLinkStepCase {
  const char* Name;
  std::function<void(TLinkFixture&)> Prepare;  // the connections before the step, made without a step
  // Called after Prepare, so the step is built on devices that already carry their connections. It
  // only builds the step; pushing it carries it out.
  std::function<TDocCommand*(TLinkFixture&)> Make;
  std::function<void(TLinkFixture&)> CheckDone;
};

// GoogleTest finds this by the type of its argument and uses it in failure messages; without it
// the case would be printed as raw bytes.
void PrintTo(const TLinkStepCase& c, std::ostream* os) { *os << c.Name; }

class LinkStepTest : public ::testing::TestWithParam<TLinkStepCase> {};

TEST_P(LinkStepTest, OneStepThatUndoesAndRedoesAtBothEnds) {
  TLinkFixture f;
  GetParam().Prepare(f);
  const std::string before = f.State();
  // The second site must stay untouched by steps on the first, which State alone would not show.
  const std::string otherBefore = TCommandsFixture::Json(*f.Other);
  f.History.Push(GetParam().Make(f));
  // Releasing the far ends belongs to the same step as the deletion or change that causes it; a
  // second step would need a second Undo to get back.
  EXPECT_EQ(f.History.Stack().count(), 1);
  GetParam().CheckDone(f);
  ExpectBothEndsName(*f.Site);
  const std::string after = f.State();
  // A case whose step changed nothing would pass all the undo checks below, so the step has to
  // show in the state first.
  EXPECT_NE(after, before);

  f.History.Undo();
  EXPECT_EQ(f.State(), before);
  f.History.Redo();
  EXPECT_EQ(f.State(), after);
  // Undone a second time because the redo carries the step out anew; what it keeps for undoing
  // must be as complete as after the first run.
  f.History.Undo();
  EXPECT_EQ(f.State(), before);
  ExpectBothEndsName(*f.Site);
  EXPECT_EQ(TCommandsFixture::Json(*f.Other), otherBefore);
}

// For cases that start without connections. An empty std::function in its place would throw when
// called.
void Nothing(TLinkFixture&) {}

INSTANTIATE_TEST_SUITE_P(
    Steps, LinkStepTest,
    ::testing::Values(
        TLinkStepCase{"ConnectARangeOf24Ports", Nothing,
                      [](TLinkFixture& f) { return f.Range(lsPatch, *f.Panel, 1, *f.Switch, 1, 24); },
                      [](TLinkFixture& f) {
                        // 24 cords with two ends each. The text of the far end now comes from the
                        // link and replaces what the fixture had typed into panel ports 1 to 4,
                        // such as SW-Core-01/1.
                        EXPECT_EQ(Ends(f), 48u);
                        EXPECT_EQ(PortAt(*f.Panel, 1).Remote(), "SW-Core-01 · Port 1");
                        EXPECT_EQ(PortAt(*f.Switch, 24).Remote(), "PP-A1-01 · Port 24");
                      }},
        TLinkStepCase{"RangePastTheLastPortStopsThere", Nothing,
                      [](TLinkFixture& f) { return f.Range(lsPatch, *f.Panel, 13, *f.Outlets, 1, 24); },
                      [](TLinkFixture& f) {
                        // 24 ports are asked for, but panel ports 13 to 24 and outlets 1 to 12
                        // allow only 12 cords, so 24 ends. The last pair is outlet 12 with panel
                        // port 13 + 11 = 24.
                        EXPECT_EQ(Ends(f), 24u);
                        EXPECT_EQ(PortAt(*f.Outlets, 12).Link(lsPatch), (TPortLink{f.Panel->Id, 24}));
                      }},
        TLinkStepCase{"RangeReplacesTheCordsItsPortsHad", [](TLinkFixture& f) { f.Cords(); },
                      [](TLinkFixture& f) { return f.Range(lsPatch, *f.Outlets, 1, *f.Switch, 1, 4); },
                      [](TLinkFixture& f) {
                        // Switch ports 1 to 4 give up their cords to the panel: 20 old cords and 4
                        // new ones make 24 again, so the count alone would not show the exchange.
                        // Panel ports 1 to 4 end up empty; the remote text typed by the fixture
                        // does not return with the cord gone.
                        EXPECT_EQ(Ends(f), 48u);
                        for (int n = 1; n <= 4; ++n) {
                          EXPECT_FALSE(PortAt(*f.Panel, n).HasLinks());
                          EXPECT_TRUE(PortAt(*f.Panel, n).Remote().isEmpty());
                        }
                      }},
        TLinkStepCase{"TrunksEndTheOutlets", Nothing,
                      [](TLinkFixture& f) { return f.Range(lsTrunk, *f.Outlets, 1, *f.Panel, 1, 12); },
                      [](TLinkFixture& f) {
                        // 12 trunks with two ends each. The fixture had placed three of these
                        // outlets on the upper floor's plan, and the trunk takes them off it. Undo
                        // has to bring their places back as well, which the comparison of the
                        // states covers.
                        EXPECT_EQ(Ends(f), 24u);
                        EXPECT_TRUE(PortsOnFloor(f.Upper).empty());
                      }},
        TLinkStepCase{"DisconnectOnePort", [](TLinkFixture& f) { f.Cords(); },
                      [](TLinkFixture& f) {
                        return new TLinkCommand(f.Root, *f.Switch, 5, "Verbindung trennen",
                                                [&f](TSite& site, TPortJournal& journal) {
                                                  // Only the switch's end is named; the panel's end is
                                                  // released with it, so 48 ends become 46. The
                                                  // journal records both ports for the undo.
                                                  Disconnect(site, lsPatch, PortOf(*f.Switch, 5), &journal);
                                                });
                      },
                      [](TLinkFixture& f) {
                        EXPECT_EQ(Ends(f), 46u);
                        EXPECT_TRUE(PortAt(*f.Panel, 5).Remote().isEmpty());
                      }},
        TLinkStepCase{"DeleteTheSwitch", [](TLinkFixture& f) { f.Cords(); },
                      [](TLinkFixture& f) { return new TDeleteNodeCommand(f.Root, *f.Switch, "Switch löschen"); },
                      [](TLinkFixture& f) {
                        // All 24 cords ended at the switch, so the panel, which stays, must lose
                        // its far ends and their texts too.
                        EXPECT_EQ(Ends(f), 0u);
                        for (const auto& port : f.Panel->Ports()) EXPECT_TRUE(port->Remote().isEmpty());
                      }},
        TLinkStepCase{"DeleteThePanelThatTrunksToTheOutlets",
                      [](TLinkFixture& f) {
                        // Panel ports 1 to 12 carry a cord at the front and a trunk at the back:
                        // 24 cords and 12 trunks make 72 ends. Deleting the panel must release
                        // both kinds, on two different devices.
                        f.Cords();
                        TPortJournal journal;
                        ConnectRange(*f.Site, lsTrunk, *f.Panel, 1, *f.Outlets, 1, 12, journal);
                      },
                      [](TLinkFixture& f) { return new TDeleteNodeCommand(f.Root, *f.Panel, "Patchpanel löschen"); },
                      [](TLinkFixture& f) { EXPECT_EQ(Ends(f), 0u); }},
        TLinkStepCase{"DeleteTheRackWithBothEnds", [](TLinkFixture& f) { f.Cords(); },
                      [](TLinkFixture& f) { return new TDeleteNodeCommand(f.Root, *f.Tree.Rack, "Schrank löschen"); },
                      [](TLinkFixture& f) { EXPECT_TRUE(f.Tree.Room->Children().empty()); }},
        TLinkStepCase{"FewerSwitchPortsReleaseThePanelPorts", [](TLinkFixture& f) { f.Cords(); },
                      [](TLinkFixture& f) {
                        return new TChangeDeviceCommand(f.Root, *f.Switch, "Anzahl Ports von SW-Core-01 ändern",
                                                        [](TPatchPanel& p) { p.SetPortCount(12); });
                      },
                      [](TLinkFixture& f) {
                        // Cords 1 to 12 survive with 24 ends. Port 12 is the last one kept and
                        // port 13 the first one released, which pins down the border.
                        EXPECT_EQ(Ends(f), 24u);
                        EXPECT_TRUE(PortAt(*f.Panel, 12).HasLinks());
                        for (int n = 13; n <= 24; ++n) {
                          EXPECT_FALSE(PortAt(*f.Panel, n).HasLinks());
                          EXPECT_TRUE(PortAt(*f.Panel, n).Remote().isEmpty());
                        }
                      }},
        TLinkStepCase{"FewerPanelPortsReleaseTheSwitchAndTheOutlets",
                      [](TLinkFixture& f) {
                        f.Cords();
                        TPortJournal journal;
                        ConnectRange(*f.Site, lsTrunk, *f.Panel, 1, *f.Outlets, 1, 12, journal);
                      },
                      [](TLinkFixture& f) {
                        // Of 24 cords and 12 trunks only those on ports 1 to 6 remain: 6 cords and
                        // 6 trunks, 12 connections with 24 ends.
                        return new TChangeDeviceCommand(f.Root, *f.Panel, "Anzahl Ports von PP-A1-01 ändern",
                                                        [](TPatchPanel& p) { p.SetPortCount(6); });
                      },
                      [](TLinkFixture& f) { EXPECT_EQ(Ends(f), 24u); }},
        TLinkStepCase{"PanelBecomesASwitchAndLosesItsTrunks",
                      [](TLinkFixture& f) {
                        f.Cords();
                        TPortJournal journal;
                        ConnectRange(*f.Site, lsTrunk, *f.Panel, 1, *f.Outlets, 1, 12, journal);
                      },
                      [](TLinkFixture& f) {
                        return new TChangeDeviceCommand(f.Root, *f.Panel, "Geräteart von PP-A1-01 ändern",
                                                        [](TPatchPanel& p) { p.Kind = pkSwitch; });
                      },
                      [](TLinkFixture& f) {
                        // From 72 ends the 12 trunks take 24 away, because a switch has no trunk
                        // side; the 24 cords stay, now between two switches. The outlets had
                        // nothing but trunks and are left without links.
                        EXPECT_EQ(Ends(f), 48u);
                        for (const auto& port : f.Outlets->Ports()) EXPECT_FALSE(port->HasLinks());
                      }},
        TLinkStepCase{"KindWithoutPortsLosesAll", [](TLinkFixture& f) { f.Cords(); },
                      [](TLinkFixture& f) {
                        // The port count is not touched here; the change of kind alone has to
                        // release the cords.
                        return new TChangeDeviceCommand(f.Root, *f.Switch, "Geräteart von SW-Core-01 ändern",
                                                        [](TPatchPanel& p) { p.Kind = pkBlank; });
                      },
                      [](TLinkFixture& f) { EXPECT_EQ(Ends(f), 0u); }},
        TLinkStepCase{"DuplicateTheRackWithItsCords", [](TLinkFixture& f) { f.Cords(); },
                      [](TLinkFixture& f) {
                        // Both ends of each cord lie in the rack, so the copy gets 24 cords
                        // between its own devices: 48 ends in the original and 48 in the copy.
                        return new TInsertNodeCommand(f.Root, *f.Tree.Room, f.Tree.Rack->Clone(), -1,
                                                      "Schrank duplizieren");
                      },
                      [](TLinkFixture& f) { EXPECT_EQ(Ends(f), 96u); }}),
    CaseName());

TEST(LinkSteps, ConnectingDeletingAndShrinkingUndoneStepByStep) {
  TLinkFixture f;
  // states[0] is the start and states[i] the site after step i, so undoing step i must lead to
  // states[i - 1] and redoing it to states[i].
  std::vector<std::string> states{f.State()};
  f.History.Push(f.Range(lsPatch, *f.Panel, 1, *f.Switch, 1, 24));
  states.push_back(f.State());
  f.History.Push(f.Range(lsTrunk, *f.Panel, 1, *f.Outlets, 1, 12));
  states.push_back(f.State());
  f.History.Push(
      new TChangeDeviceCommand(f.Root, *f.Switch, "Anzahl Ports ändern", [](TPatchPanel& p) { p.SetPortCount(8); }));
  states.push_back(f.State());
  f.History.Push(new TDeleteNodeCommand(f.Root, *f.Panel, "Patchpanel löschen"));
  states.push_back(f.State());
  // Before this deletion 8 cords and 12 trunks were left, 40 ends, and each of them had one end at
  // the panel.
  EXPECT_EQ(Ends(f), 0u);

  // Stops at 1: the body reads states[i - 1], and an unsigned index cannot count below zero.
  for (std::size_t i = states.size() - 1; i > 0; --i) {
    f.History.Undo();
    EXPECT_EQ(f.State(), states[i - 1]) << "undone to step " << i - 1;
    ExpectBothEndsName(*f.Site);
  }
  for (std::size_t i = 1; i < states.size(); ++i) {
    f.History.Redo();
    EXPECT_EQ(f.State(), states[i]) << "redone to step " << i;
  }
}

// Random steps over the devices of the site: ranges connected, ports disconnected, devices deleted,
// duplicated, shrunk or changed in kind. After every step and every undo both ends agree.
TDocCommand* RandomStep(TLinkFixture& f, std::mt19937& random) {
  // Collected anew for each step, because earlier steps and undos add and remove devices. Both
  // picks may be the same device.
  std::vector<TPatchPanel*> devices = NodesOf<TPatchPanel>(*f.Site);
  TPatchPanel* a = devices[random() % devices.size()];
  TPatchPanel* b = devices[random() % devices.size()];
  const auto portOf = [&](const TPatchPanel* d) {
    return d->PortCount() > 0 ? static_cast<int>(random() % static_cast<unsigned>(d->PortCount())) + 1 : 1;
  };
  const int pa = portOf(a), pb = portOf(b);
  switch (random() % 7) {
    // Two of the seven draws connect, so that there are enough connections for the other steps to
    // release.
    case 0:
    case 1: {
      const TLinkSide side = random() % 3 == 0 ? lsTrunk : lsPatch;
      // Not every kind of device has both sides; a pair that cannot be joined ends in the fallback
      // step after the switch.
      if (!CanLink(*a, side) || !CanLink(*b, side)) break;
      // One to eight ports from random starts. The range may run past the last port of either
      // device, where connecting stops.
      return f.Range(side, *a, pa, *b, pb, static_cast<int>(random() % 8) + 1);
    }
    case 2:
      if (a->PortCount() == 0) break;
      return new TLinkCommand(f.Root, *a, pa, "trennen", [a, pa](TSite& site, TPortJournal& journal) {
        // Takes both sides of the port in one step; a side without a connection is fine here,
        // since the port is picked without looking at its links.
        Disconnect(site, lsPatch, PortOf(*a, pa), &journal);
        Disconnect(site, lsTrunk, PortOf(*a, pa), &journal);
      });
    case 3:
      // Deleting only from three devices up keeps at least two in the site, so the picks above
      // have a list to choose from.
      if (devices.size() < 3) break;
      return new TDeleteNodeCommand(f.Root, *a, "löschen");
    case 4: return new TInsertNodeCommand(f.Root, *a->Parent(), a->Clone(), -1, "duplizieren");
    case 5: {
      // 0 to 24, so a device can also lose all its ports and get them back in a later step.
      const int count = static_cast<int>(random() % 25);
      return new TChangeDeviceCommand(f.Root, *a, "Ports ändern", [count](TPatchPanel& p) { p.SetPortCount(count); });
    }
    default: {
      const auto kind = static_cast<TPanelKind>(random() % 6);
      return new TChangeDeviceCommand(f.Root, *a, "Geräteart ändern", [kind](TPatchPanel& p) { p.Kind = kind; });
    }
  }
  // Reached from the cases that broke off, so each call returns a step and the caller can count on
  // one state per round.
  return f.Range(lsPatch, *f.Panel, 1, *f.Switch, 1, 4);
}

TEST(LinkSteps, FortyRandomStepsKeepBothEndsInStep) {
  for (const unsigned seed : {1u, 7u, 24u}) {
    TLinkFixture f;
    // The standard fixes the numbers mt19937 gives for a seed, and the steps use remainders
    // instead of distributions, whose results differ between libraries. A failing seed can
    // therefore be repeated.
    std::mt19937 random(seed);
    std::vector<std::string> states{f.State()};
    std::size_t most = 0, released = 0;
    for (int n = 0; n < 40; ++n) {
      const std::size_t ends = Ends(f);
      f.History.Push(RandomStep(f, random));
      // Keeps a step from merging with the next one; a merged pair would leave fewer steps than
      // recorded states, and the undo loop below would be off by one.
      f.History.SealTyping();
      ExpectBothEndsName(*f.Site);
      states.push_back(f.State());
      most = std::max(most, Ends(f));
      // Counts the steps that left fewer ends than before, which are the ones that had to clean up
      // at a far end.
      if (Ends(f) < ends) ++released;
    }
    // Guards the test itself: a run that hardly connected or released anything would pass the
    // comparisons without testing much.
    EXPECT_GE(most, 8u) << "seed " << seed;
    EXPECT_GE(released, 2u) << "seed " << seed;
    for (std::size_t i = states.size() - 1; i > 0; --i) {
      f.History.Undo();
      // Stops at the first difference, as the states after it would most likely differ too and
      // only bury the step at fault.
      ASSERT_EQ(f.State(), states[i - 1]) << "seed " << seed << ", undone to step " << i - 1;
      ExpectBothEndsName(*f.Site);
    }
    for (std::size_t i = 1; i < states.size(); ++i) {
      f.History.Redo();
      ASSERT_EQ(f.State(), states[i]) << "seed " << seed << ", redone to step " << i;
    }
  }
}

}  // namespace
