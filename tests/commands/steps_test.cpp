// Every kind of step: done, the site reads as after the change; undone, byte for byte as before;
// redone, byte for byte as after.
#include "CaseName.h"
#include "CommandsFixture.h"
#include "FieldCommands.h"
#include "PlanCommands.h"
#include "PortCommands.h"
#include "TreeCommands.h"

#include <functional>

namespace {

// One row of the table. Make builds the step on a fresh fixture and may already touch the tree, as
// a live drag does; the raw pointer it returns goes straight into History.Push. Name becomes part
// of the gtest name, so it must be unique in the table and free of spaces and punctuation.
struct TStepCase {
  const char* Name;
  std::function<TDocCommand*(TCommandsFixture&)> Make;
  // What must hold after the step was done.
  std::function<void(TCommandsFixture&)> CheckDone;
};

class StepTest : public ::testing::TestWithParam<TStepCase> {};

// Takes each step through do, undo, redo and undo. The second Undo starts from what Redo left
// behind, not from the first run, so a step that loses its way back while redoing fails here.
TEST_P(StepTest, UndoRestoresAndRedoRepeatsTheSiteByteForByte) {
  TCommandsFixture f;
  const std::string before = f.SiteJson();
  // Other stands beside the site the steps work on; its JSON must be the same at the end, so a
  // step that reaches beyond its own site is noticed.
  const std::string otherBefore = TCommandsFixture::Json(*f.Other);
  // Make has to run after the snapshots: the drag case changes the port inside Make, and a later
  // snapshot would take that change for the original state.
  f.History.Push(GetParam().Make(f));
  GetParam().CheckDone(f);
  const std::string after = f.SiteJson();
  // Without this check a step that changes nothing would pass all the comparisons below.
  EXPECT_NE(after, before);

  f.History.Undo();
  EXPECT_EQ(f.SiteJson(), before);
  f.History.Redo();
  EXPECT_EQ(f.SiteJson(), after);
  f.History.Undo();
  EXPECT_EQ(f.SiteJson(), before);
  EXPECT_EQ(TCommandsFixture::Json(*f.Other), otherBefore);
}

TPatchPanel* Panel(TCommandsFixture& f) { return f.Panel; }

INSTANTIATE_TEST_SUITE_P(
    Kinds, StepTest,
    ::testing::Values(
        TStepCase{"SiteName",
                  [](TCommandsFixture& f) { return new TSetTextCommand(f.Root, *f.Site, tfName, "Name", "Zentrale"); },
                  [](TCommandsFixture& f) { EXPECT_EQ(f.Site->Name, "Zentrale"); }},
        TStepCase{"SiteContact",
                  [](TCommandsFixture& f) {
                    return new TSetTextCommand(f.Root, *f.Site, tfContact, "Ansprechpartner", "Frau Kaya");
                  },
                  [](TCommandsFixture& f) { EXPECT_EQ(f.Site->Contact, "Frau Kaya"); }},
        TStepCase{
            "FloorLevel",
            [](TCommandsFixture& f) { return new TSetTextCommand(f.Root, *f.Upper, tfLevel, "Kürzel / Ebene", "OG1"); },
            [](TCommandsFixture& f) { EXPECT_EQ(f.Upper->Level, "OG1"); }},
        TStepCase{"RoomNotesWithLineBreaks",
                  [](TCommandsFixture& f) {
                    return new TSetTextCommand(f.Root, *f.Tree.Room, tfNotes, "Bemerkung", "Zeile 1\nZeile 2");
                  },
                  [](TCommandsFixture& f) { EXPECT_EQ(f.Tree.Room->Notes, "Zeile 1\nZeile 2"); }},
        TStepCase{"RackLocation",
                  [](TCommandsFixture& f) {
                    return new TSetTextCommand(f.Root, *f.Tree.Rack, tfLocation, "Standort im Raum", "Reihe 2");
                  },
                  [](TCommandsFixture& f) { EXPECT_EQ(f.Tree.Rack->Location, "Reihe 2"); }},
        TStepCase{"RackHeight",
                  [](TCommandsFixture& f) {
                    return new TSetNumberCommand(f.Root, *f.Tree.Rack, nfRackHeight, "Höhe (HE)", 47, true);
                  },
                  [](TCommandsFixture& f) { EXPECT_EQ(f.Tree.Rack->HeightHE, 47); }},
        TStepCase{"DeviceWidth",
                  [](TCommandsFixture& f) {
                    return new TSetNumberCommand(f.Root, *f.Panel, nfDeviceWidth, "Breite", rw10, false);
                  },
                  [](TCommandsFixture& f) { EXPECT_EQ(f.Panel->Width, rw10); }},
        TStepCase{"DeviceKind",
                  [](TCommandsFixture& f) {
                    return new TSetNumberCommand(f.Root, *f.Panel, nfDeviceKind, "Geräteart", pkSwitch, false);
                  },
                  [](TCommandsFixture& f) { EXPECT_EQ(f.Panel->Kind, pkSwitch); }},
        TStepCase{"PortCell",
                  [](TCommandsFixture& f) { return new TSetPortTextCommand(f.Root, *f.Panel, 5, 6, "VLAN", "30"); },
                  [](TCommandsFixture& f) { EXPECT_EQ(f.Panel->Ports()[4]->VLAN(), "30"); }},
        TStepCase{"AutomaticLabels",
                  [](TCommandsFixture& f) {
                    return new TChangeDeviceCommand(f.Root, *Panel(f), "24 Ports automatisch beschriften",
                                                    [](TPatchPanel& p) {
                                                      for (const auto& port : p.Ports())
                                                        port->SetCaption(QStringLiteral("P%1").arg(port->Number));
                                                    });
                  },
                  [](TCommandsFixture& f) { EXPECT_EQ(f.Panel->Ports()[23]->Caption(), "P24"); }},
        TStepCase{"FewerPortsDropTheirDataAndPlacements",
                  [](TCommandsFixture& f) {
                    return new TChangeDeviceCommand(f.Root, *f.Outlets, "Anzahl Ports von Dosen EG ändern",
                                                    [](TPatchPanel& p) { p.SetPortCount(1); });
                  },
                  [](TCommandsFixture& f) {
                    EXPECT_EQ(f.Outlets->PortCount(), 1);
                    EXPECT_EQ(PortsOnFloor(f.Upper).size(), 1u);
                  }},
        TStepCase{"ClearingAPortWithItsPlacement",
                  [](TCommandsFixture& f) {
                    return new TChangeDeviceCommand(f.Root, *f.Outlets, "Port 2 von Dosen EG leeren",
                                                    [](TPatchPanel& p) {
                                                      TPort& port = *p.Ports()[1];
                                                      for (int field = 1; field <= 7; ++field)
                                                        port.SetText(field, QString());
                                                      port.ClearPlacement();
                                                    });
                  },
                  [](TCommandsFixture& f) { EXPECT_FALSE(f.Outlets->Ports()[1]->IsPlaced()); }},
        TStepCase{"AddDevice",
                  [](TCommandsFixture& f) {
                    auto device = std::make_unique<TPatchPanel>();
                    device->Name = "PP-A1-02";
                    device->PosHE = 10;
                    return new TInsertNodeCommand(f.Root, *f.Tree.Rack, std::move(device), -1,
                                                  "Patchpanel PP-A1-02 hinzufügen");
                  },
                  [](TCommandsFixture& f) { EXPECT_EQ(f.Tree.Rack->Children().size(), 3u); }},
        TStepCase{"DuplicateRoomWithItsRack",
                  [](TCommandsFixture& f) {
                    TNodePtr copy = f.Tree.Room->Clone();
                    copy->Name += " (Kopie)";
                    return new TInsertNodeCommand(f.Root, *f.Tree.Floor, std::move(copy), -1,
                                                  "Raum Serverraum duplizieren");
                  },
                  [](TCommandsFixture& f) { EXPECT_EQ(f.Tree.Floor->Children().size(), 2u); }},
        TStepCase{"DeleteTheBuildingWithEverythingInIt",
                  [](TCommandsFixture& f) {
                    return new TDeleteNodeCommand(f.Root, *f.Tree.Building, "Gebäude Hauptgebäude löschen");
                  },
                  [](TCommandsFixture& f) { EXPECT_TRUE(f.Site->Children().empty()); }},
        TStepCase{
            "MoveAFloorUp",
            [](TCommandsFixture& f) { return new TMoveNodeCommand(f.Root, *f.Upper, 0, "Etage 1. OG verschieben"); },
            [](TCommandsFixture& f) { EXPECT_EQ(f.Tree.Building->Children()[0].get(), f.Upper); }},
        TStepCase{"PlaceAnOutlet",
                  [](TCommandsFixture& f) {
                    return new TPlaceOutletCommand(f.Root, *f.Outlets, 5, {}, {f.Upper->Id, 0.1f, 0.9f},
                                                   "Dose 1.0.5 platzieren");
                  },
                  [](TCommandsFixture& f) { EXPECT_TRUE(f.Outlets->Ports()[4]->IsPlaced()); }},
        TStepCase{"DragAnOutletMovedLive",
                  [](TCommandsFixture& f) {
                    TPort& port = *f.Outlets->Ports()[0];
                    const TPlacement from = TPlacement::Of(port);
                    port.PlanX = 0.75f;  // the marker follows the mouse before the step is made
                    return new TPlaceOutletCommand(f.Root, *f.Outlets, 1, from, TPlacement::Of(port),
                                                   "Dose 1.0.1 verschieben");
                  },
                  [](TCommandsFixture& f) { EXPECT_EQ(f.Outlets->Ports()[0]->PlanX, 0.75f); }},
        TStepCase{"RemoveAPlacement",
                  [](TCommandsFixture& f) {
                    return new TPlaceOutletCommand(f.Root, *f.Outlets, 2, TPlacement::Of(*f.Outlets->Ports()[1]), {},
                                                   "Dose 1.0.2 vom Grundriss entfernen");
                  },
                  [](TCommandsFixture& f) { EXPECT_FALSE(f.Outlets->Ports()[1]->IsPlaced()); }},
        TStepCase{"LoadAPlan",
                  [](TCommandsFixture& f) {
                    return new TSetPlanCommand(f.Root, *f.Tree.Floor, "JPEG", ".JPG",
                                               "Grundriss von Erdgeschoss laden");
                  },
                  [](TCommandsFixture& f) { EXPECT_EQ(f.Tree.Floor->PlanExt(), ".jpg"); }},
        TStepCase{"RemoveAPlanWithItsPlacements",
                  [](TCommandsFixture& f) {
                    return new TSetPlanCommand(f.Root, *f.Upper, {}, {}, "Grundriss von 1. OG entfernen");
                  },
                  [](TCommandsFixture& f) {
                    EXPECT_FALSE(f.Upper->HasPlan());
                    EXPECT_TRUE(PortsOnFloor(f.Upper).empty());
                  }}),
    CaseName());

}  // namespace
