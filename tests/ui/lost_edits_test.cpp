// Nothing the user typed is lost or changed by accident: spin boxes act on committed values, open
// cell editors are stored before every command, the wheel leaves unfocused fields alone, Tab in
// notes moves on.
#include "UiFixture.h"

#include "uWorkspace.h"

#include <QtTest/qtestspontaneevent.h>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QWheelEvent>

namespace {
// Feeds key and wheel events to the main window's editors, then compares the model objects, and
// after a save the site file read back from disk, with what was typed. The tests hold an edit in
// its half-finished state, in a spin box or an open table cell, check that the model does not have
// it yet, and then run the command that must store it. The wheel tests check the reverse, that an
// unfocused field changes nothing. Several cases first save everything, so that a later modified
// mark can only come from the edit under test.
TPatchPanel* Panel(TDocNode* node) { return static_cast<TPatchPanel*>(node); }

QStringList Targets(const TPatchPanel& p) {
  QStringList targets;
  for (const auto& port : p.Ports()) targets << port->Target();
  return targets;
}

// Types into the spin box as a user does: select the whole value, type, press Enter.
void TypeIntoSpin(QSpinBox* spin, const QString& typed) {
  spin->setFocus();
  // Selecting the old value makes the typed digits replace it; otherwise they would be inserted
  // into it.
  QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(spin, typed);
  // Return commits the value, which typing alone does not do in these editors.
  QTest::keyClick(spin, Qt::Key_Return);
}
}  // namespace

// ---- Spin boxes: the value counts when it is committed, not per typed digit ------------------------

class SpinTypingTest : public UiTest {};

TEST_F(SpinTypingTest, TypingMorePortsKeepsEveryPortsData) {
  Open();
  TPatchPanel* p = Panel(Node("PP-A1-01"));
  // Index 20 is port 21, which would be lost if the count fell below 21 even for a moment.
  p->Ports()[20]->SetNotes("Reserve");
  const QStringList before = Targets(*p);
  Window->SelectNode(p);
  // Typing "48" passes through "4". Taken digit by digit, that would cut the 24 ports to 4 before
  // growing them to 48.
  TypeIntoSpin(EditorControl<QSpinBox>("Anzahl Ports"), "48");
  ASSERT_EQ(p->PortCount(), 48);
  EXPECT_EQ(Targets(*p).mid(0, 24), before);
  EXPECT_EQ(p->Ports()[20]->Notes(), "Reserve");
  // Growing removes nothing, so no question may appear.
  EXPECT_TRUE(Dialogs.Calls().empty());
}

TEST_F(SpinTypingTest, TypingFewerPortsAsksOnceAboutTheRemovedOnes) {
  Open();
  TPatchPanel* p = Panel(Node("PP-A1-01"));
  // Gives ports 21 to 24 the targets "Dose 21" to "Dose 24", so the removal has data to ask about.
  for (int i = 20; i < 24; ++i) p->Ports()[i]->SetTarget(QStringLiteral("Dose %1").arg(i + 1));
  Window->SelectNode(p);
  // Typing "20" passes through "2", which would name ports 3 to 24 if it counted. The exact range
  // and the single call below rule that out.
  Dialogs.ExpectConfirm(true, "Ports 21 bis 24 werden entfernt. Fortfahren?");
  TypeIntoSpin(EditorControl<QSpinBox>("Anzahl Ports"), "20");
  EXPECT_EQ(p->PortCount(), 20);
  EXPECT_EQ(Dialogs.Calls().size(), 1u);
}

TEST_F(SpinTypingTest, EveryEditorSpinBoxWaitsForTheCommit) {
  Open();
  for (const QString& name : {QStringLiteral("Rack A1"), QStringLiteral("PP-A1-01")}) {
    Window->SelectNode(Node(name));
    // With keyboard tracking off a spin box reports its value on Return, on losing the focus or on
    // a step, not at each digit.
    for (QSpinBox* spin : Control<QWidget>("Editor")->findChildren<QSpinBox*>())
      EXPECT_FALSE(spin->keyboardTracking()) << name.toStdString() << ": " << spin->accessibleName().toStdString();
  }
}

TEST_F(SpinTypingTest, HalfTypedNumberIsStoredBySave) {
  Open();
  auto* rack = static_cast<TRack*>(Node("Rack A1"));
  Window->SelectNode(rack);
  auto* spin = EditorControl<QSpinBox>("Höhe (HE)");
  spin->setFocus();
  QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(spin, "47");
  EXPECT_EQ(rack->HeightHE, 42);  // not yet committed
  // No Return was pressed and the focus has not moved, so saving itself has to commit the "47".
  ASSERT_TRUE(Window->SaveChanges());
  EXPECT_EQ(rack->HeightHE, 47);
  EXPECT_EQ(TWorkspace::LoadSiteFile(Site()->FileName)->Children().size(), 1u);
}

// ---- An open cell editor is committed before every command --------------------------------------

struct OpenEditorCase {
  const char* Name;
  // Runs while the cell editor is still open. A case queues the answer it needs before its command
  // and makes its own checks right after it.
  std::function<void(TMainForm&, QWidget* editor, TScriptedDialogs&)> Command;
  bool Saved;  // whether the command ends with the site saved
};

class OpenEditorTest : public UiTest, public ::testing::WithParamInterface<OpenEditorCase> {};

TEST_P(OpenEditorTest, TypedCellReachesTheModelAndTheFile) {
  const OpenEditorCase& c = GetParam();
  Open();
  // Starts from a saved state, so the site can become modified only through the typed cell, and
  // the questions below can count one changed site.
  SaveAllClean();
  TPatchPanel* p = Panel(Node("PP-A1-01"));
  Window->SelectNode(p);
  auto* grid = Control<QTableWidget>("PortGrid");
  grid->setCurrentCell(2, 2);
  grid->editItem(grid->item(2, 2));
  // The cell editor is a child of the table's viewport, so it is looked up there.
  auto* editor = qobject_cast<QLineEdit*>(grid->viewport()->focusWidget());
  ASSERT_NE(editor, nullptr);
  editor->selectAll();
  QTest::keyClicks(editor, "Raum 7, Dose 3");
  // Without this the test would prove nothing: the command must be what carries the text into the
  // model.
  ASSERT_NE(p->Ports()[2]->Target(), "Raum 7, Dose 3");  // still in the editor only

  c.Command(*Window, editor, Dialogs);
  QApplication::processEvents();
  EXPECT_EQ(p->Ports()[2]->Target(), "Raum 7, Dose 3");
  // A cancelled command still takes the text into the model but leaves the site modified; a saving
  // one clears the mark.
  EXPECT_EQ(Site()->Modified, !c.Saved);
}

namespace {
// Loads a separate copy of the first site from disk, so text that is only in the open model cannot
// pass. If the panel is missing from the file, found stays false and the check fails too.
void SavedInFile(TMainForm& w) {
  const QString file = w.Workspace().Sites().front()->FileName;
  const auto site = TWorkspace::LoadSiteFile(file);
  bool found = false;
  ForEachNode<const TDocNode>(*site, [&](const TDocNode& n) {
    if (auto* panel = dynamic_cast<const TPatchPanel*>(&n); panel && panel->Name == "PP-A1-01")
      found = panel->Ports()[2]->Target() == "Raum 7, Dose 3";
  });
  EXPECT_TRUE(found) << "the typed target is not in " << file.toStdString();
}

// Compares the raw text, so the "&" belongs to the start that is passed in. The first match wins;
// without one the failure is recorded and the result is null.
QAction* MenuAction(TMainForm& w, const QString& textStart) {
  for (QAction* a : w.menuBar()->findChildren<QAction*>())
    if (a->text().startsWith(textStart)) return a;
  ADD_FAILURE() << "no menu item " << textStart.toStdString();
  return nullptr;
}
}  // namespace

INSTANTIATE_TEST_SUITE_P(
    Commands, OpenEditorTest,
    ::testing::Values(OpenEditorCase{"CtrlS",
                                     [](TMainForm& w, QWidget* editor, TScriptedDialogs&) {
                                       // The key goes to the cell editor, where it lands when a
                                       // user is typing, so the shortcut must work from there.
                                       QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
                                       SavedInFile(w);
                                     },
                                     true},
                      OpenEditorCase{"MenuSave",
                                     [](TMainForm& w, QWidget*, TScriptedDialogs&) {
                                       // Triggering an action does not take the focus from the
                                       // editor, so the command cannot count on a focus change to
                                       // commit the cell.
                                       MenuAction(w, "&Speichern")->trigger();
                                       SavedInFile(w);
                                     },
                                     true},
                      OpenEditorCase{"CloseAsksAndSaves",
                                     [](TMainForm& w, QWidget*, TScriptedDialogs& d) {
                                       // The site was clean before, so the question appears only
                                       // if the open cell is committed before the changes are
                                       // counted.
                                       d.ExpectAsk(TAnswer::Yes,
                                                   "1 Standort(e) wurden geändert. Änderungen speichern?");
                                       EXPECT_TRUE(w.close());
                                       SavedInFile(w);
                                     },
                                     true},
                      OpenEditorCase{"CloseCancelledKeepsTheText",
                                     [](TMainForm& w, QWidget*, TScriptedDialogs& d) {
                                       // Cancel keeps the window open, so close() returns false;
                                       // the typed text must still have reached the model.
                                       d.ExpectAsk(TAnswer::Cancel, "1 Standort(e) wurden geändert.");
                                       EXPECT_FALSE(w.close());
                                     },
                                     false},
                      OpenEditorCase{"DataFolderSwitchAsks",
                                     [](TMainForm& w, QWidget*, TScriptedDialogs& d) {
                                       // Cancel stops the switch at this question, so the old site
                                       // stays loaded for the checks that follow.
                                       d.ExpectAsk(TAnswer::Cancel, "1 Standort(e) wurden geändert.");
                                       w.ChooseDataFolder();
                                     },
                                     false}),
    CaseName());

// ---- The wheel changes a combo or spin box only while it has the focus ----------------------------

struct WheelCase {
  const char* Name;
  // Element is the name of the node to select, Row the caption of the field in its editor.
  QString Element, Row;
};

class WheelTest : public UiTest, public ::testing::WithParamInterface<WheelCase> {};

namespace {
// The sign gives the direction and the amount the number of events: -2 sends two events of -120,
// the angle Qt uses for one notch of a common wheel.
void TurnWheel(QWidget* w, int notches) {
  const QPointF at(w->width() / 2.0, w->height() / 2.0);
  for (int i = 0; i < std::abs(notches); ++i) {
    QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, notches > 0 ? 120 : -120), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    // As from the window system: only such wheel events go on to the parent when ignored.
    QSpontaneKeyEvent::setSpontaneous(&e);
    QApplication::sendEvent(w, &e);
  }
  QApplication::processEvents();
}

// Anything that is not a combo box is taken to be a spin box, so other controls must not be passed
// in.
QString ValueOf(QWidget* w) {
  if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->currentText();
  return qobject_cast<QSpinBox*>(w)->text();
}
}  // namespace

TEST_P(WheelTest, UnfocusedFieldIgnoresTheWheel) {
  const WheelCase& c = GetParam();
  Open();
  SaveAllClean();
  Window->SelectNode(Node(c.Element));
  auto* control = EditorControl<QWidget>(c.Row);
  ASSERT_NE(control, nullptr);
  const QString before = ValueOf(control);
  // Two notches down would take a rack height of 42 to 40 if the field reacted.
  TurnWheel(control, -2);
  EXPECT_EQ(ValueOf(control), before);
  EXPECT_EQ(Window->Workspace().ModifiedCount(), 0);
  // A changed port count or device type could also show up as a question, so none may have been
  // asked.
  EXPECT_TRUE(Dialogs.Calls().empty());
}

INSTANTIATE_TEST_SUITE_P(Rows, WheelTest,
                         ::testing::Values(WheelCase{"DeviceType", "PP-A1-01", "Gerätetyp"},
                                           WheelCase{"DeviceKind", "PP-A1-01", "Geräteart"},
                                           WheelCase{"PortCount", "PP-A1-01", "Anzahl Ports"},
                                           WheelCase{"DeviceHeight", "SW-Core-01", "Höhe (HE)"},
                                           WheelCase{"RackWidth", "Rack A1", "Breite"},
                                           WheelCase{"RackHeight", "Rack A1", "Höhe (HE)"}),
                         CaseName());

// As a TEST_F this runs once, without a parameter, so it must not call GetParam().
TEST_F(WheelTest, FocusedFieldTakesTheWheel) {
  Open();
  auto* rack = static_cast<TRack*>(Node("Rack A1"));
  Window->SelectNode(rack);
  auto* spin = EditorControl<QSpinBox>("Höhe (HE)");
  // A widget has the focus only while its window is active; without this hasFocus() would be
  // false.
  QApplication::setActiveWindow(Window.get());
  spin->setFocus();
  ASSERT_TRUE(spin->hasFocus());
  TurnWheel(spin, 1);
  // One notch up takes 42 to 43 without Return, since only typed digits wait for the commit.
  EXPECT_EQ(rack->HeightHE, 43);
}

// ---- Tab in the notes ---------------------------------------------------------------------------

TEST_F(WheelTest, TabInNotesMovesOnCtrlTabInsertsATab) {
  Open();
  TDocNode* room = Node("Technik");
  Window->SelectNode(room);
  QApplication::setActiveWindow(Window.get());
  auto* memo = EditorControl<QPlainTextEdit>("Bemerkung");
  memo->setFocus();
  ASSERT_TRUE(memo->hasFocus());
  QTest::keyClicks(memo, "a");
  QTest::keyClick(memo, Qt::Key_Tab, Qt::ControlModifier);
  QTest::keyClicks(memo, "b");
  // The notes reach the model while typing, with no commit needed, and Ctrl+Tab has put in a real
  // tab character.
  EXPECT_EQ(room->Notes, "a\tb");
  QTest::keyClick(memo, Qt::Key_Tab);
  // Plain Tab must leave the text as it was and only move the focus on.
  EXPECT_EQ(room->Notes, "a\tb");
  EXPECT_FALSE(memo->hasFocus());
}
