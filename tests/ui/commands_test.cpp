// Element commands through the tool bar buttons and keys: add, duplicate, move, delete, save, and
// the question before closing.
#include "TestFiles.h"
#include "UiFixture.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {
// Drives the real main window with clicks and keys, then checks the document, the tree text, the
// title and the files on disk together. The sample site "Hauptsitz" opens without ever having been
// saved, so tests that watch for changes call SaveAllClean() first; after that a title ending in "
// *" can come only from the command under test. Questions and messages are registered before the
// click that brings them up. Many commands act on the current element, so a test selects it first
// and reads the result from Window->Current().
const QString Caption = QStringLiteral("Rackora – Netzwerk-Dokumentation");

// Keeps the order of the children, so two lists differ even when only the order has changed.
QStringList ChildNames(const TDocNode* n) {
  QStringList names;
  for (const TNodePtr& c : n->Children()) names << c->Name;
  return names;
}

// A click on a disabled button does nothing, so that case is reported here and not as a puzzling
// failure later. The ASSERTs leave only this helper; the calling test goes on.
void Click(QPushButton* button) {
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->isEnabled()) << button->text().toStdString();
  QTest::mouseClick(button, Qt::LeftButton);
}
}  // namespace

// ---- Adding -----------------------------------------------------------------------------------

struct AddCase {
  const char* Name;
  QString Selected;  // element selected before the click
  QString Button;
  QString Parent;  // name of the new element's parent; empty for the project root
  QString Added;   // name of the new element
  QString TreeText;
};

class AddTest : public UiTest, public ::testing::WithParamInterface<AddCase> {};

TEST_P(AddTest, NewElementUnderTheFittingAncestorIsSelected) {
  const AddCase& c = GetParam();
  Open();
  SaveAllClean();
  Window->SelectNode(Node(c.Selected));
  Click(BarButton(c.Button));
  TDocNode* added = Window->Current();
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->Name, c.Added);
  TDocNode* parent = c.Parent.isEmpty() ? Window->Workspace().Root() : Node(c.Parent);
  EXPECT_EQ(added->Parent(), parent);
  // New elements are appended, so the last child has to be the very object that is now selected.
  EXPECT_EQ(parent->Children().back().get(), added);
  EXPECT_EQ(CurrentTreeText(), c.TreeText);
  EXPECT_EQ(Window->windowTitle(), Caption + " *");
  // In the Site case the new element is the site itself, so Ancestor() has to count the element it
  // starts from.
  EXPECT_TRUE(static_cast<TSite*>(added->Ancestor(ntSite))->Modified);
}

// The command walks up from the selection to the nearest element that can hold the new kind: from
// PP-A1-01 past its rack to the room Serverraum. A site has no named parent and goes under the
// root.
INSTANTIATE_TEST_SUITE_P(
    Buttons, AddTest,
    ::testing::Values(
        AddCase{"RackBesidePanel", "PP-A1-01", "+ Schrank", "Serverraum", "Schrank 2", "Schrank 2 (19\", 42 HE)"},
        AddCase{"RoomUnderRacksFloor", "Rack A1", "+ Raum", "Erdgeschoss", "Neuer Raum", "Neuer Raum"},
        AddCase{"FloorFromRoom", "Technik", "+ Etage", "Hauptgebäude", "Etage 3", "Etage 3"},
        AddCase{"BuildingFromSite", "Hauptsitz", "+ Gebäude", "Hauptsitz", "Neues Gebäude", "Neues Gebäude"},
        AddCase{"Site", "Technik", "+ Standort", "", "Neuer Standort", "Neuer Standort *"}),
    CaseName());

// A rack's width, height and filling, and the position, port count and name that the next panel
// must get.
struct PanelCase {
  const char* Name;
  TRackWidth Width;
  int HeightHE;
  int Filled;  // 1-HE devices filling the rack from unit 1
  int Pos, Ports;
  QString PanelName;
};

class AddPanelTest : public UiTest, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(AddPanelTest, PlacedAtTheHighestFreeUnit) {
  const PanelCase& c = GetParam();
  Open();
  Window->SelectNode(Node("Technik"));
  Click(BarButton("+ Schrank"));
  auto* rack = dynamic_cast<TRack*>(Window->Current());
  ASSERT_NE(rack, nullptr);
  rack->Width = c.Width;
  rack->HeightHE = c.HeightHE;
  // The devices stand on units 1 to Filled without gaps, so 3 of them leave nothing free in a rack
  // of 3 units.
  for (int u = 1; u <= c.Filled; ++u) {
    auto* p = static_cast<TPatchPanel*>(rack->AddChild(std::make_unique<TPatchPanel>()));
    p->PosHE = u;
  }
  // The rack was changed directly in the document, so the window has to catch up before the next
  // click. The rack must also be current, as the new panel goes into it.
  Window->RefreshTree(rack);
  Click(BarButton("+ Patchpanel"));
  auto* panel = dynamic_cast<TPatchPanel*>(Window->Current());
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->Rack(), rack);
  EXPECT_EQ(panel->Name, c.PanelName);
  EXPECT_EQ(panel->PosHE, c.Pos);
  EXPECT_EQ(panel->PortCount(), c.Ports);
  EXPECT_EQ(panel->Width, c.Width);
  EXPECT_EQ(panel->Kind, pkCopper);
  EXPECT_EQ(
      CurrentTreeText(),
      QStringLiteral("HE %1: %2 (0/%3 Ports)").arg(QString::number(c.Pos), c.PanelName, QString::number(c.Ports)));
}

// An empty rack gives its top unit, 42 or 12. A full rack still takes the panel, at position 1.
// The number in the name follows the devices already there, so three of them lead to PP-04. Racks
// of the narrow width get 12 ports, not 24.
INSTANTIATE_TEST_SUITE_P(Racks, AddPanelTest,
                         ::testing::Values(PanelCase{"Empty42", rw19, 42, 0, 42, 24, "PP-01"},
                                           PanelCase{"Empty10Inch", rw10, 12, 0, 12, 12, "PP-01"},
                                           PanelCase{"Full", rw19, 3, 3, 1, 24, "PP-04"}),
                         CaseName());

TEST_F(UiTest, DuplicatedPanelGoesToTheHighestFreePositionThatFits) {
  Open();
  auto* rack = static_cast<TRack*>(Node("Rack A1"));
  // Units 42..40 are taken; with a 2-HE device at 38..37 the first gap of two units is 36..35.
  auto* big = static_cast<TPatchPanel*>(rack->AddChild(std::make_unique<TPatchPanel>()));
  big->Name = "Groß";
  // PosHE is the lowest unit a device covers, so position 37 with a height of 2 takes units 37 and
  // 38.
  big->PosHE = 37;
  big->HeightHE = 2;
  // Makes the new device the current element as well, which is the one that "Duplizieren" copies.
  Window->RefreshTree(big);
  Click(BarButton("Duplizieren"));
  auto* copy = dynamic_cast<TPatchPanel*>(Window->Current());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Name, "Groß (Kopie)");
  EXPECT_EQ(copy->PosHE, 35);
  EXPECT_EQ(copy->HeightHE, 2);
  // The copy needs an Id of its own, or references by Id could not tell it from the original.
  EXPECT_NE(copy->Id, big->Id);
  EXPECT_EQ(rack->Children().back().get(), copy);

  Window->SelectNode(Node("PP-A1-01"));
  Click(BarButton("Duplizieren"));
  copy = dynamic_cast<TPatchPanel*>(Window->Current());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Name, "PP-A1-01 (Kopie)");
  // Unit 39 was too small for the copy with two units but fits this one, so the search starts from
  // the top again each time.
  EXPECT_EQ(copy->PosHE, 39);
  // The port entries are copied too, not just the panel's own data.
  EXPECT_EQ(copy->UsedPorts(), 16);
  EXPECT_EQ(CurrentTreeText(), "HE 39: PP-A1-01 (Kopie) (16/24 Ports)");
}

TEST_F(UiTest, DuplicatedSiteIsUnsavedAndGetsItsOwnFile) {
  Open();
  SaveAllClean();
  Click(BarButton("Duplizieren"));
  auto* copy = dynamic_cast<TSite*>(Window->Current());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Name, "Hauptsitz (Kopie)");
  // With the original's file name the next save would overwrite the original, so the copy starts
  // without one and gets its file from its new name.
  EXPECT_TRUE(copy->FileName.isEmpty());
  EXPECT_TRUE(copy->Modified);
  EXPECT_EQ(CurrentTreeText(), "Hauptsitz (Kopie) [HS] *");
  ASSERT_TRUE(Window->SaveChanges());
  EXPECT_TRUE(QFileInfo::exists(DefaultFolder() + "/Hauptsitz.kbsite"));
  EXPECT_EQ(copy->FileName, DefaultFolder() + "/Hauptsitz (Kopie).kbsite");
}

// ---- Moving -----------------------------------------------------------------------------------

struct MoveCase {
  const char* Name;
  QString Selected;
  QString Button;
  bool Moves;
  int PosAfter;  // panels only, else 0
};

class MoveTest : public UiTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveTest, NothingChangesAtTheEnds) {
  const MoveCase& c = GetParam();
  Open();
  SaveAllClean();
  TDocNode* e = Node(c.Selected);
  Window->SelectNode(e);
  // Taken before the click, since the list is read from the live document.
  const QStringList siblingsBefore = ChildNames(e->Parent());
  Click(BarButton(c.Button));
  EXPECT_EQ(Window->Current(), e);
  EXPECT_EQ(Window->windowTitle().endsWith(" *"), c.Moves);
  EXPECT_EQ(Site()->Modified, c.Moves);
  // Panels move by their unit in the rack, all other elements by their place among the siblings,
  // so each kind needs its own check.
  if (auto* p = dynamic_cast<TPatchPanel*>(e)) {
    EXPECT_EQ(p->PosHE, c.PosAfter);
  } else {
    EXPECT_EQ(ChildNames(e->Parent()) != siblingsBefore, c.Moves);
  }
}

// At either end the command does nothing and leaves the site unmodified. PP-A1-01 goes from 42 to
// 41 although the sample has a device there already, so a taken unit does not stop a move.
INSTANTIATE_TEST_SUITE_P(Ends, MoveTest,
                         ::testing::Values(MoveCase{"TopPanelUp", "PP-A1-01", "▲", false, 42},
                                           MoveCase{"TopPanelDown", "PP-A1-01", "▼", true, 41},
                                           MoveCase{"LowPanelUp", "SW-Core-01", "▲", true, 41},
                                           MoveCase{"FirstSiteUp", "Hauptsitz", "▲", false, 0},
                                           MoveCase{"LastSiteDown", "Hauptsitz", "▼", false, 0},
                                           MoveCase{"FirstFloorUp", "Erdgeschoss", "▲", false, 0},
                                           MoveCase{"FirstFloorDown", "Erdgeschoss", "▼", true, 0}),
                         CaseName());

// ---- Deleting ---------------------------------------------------------------------------------

TEST_F(UiTest, DeletingASavedSiteLeavesItsBackup) {
  Open();
  SaveAllClean();
  const QString file = DefaultFolder() + "/Hauptsitz.kbsite";
  ASSERT_TRUE(QFileInfo::exists(file));
  // Kept for comparison: the backup has to be the same file under another name, byte for byte.
  const QByteArray bytes = ReadBytes(file);

  // The refused question comes first and must leave both the site and its file as they were.
  Dialogs.ExpectConfirm(false);
  Click(BarButton("Löschen"));
  EXPECT_EQ(Window->Workspace().Sites().size(), 1u);
  EXPECT_TRUE(QFileInfo::exists(file));

  Dialogs.ExpectConfirm(true);
  Click(BarButton("Löschen"));
  // Index 1 is the second question. value() gives an empty string when there is none, so the test
  // fails here and does not crash.
  EXPECT_EQ(Dialogs.Shown().value(1),
            "Standort \"Hauptsitz\" wirklich löschen?\r\nAlle untergeordneten Elemente werden ebenfalls gelöscht."
            "\r\n\r\nDie Standort-Datei wird zur Sicherheit in \"*.kbsite.bak\" umbenannt.");
  EXPECT_TRUE(Window->Workspace().Sites().empty());
  EXPECT_FALSE(QFileInfo::exists(file));
  EXPECT_EQ(ReadBytes(file + ".bak"), bytes);
  EXPECT_EQ(Window->Current(), nullptr);
  EXPECT_EQ(Control<QLabel>("EditorTitle")->text(), "Kein Element ausgewählt");
  EXPECT_EQ(Control<QTreeWidget>("Tree")->topLevelItemCount(), 0);
  EXPECT_EQ(Control<QLabel>("Status")->text(), "Datenordner: " + DefaultFolder() + "   |   0 Standort(e)");
  EXPECT_EQ(Window->windowTitle(), Caption);
}

TEST_F(UiTest, SiteWhoseFileCannotBeMovedAsideStays) {
  Open();
  SaveAllClean();
  const QString file = DefaultFolder() + "/Hauptsitz.kbsite";
  WriteText(file + ".bak/im Weg", "x");  // a folder with content where the backup should go
  Dialogs.ExpectConfirm(true);
  // Only the start is given, because the rest is the system's own reason.
  Dialogs.ExpectMessage("Fehler beim Löschen: ");
  Click(BarButton("Löschen"));
  EXPECT_TRUE(QFileInfo::exists(file));
  // The file is moved aside before the site leaves the document. In the other order a failed
  // rename would lose the site from the window while its file still lay in the folder.
  ASSERT_EQ(Window->Workspace().Sites().size(), 1u);
  EXPECT_EQ(Window->Current(), Site());
}

TEST_F(UiTest, AddingWithoutAFittingParentNamesTheMissingKind) {
  Open();
  // The sample is the only site, so deleting it leaves nothing that could serve as a parent.
  Dialogs.ExpectConfirm(true);
  Click(BarButton("Löschen"));
  const std::pair<TNodeType, const char*> kinds[] = {{ntBuilding, "Standort"},
                                                     {ntFloor, "Gebäude"},
                                                     {ntRoom, "Etage"},
                                                     {ntRack, "Raum"},
                                                     {ntPanel, "Netzwerkschrank"}};
  for (const auto& [kind, above] : kinds) {
    Dialogs.ExpectMessage(QStringLiteral("Bitte zuerst ein Element vom Typ \"%1\" auswählen.").arg(above));
    // Called directly, because the add buttons are disabled while nothing is selected.
    EXPECT_EQ(Window->AddElement(kind), nullptr);
  }
  EXPECT_TRUE(Window->Workspace().Sites().empty());
}

struct DeleteCase {
  const char* Name;
  QString Element;
  QString Question;
  QString SelectedAfter;
};

class DeleteTest : public UiTest, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(DeleteTest, AsksAndSelectsTheParent) {
  const DeleteCase& c = GetParam();
  Open();
  SaveAllClean();
  Window->SelectNode(Node(c.Element));
  Dialogs.ExpectConfirm(true);
  Click(BarButton("Löschen"));
  EXPECT_EQ(Dialogs.Shown().value(0), c.Question);
  // The deleted element can no longer be current, so the selection moves up to its parent.
  EXPECT_EQ(Window->Current(), Node(c.SelectedAfter));
  EXPECT_EQ(Window->windowTitle(), Caption + " *");
  bool gone = true;
  // Searches the whole document, so an element that was only moved elsewhere would be noticed.
  ForEachNode<TDocNode>(*Window->Workspace().Root(), [&](TDocNode& n) { gone = gone && n.Name != c.Element; });
  EXPECT_TRUE(gone);
}

// Only an element that can have children gets the sentence about them; a panel is asked about in
// one line. The note on the backup file is missing in both, since it belongs to a site with a
// file.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DeleteTest,
    ::testing::Values(DeleteCase{"Building", "Hauptgebäude",
                                 "Gebäude \"Hauptgebäude\" wirklich löschen?\r\nAlle untergeordneten Elemente werden "
                                 "ebenfalls gelöscht.",
                                 "Hauptsitz"},
                      DeleteCase{"Panel", "KM-01", "Patchpanel \"KM-01\" wirklich löschen?", "Rack A1"}),
    CaseName());

// ---- Saving and closing -----------------------------------------------------------------------

TEST_F(UiTest, CtrlSSavesTheNeverSavedSample) {
  Open();
  Control<QTreeWidget>("Tree")->setFocus();
  QTest::keyClick(Control<QTreeWidget>("Tree"), Qt::Key_S, Qt::ControlModifier);
  const QString file = DefaultFolder() + "/Hauptsitz.kbsite";
  ASSERT_TRUE(QFileInfo::exists(file));
  EXPECT_EQ(Site()->FileName, file);
  EXPECT_EQ(Window->windowTitle(), Caption);
  EXPECT_EQ(CurrentTreeText(), "Hauptsitz [HS]");
  EXPECT_TRUE(Control<QLabel>("Info")->text().startsWith("Datei: " + file + "\n\nInhalt:"))
      << Control<QLabel>("Info")->text().toStdString();
  // Read back independently.
  const QString name = Python(
      "import json, sys, zipfile\n"
      "z = zipfile.ZipFile(sys.argv[1])\n"
      "sys.stdout.buffer.write(json.loads(z.read('site.json'))['site']['name'].encode('utf-8'))\n",
      {file});
  EXPECT_EQ(name, "Hauptsitz");

  // Nothing left to save: no file is written again and nothing is shown.
  const QDateTime written = QFileInfo(file).lastModified();
  // File times have limited resolution. Without the pause a second write could carry the same time
  // and go unnoticed.
  QTest::qWait(20);
  QTest::keyClick(Control<QTreeWidget>("Tree"), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(QFileInfo(file).lastModified(), written);
  EXPECT_TRUE(Dialogs.Calls().empty());
}

// The answer given to the question, whether one save is made to fail, and what must be left of
// window and files.
struct CloseCase {
  const char* Name;
  TAnswer Answer;
  bool SaveFails;
  bool Closes;
  int FilesAfter;
};

class CloseTest : public UiTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseTest, TwoUnsavedSites) {
  const CloseCase& c = GetParam();
  Open();
  Click(BarButton("+ Standort"));
  // The sample has never been saved and the new site is unsaved too, which makes two.
  ASSERT_EQ(Window->Workspace().ModifiedCount(), 2);
  // A folder in the way of the temporary file makes the sample's save fail.
  if (c.SaveFails) {
    ASSERT_TRUE(QDir().mkpath(DefaultFolder() + "/Hauptsitz.kbsite.tmp"));
  }
  Dialogs.ExpectAsk(c.Answer, "2 Standort(e) wurden geändert. Änderungen speichern?");
  if (c.SaveFails) Dialogs.ExpectMessage("Fehler beim Speichern:\r\nHauptsitz: ");
  // close() returns false when the window refuses, so the result and the visibility have to agree.
  EXPECT_EQ(Window->close(), c.Closes);
  EXPECT_EQ(Window->isVisible(), !c.Closes);
  ASSERT_GE(Dialogs.Calls().size(), 1u);
  EXPECT_EQ(Dialogs.Calls()[0].Text, "2 Standort(e) wurden geändert. Änderungen speichern?");
  // Yes is the preselected answer, so a hasty Enter saves the changes and does not drop them.
  EXPECT_EQ(Dialogs.Calls()[0].DefaultButton, TAnswer::Yes);
  EXPECT_EQ(QDir(DefaultFolder()).entryList({"*.kbsite"}, QDir::Files).size(), c.FilesAfter);
  if (c.SaveFails) {
    // Entry 0 is the question, entry 1 the error message.
    const QStringList lines = Dialogs.Shown().value(1).split("\r\n");
    EXPECT_EQ(lines.size(), 3);  // heading, one line for the failed site, and the line end of that line
    EXPECT_TRUE(lines.value(2).isEmpty());
    EXPECT_EQ(Window->Workspace().ModifiedCount(), 1);
    EXPECT_EQ(Window->windowTitle(), Caption + " *");
  }
}

// When the sample cannot be written, the second site is still saved: one file, one modified site,
// and the window stays open. "No" closes with no file written, and "Cancel" keeps the window
// without saving.
INSTANTIATE_TEST_SUITE_P(Answers, CloseTest,
                         ::testing::Values(CloseCase{"YesSaveFails", TAnswer::Yes, true, false, 1},
                                           CloseCase{"Yes", TAnswer::Yes, false, true, 2},
                                           CloseCase{"No", TAnswer::No, false, true, 0},
                                           CloseCase{"Cancel", TAnswer::Cancel, false, false, 0}),
                         CaseName());

TEST_F(UiTest, ClosingWithoutChangesAsksNothing) {
  Open();
  // Needed because the sample opens unsaved, and closing would then ask.
  SaveAllClean();
  EXPECT_TRUE(Window->close());
}

// ---- Add buttons and keys ---------------------------------------------------------------------

struct ButtonsCase {
  const char* Name;
  QString Selected;  // empty: nothing
  bool Enabled[5];   // building, floor, room, rack, panel
};

class AddButtonsTest : public UiTest, public ::testing::WithParamInterface<ButtonsCase> {};

TEST_P(AddButtonsTest, EnabledByTheKindsAboveTheSelection) {
  const ButtonsCase& c = GetParam();
  Open();
  if (c.Selected.isEmpty()) {
    Dialogs.ExpectConfirm(true);
    Click(BarButton("Löschen"));
    ASSERT_EQ(Window->Current(), nullptr);
  } else {
    Window->SelectNode(Node(c.Selected));
  }
  const char* addButtons[] = {"+ Gebäude", "+ Etage", "+ Raum", "+ Schrank", "+ Patchpanel"};
  // Relies on the kinds from ntBuilding to ntPanel following each other without gaps, in the order
  // of both arrays: ntBuilding is index 0 and ntPanel index 4.
  for (int kind = ntBuilding; kind <= ntPanel; ++kind)
    EXPECT_EQ(BarButton(QString::fromUtf8(addButtons[kind - ntBuilding]))->isEnabled(), c.Enabled[kind - ntBuilding])
        << NodeTypeCaptions[kind].toStdString();
  for (const char* always : {"+ Standort", "Speichern", "Datenordner…", "Gerätetypen…", "Drucken (A4 quer)…"})
    EXPECT_TRUE(BarButton(QString::fromUtf8(always))->isEnabled()) << always;
}

// A kind can be added when its parent kind lies on the path from the site to the selection. With
// the floor Erdgeschoss that allows building, floor and room, while a rack would need a room. A
// new site needs no parent, so its button is always enabled.
INSTANTIATE_TEST_SUITE_P(Selections, AddButtonsTest,
                         ::testing::Values(ButtonsCase{"Nothing", "", {false, false, false, false, false}},
                                           ButtonsCase{"Site", "Hauptsitz", {true, false, false, false, false}},
                                           ButtonsCase{"Floor", "Erdgeschoss", {true, true, true, false, false}},
                                           ButtonsCase{"Room", "Serverraum", {true, true, true, true, false}},
                                           ButtonsCase{"Panel", "KM-01", {true, true, true, true, true}}),
                         CaseName());

namespace {
// Counts the presses of one key that reach the widget it watches.
class KeyCounter : public QObject {
 public:
  explicit KeyCounter(int key) : FKey(key) {}
  int Presses = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    // Counts presses only. A key click also sends a release, and Qt may first ask with a
    // ShortcutOverride event; neither may add to the number.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == FKey) ++Presses;
    // False lets the event go on to the widget, so watching does not change what the key does.
    return false;
  }

 private:
  int FKey;
};
}  // namespace

// Consumed means that the window handles the key and the focused field never sees it. Message and
// Modal name the answer that has to be registered before the key is sent.
struct KeyCase {
  const char* Name;
  Qt::Key Key;
  Qt::KeyboardModifiers Modifiers;
  bool Consumed;
  bool Saves;
  const char* Message = nullptr;  // what the command answers, when it shows something
  const char* Modal = nullptr;    // title of the window the command opens, closed with OK
};

class KeyTest : public UiTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyTest, ShortcutsGoNoFurther) {
  const KeyCase& c = GetParam();
  Open();
  auto* edit = EditorControl<QLineEdit>("Ansprechpartner");
  ASSERT_NE(edit, nullptr);
  edit->setFocus();
  KeyCounter counter(c.Key);
  // Filters the focused field itself, so only key presses that were really delivered to it are
  // counted. The filter goes away with `counter` at the end of the test.
  edit->installEventFilter(&counter);
  if (c.Message) Dialogs.ExpectMessage(QString::fromUtf8(c.Message));
  if (c.Modal) Dialogs.ExpectModal([](QDialog& window) { window.accept(); }, QString::fromUtf8(c.Modal));
  QTest::keyClick(edit, c.Key, c.Modifiers);
  EXPECT_EQ(counter.Presses, c.Consumed ? 0 : 1);
  // The sample has no file until it is saved, so an empty name shows that the key did not save.
  EXPECT_EQ(Site()->FileName.isEmpty(), !c.Saves);
  if (c.Consumed) {
    // The field keeps the sample's value; a shortcut must not type its letter as well.
    EXPECT_EQ(edit->text(), "IT-Abteilung");
  }
}

// The cases with other modifiers guard against shortcuts that look at the key alone: Shift+F1 and
// a plain S must reach the field, while Ctrl+Shift+S saves just as Ctrl+S does.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTest,
    ::testing::Values(KeyCase{"F1", Qt::Key_F1, Qt::NoModifier, true, false, nullptr, "Über Rackora"},
                      KeyCase{"ShiftF1", Qt::Key_F1, Qt::ShiftModifier, false, false},
                      KeyCase{"CtrlP", Qt::Key_P, Qt::ControlModifier, true, false, "Es ist kein Drucker installiert."},
                      KeyCase{"CtrlS", Qt::Key_S, Qt::ControlModifier, true, true},
                      KeyCase{"CtrlShiftS", Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, true, true},
                      KeyCase{"PlainS", Qt::Key_S, Qt::NoModifier, false, false},
                      KeyCase{"PlainF2", Qt::Key_F2, Qt::NoModifier, false, false}),
    CaseName());
