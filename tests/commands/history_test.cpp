// The history: typing merged into one step, descriptions, the saved state of each site, steps of a
// dropped site passed over, and the step limit.
#include "CommandsFixture.h"
#include "FieldCommands.h"
#include "PlanCommands.h"
#include "PortCommands.h"
#include "TreeCommands.h"

#include <gtest/gtest.h>

namespace {

// Drives the history through a project with two sites and checks what it merges, names, shows,
// marks as saved and drops. Type stands for a keystroke: it pushes a step with the whole new text
// of the name field, and the history decides whether that step joins the one before. SealTyping
// ends such a run, so tests that need separate steps call it between two texts. Undo and Redo move
// the history even inside an expectation, so the order of the checks matters.
void Type(TCommandsFixture& f, TDocNode& n, const QString& text) {
  f.History.Push(new TSetTextCommand(f.Root, n, tfName, "Name", text));
}

TEST(HistoryTyping, KeystrokesInOneFieldAreOneStepUntilSealed) {
  TCommandsFixture f;
  for (const char* text : {"P", "PP", "PP-", "PP-B"}) Type(f, *f.Panel, text);
  EXPECT_EQ(f.History.Stack().count(), 1);
  // The description keeps the name from before the step, although the panel is called PP-B by now.
  EXPECT_EQ(f.History.UndoText(), "Name von PP-A1-01 ändern");
  f.History.SealTyping();  // the field lost the focus
  Type(f, *f.Panel, "PP-B2");
  EXPECT_EQ(f.History.Stack().count(), 2);
  f.History.Undo();
  EXPECT_EQ(f.Panel->Name, "PP-B");
  f.History.Undo();
  EXPECT_EQ(f.Panel->Name, "PP-A1-01");
  EXPECT_FALSE(f.History.CanUndo());
}

TEST(HistoryTyping, AnotherFieldOrElementStartsAStep) {
  TCommandsFixture f;
  Type(f, *f.Panel, "X");
  f.History.Push(new TSetTextCommand(f.Root, *f.Panel, tfNotes, "Bemerkung", "N"));
  Type(f, *f.Outlets, "Y");
  Type(f, *f.Outlets, "YZ");
  // The name, the notes and the other panel's name make three steps; Y and YZ go to the same field
  // and share one.
  EXPECT_EQ(f.History.Stack().count(), 3);
}

TEST(HistoryTyping, TypingBackToTheStartLeavesNoStep) {
  TCommandsFixture f;
  Type(f, *f.Panel, "PP-A1-0");
  // The merged step would lead from PP-A1-01 to PP-A1-01, so it is taken off the stack instead of
  // staying as an undo without effect.
  Type(f, *f.Panel, "PP-A1-01");
  EXPECT_FALSE(f.History.CanUndo());
  EXPECT_EQ(f.History.UndoText(), "");
}

TEST(HistoryTyping, SpinBoxesMergeCombosDoNot) {
  TCommandsFixture f;
  // The last argument allows merging: the heights 4 and 45 become one step, while the two widths,
  // pushed with false, stay apart. That makes three.
  f.History.Push(new TSetNumberCommand(f.Root, *f.Tree.Rack, nfRackHeight, "Höhe (HE)", 4, true));
  f.History.Push(new TSetNumberCommand(f.Root, *f.Tree.Rack, nfRackHeight, "Höhe (HE)", 45, true));
  f.History.Push(new TSetNumberCommand(f.Root, *f.Tree.Rack, nfRackWidth, "Breite", rw10, false));
  f.History.Push(new TSetNumberCommand(f.Root, *f.Tree.Rack, nfRackWidth, "Breite", rw19, false));
  EXPECT_EQ(f.History.Stack().count(), 3);
  EXPECT_EQ(f.Tree.Rack->HeightHE, 45);
}

TEST(HistoryTexts, UndoAndRedoNameTheirSteps) {
  TCommandsFixture f;
  EXPECT_FALSE(f.History.CanUndo());
  EXPECT_FALSE(f.History.CanRedo());
  f.History.Push(new TSetPortTextCommand(f.Root, *f.Panel, 5, 1, "Bezeichnung", "A5"));
  EXPECT_EQ(f.History.UndoText(), "Bezeichnung von Port 5 (PP-A1-01) ändern");
  f.History.Undo();
  EXPECT_EQ(f.History.UndoText(), "");
  EXPECT_EQ(f.History.RedoText(), "Bezeichnung von Port 5 (PP-A1-01) ändern");
}

TEST(HistoryShown, UndoAndRedoReportWhatToShow) {
  TCommandsFixture f;
  const TElementRef outlets = RefOf(*f.Outlets);
  f.History.Push(new TSetPortTextCommand(f.Root, *f.Panel, 7, 6, "VLAN", "30"));
  f.History.Push(new TDeleteNodeCommand(f.Root, *f.Outlets, "Patchpanel Dosen EG löschen"));
  EXPECT_EQ(f.History.Undo().Element, outlets);  // the device is back
  const TShownPlace port = f.History.Undo();
  EXPECT_EQ(port.Element, RefOf(*f.Panel));
  EXPECT_EQ(port.Port, 7);
  EXPECT_EQ(f.History.Redo().Port, 7);
  // After redoing the deletion the device itself can no longer be shown, so its parent is
  // reported; undoing it above reported the device.
  EXPECT_EQ(f.History.Redo().Element, RefOf(*f.Tree.Rack));  // the deleted device's rack
  EXPECT_TRUE(f.History.Redo().Element.IsEmpty());           // nothing left to redo
}

TEST(HistorySaved, UndoingBackToTheSavedStateShowsTheSiteSaved) {
  TCommandsFixture f;
  Type(f, *f.Panel, "A");
  // Without the seal B would merge into the step for A, and there would be no position in the
  // history that matches the saved state.
  f.History.SealTyping();
  f.History.MarkSaved(*f.Site);
  f.Site->Modified = false;  // as saving leaves it
  Type(f, *f.Panel, "B");
  EXPECT_TRUE(f.Site->Modified);
  // The history now stands at start, A, B with A saved. One undo reaches the saved state, the next
  // goes past it, and the two redos cross it again the other way. The flag follows the position,
  // not the direction.
  f.History.Undo();
  EXPECT_FALSE(f.Site->Modified);
  f.History.Undo();
  EXPECT_TRUE(f.Site->Modified);
  f.History.Redo();
  EXPECT_FALSE(f.Site->Modified);
  f.History.Redo();
  EXPECT_TRUE(f.Site->Modified);
}

TEST(HistorySaved, EachSiteHasItsOwnSavedState) {
  TCommandsFixture f;
  Type(f, *f.Panel, "A");
  f.History.SealTyping();
  Type(f, *f.Other, "Filiale");
  EXPECT_TRUE(f.Site->Modified);
  EXPECT_TRUE(f.Other->Modified);
  f.History.MarkSaved(*f.Other);
  f.Other->Modified = false;
  f.History.Undo();  // the other site's step: it is no longer as saved
  EXPECT_TRUE(f.Other->Modified);
  f.History.Undo();
  // This site was not saved in between; its state before the first step counts as saved because
  // the flag was clear then.
  EXPECT_FALSE(f.Site->Modified);  // back to how it was loaded
}

TEST(HistorySaved, TypingOnAfterSavingIsAChangeOfItsOwn) {
  TCommandsFixture f;
  Type(f, *f.Panel, "A");
  f.History.MarkSaved(*f.Site);  // saved with the field still open
  f.Site->Modified = false;
  // No seal precedes this, so marking as saved has to end the run of typing. If AB merged with A,
  // one undo would go back to PP-A1-01 and skip the text that was saved.
  Type(f, *f.Panel, "AB");
  EXPECT_TRUE(f.Site->Modified);
  f.History.Undo();
  EXPECT_FALSE(f.Site->Modified);
  EXPECT_EQ(f.Panel->Name, "A");
}

TEST(HistorySaved, ASiteChangedBeforeItsFirstStepStaysUnsaved) {
  TCommandsFixture f;
  f.Site->Modified = true;  // e.g. taken over from an import that could not be saved
  Type(f, *f.Panel, "A");
  f.History.Undo();
  // Undoing all steps restores the flag the site had before the first one, not simply a cleared
  // flag.
  EXPECT_TRUE(f.Site->Modified);
}

TEST(HistoryDroppedSite, ItsStepsArePassedOverAndNeverNamed) {
  TCommandsFixture f;
  Type(f, *f.Other, "Filiale");
  f.History.SealTyping();
  Type(f, *f.Panel, "A");
  f.History.SealTyping();
  Type(f, *f.Other, "Filiale 2");
  // The steps are dropped by the site's id while the site still exists; deleting it first would
  // leave f.Other pointing at nothing.
  f.History.DropSite(f.Other->Id);
  f.Root.DeleteChild(f.Other);

  EXPECT_EQ(f.History.UndoText(), "Name von PP-A1-01 ändern");
  f.History.Undo();  // passes over the dropped step on top
  EXPECT_EQ(f.Panel->Name, "PP-A1-01");
  // The step below belongs to the dropped site, so it does not count as something to undo, though
  // it is still on the stack.
  EXPECT_FALSE(f.History.CanUndo());
  f.History.Undo();  // nothing left but a dropped step: nothing happens
  EXPECT_EQ(f.History.RedoText(), "Name von PP-A1-01 ändern");
  f.History.Redo();
  EXPECT_EQ(f.Panel->Name, "A");
  // The dropped site's second step lies above this one and is not offered either.
  EXPECT_FALSE(f.History.CanRedo());
}

TEST(HistoryLimit, KeepsTheLastFiveHundredSteps) {
  TCommandsFixture f;
  for (int i = 0; i < THistory::MaxSteps + 20; ++i) {
    Type(f, *f.Panel, QString::number(i));
    // Without the seal all the numbers would merge into a single step and the limit would not be
    // reached.
    f.History.SealTyping();
  }
  EXPECT_EQ(f.History.Stack().count(), THistory::MaxSteps);
  while (f.History.CanUndo()) f.History.Undo();
  // The steps type 0 to 519. The oldest 20, typing 0 to 19, fall off, so undoing the remaining 500
  // ends at the text before step 20, which is 19.
  EXPECT_EQ(f.Panel->Name, "19");
}

TEST(HistoryPlan, UndoingARemovedPlanBringsBackItsBytes) {
  TCommandsFixture f;
  // Empty bytes and an empty extension remove the plan.
  f.History.Push(new TSetPlanCommand(f.Root, *f.Upper, {}, {}, "Grundriss von 1. OG entfernen"));
  f.History.Undo();
  EXPECT_EQ(f.Upper->PlanData(), "PLAN");
  EXPECT_EQ(f.Upper->PlanExt(), ".png");
  // The three outlets placed by the fixture are on the floor again too, not just the picture.
  EXPECT_EQ(PortsOnFloor(f.Upper).size(), 3u);
}

TEST(HistoryTree, UndoingADeletionRestoresIdsAndOrder) {
  TCommandsFixture f;
  // Copied before the deletion, so the search and the comparison do not depend on the panel that
  // is taken out of the tree.
  const QString id = f.Panel->Id;
  const QString portCaption = f.Panel->Ports()[0]->Caption();
  f.History.Push(new TDeleteNodeCommand(f.Root, *f.Panel, "Patchpanel PP-A1-01 löschen"));
  EXPECT_EQ(FindNode(f.Site, id), nullptr);
  f.History.Undo();
  const TDocNode* back = FindNode(f.Site, id);
  ASSERT_NE(back, nullptr);
  // The panel was the first device in the rack; put back at the end it would come after the
  // outlets.
  EXPECT_EQ(f.Tree.Rack->IndexOfChild(back), 0);
  EXPECT_EQ(static_cast<const TPatchPanel*>(back)->Ports()[0]->Caption(), portCaption);
}

TEST(HistoryTree, AStepFindsItsElementAfterItWasDeletedAndRestored) {
  TCommandsFixture f;
  f.History.Push(new TSetPortTextCommand(f.Root, *f.Panel, 1, 2, "Ziel / Dose", "1.0.1"));
  f.History.Push(new TDeleteNodeCommand(f.Root, *f.Tree.Room, "Raum Serverraum löschen"));
  f.History.Undo();
  f.History.Undo();
  // Looked up by id again, since deleting the room took the panel out with everything below it.
  // The text step, made before that, must still reach the panel now in the tree.
  auto* panel = static_cast<TPatchPanel*>(FindNode(f.Site, f.Panel->Id));
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->Ports()[0]->Target(), "");
  f.History.Redo();
  EXPECT_EQ(panel->Ports()[0]->Target(), "1.0.1");
}

TEST(HistoryTree, AnAddedSiteIsUnsavedAndGoesAgainOnUndo) {
  TCommandsFixture f;
  auto site = std::make_unique<TSite>();
  site->Name = "Neu";
  // Read before the site is moved into the step, after which the pointer here is empty.
  const QString id = site->Id;
  f.History.Push(new TInsertNodeCommand(f.Root, f.Root, std::move(site), -1, "Standort Neu hinzufügen"));
  auto* added = static_cast<TSite*>(FindNode(&f.Root, id));
  ASSERT_NE(added, nullptr);
  EXPECT_TRUE(added->Modified);
  f.History.Undo();
  EXPECT_EQ(FindNode(&f.Root, id), nullptr);
  f.History.Redo();
  // Searched for again instead of using the earlier pointer, because the site left the project in
  // between. It comes back as unsaved.
  EXPECT_TRUE(static_cast<TSite*>(FindNode(&f.Root, id))->Modified);
}

}  // namespace
