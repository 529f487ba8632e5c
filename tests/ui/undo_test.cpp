// Undo and redo in the window: each kind of change made through the controls, then Ctrl+Z gives
// the site's JSON back byte for byte with its " *" gone, and Ctrl+Y the changed one with its " *".
#include "PlanFixture.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include <nlohmann/json.hpp>

#include <functional>

namespace {

using ::operator<<;  // case names in gtest's messages

// Drives the window with simulated keys and clicks and compares the site's JSON from before a
// change, after it, after undo and after redo. UndoTest holds the helpers, and UndoKindTest runs
// one fixed key sequence over a table of changes, each a function that gets the running test. The
// single tests below cover menu texts, the merging of typed keys, what undo selects, deleted
// sites, saving and a long mixed run. Each test opens the window and saves before its first
// change, so the start counts as the saved state. Answers to dialogs are queued before the action
// that asks for them.
class UndoTest : public PlanTest {
 public:
  // For the table's changes, which drive the window from outside the fixture.
  using PlanTest::AtFraction;
  using PlanTest::ChooseInList;
  using PlanTest::Click;
  using PlanTest::Drag;
  using PlanTest::Ground;
  using PlanTest::MarkerOf;
  using PlanTest::Port;
  using PlanTest::ShowFloor;
  using UiTest::Dialogs;
  using UiTest::EditorControl;
  using UiTest::SaveAllClean;

  // The indent puts each value on its own line, so gtest can show a failed comparison as a line
  // diff.
  std::string SiteJson() const { return Site()->ToJSON().dump(2); }
  // Not the negation of Saved(): when the flag and the title disagree, both functions return
  // false, so a title that was not refreshed fails either check.
  bool Unsaved() const { return Site()->Modified && Window->windowTitle().endsWith(" *"); }
  bool Saved() const { return !Site()->Modified && !Window->windowTitle().endsWith(" *"); }
  // A key as the user presses it, to whatever has the focus.
  void Key(int key, Qt::KeyboardModifiers modifiers) {
    // Line edits and text fields have an undo of their own on Ctrl+Z, so sending the key to the
    // focused field tests the place where the two could clash. The window stands in when nothing
    // has the focus, as keyClick needs a widget.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : Window.get();
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
  }
  // The name is looked up at the time of the call, so after a rename the new name is needed. A
  // failed ASSERT leaves only this helper; the calling test goes on.
  void Select(const QString& name) {
    Window->SelectNode(Node(name));
    ASSERT_EQ(Window->Current(), Node(name));
  }
  // Types at the end of what the field holds.
  void TypeInto(QWidget* field, const QString& text) {
    field->setFocus();
    // End also drops a selection. Without it the first key would replace selected text: " 2" typed
    // after "Neuer Standort" has to give "Neuer Standort 2".
    QTest::keyClick(field, Qt::Key_End);
    // Sent as one key event per character, so a field sees several changes where the history
    // should hold one step.
    QTest::keyClicks(field, text);
  }
  QTableWidget* Grid() const { return Control<QTableWidget>("PortGrid"); }
  // Row and column count from zero, so row 9 is port 10. The text must not be empty, since its
  // first character opens the editor: for "30" the "3" goes to the table, the "0" to the editor,
  // and Return commits.
  void EditCell(int row, int col, const QString& text) {
    const QModelIndex index = Grid()->model()->index(row, col);
    // visualRect gives viewport coordinates; for a row that is scrolled out, the click would land
    // outside the visible cells.
    Grid()->scrollTo(index);
    QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, Qt::NoModifier, Grid()->visualRect(index).center());
    Grid()->setFocus();
    QTest::keyClicks(Grid(), text.left(1));  // typing into a cell opens its editor
    QLineEdit* editor = nullptr;
    // The editor is a child of the viewport. One closed earlier can still be there, hidden, until
    // the event loop deletes it, hence the check for visibility.
    for (auto* open : Grid()->viewport()->findChildren<QLineEdit*>())
      if (open->isVisible()) editor = open;
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, text.mid(1));
    QTest::keyClick(editor, Qt::Key_Return);
    // Lets work queued by the commit run before the caller looks at the result.
    QApplication::processEvents();
  }
  void ClickBar(const QString& caption) { QTest::mouseClick(BarButton(caption), Qt::LeftButton); }
  // The site file's site.json as python3 reads it from the ZIP, without the "saved" pair.
  static QString SavedSiteJson(const QString& file) {
    // pop with a default also accepts a file that lacks the pair, and sort_keys makes the text
    // independent of the key order in the file, so two saves can be compared as strings.
    return Python(QStringLiteral("import json, sys, zipfile\n"
                                 "doc = json.loads(zipfile.ZipFile(sys.argv[1]).read('site.json'))\n"
                                 "doc.pop('saved', None)\n"
                                 "print(json.dumps(doc, sort_keys=True))\n"),
                  {file});
  }
};

// One row of the table. Its change has to amount to exactly one undo step, because the test
// presses Ctrl+Z once and expects the starting JSON.
struct UndoCase {
  const char* Name;
  // The table is built when the tests are registered, before a fixture exists, so the running test
  // is passed in rather than captured.
  std::function<void(UndoTest&)> Change;
};

// Takes the parameter through WithParamInterface because UndoTest already derives from gtest's
// Test; TestWithParam would add a second Test base.
class UndoKindTest : public UndoTest, public ::testing::WithParamInterface<UndoCase> {};

TEST_P(UndoKindTest, UndoGivesTheSiteBackAndRedoTheChange) {
  Open();
  SaveAllClean();
  const std::string before = SiteJson();
  GetParam().Change(*this);
  Dialogs.VerifyAllUsed();
  const std::string after = SiteJson();
  // A change without effect would let the undo checks pass for nothing, so the test stops here.
  ASSERT_NE(after, before);
  EXPECT_TRUE(Unsaved());

  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(SiteJson(), before);
  EXPECT_TRUE(Saved());
  Key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(SiteJson(), after);
  EXPECT_TRUE(Unsaved());
  // The second undo shows that redo put the step back on the undo side. The last redo uses
  // Ctrl+Shift+Z, the other key for it.
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(SiteJson(), before);
  Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(SiteJson(), after);
}

// CaseName() supplies the name of each case; gtest wants these unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, UndoKindTest,
    ::testing::Values(UndoCase{"TypingAName",
                               [](UndoTest& t) {
                                 t.Select("PP-A1-01");
                                 // Two keys, yet a single Ctrl+Z has to remove both.
                                 t.TypeInto(t.EditorControl<QLineEdit>("Name"), "-B");
                               }},
                      UndoCase{"TypingNotes",
                               [](UndoTest& t) {
                                 t.Select("Serverraum");
                                 t.TypeInto(t.EditorControl<QPlainTextEdit>("Bemerkung"), "Klima pruefen");
                               }},
                      UndoCase{"ASpinBox",
                               [](UndoTest& t) {
                                 t.Select("Rack A1");
                                 auto* spin = t.EditorControl<QSpinBox>("Höhe (HE)");
                                 spin->setFocus();
                                 // The value must have room to go up: at the maximum the key would
                                 // change nothing and the test would stop at its check for a
                                 // difference. The combo box below likewise needs an entry after
                                 // the current one.
                                 QTest::keyClick(spin, Qt::Key_Up);
                               }},
                      UndoCase{"AComboBox",
                               [](UndoTest& t) {
                                 t.Select("PP-A1-01");
                                 auto* combo = t.EditorControl<QComboBox>("Geräteart");
                                 combo->setFocus();
                                 QTest::keyClick(combo, Qt::Key_Down);
                               }},
                      UndoCase{"APortCell",
                               [](UndoTest& t) {
                                 t.Select("PP-A1-01");
                                 t.EditCell(4, 6, "30");
                               }},
                      UndoCase{"AutomaticLabels",
                               [](UndoTest& t) {
                                 t.Select("PP-A1-01");
                                 t.Dialogs.ExpectInput({"X-", "1", "2", "ja"});
                                 t.ClickBar("Automatisch beschriften…");
                               }},
                      UndoCase{"ClearingAPlacedPort",
                               [](UndoTest& t) {
                                 t.Select("PP-A1-01");
                                 // Makes row 2, port 3, the current one before the button is
                                 // pressed. It is among the ports 1 to 16 that the sample places,
                                 // so undo has to restore the placement along with the cells.
                                 QTest::mouseClick(t.Grid()->viewport(), Qt::LeftButton, Qt::NoModifier,
                                                   t.Grid()->visualRect(t.Grid()->model()->index(2, 1)).center());
                                 t.Dialogs.ExpectConfirm(true);
                                 t.ClickBar("Port leeren");
                               }},
                      UndoCase{"FewerPorts",
                               [](UndoTest& t) {
                                 t.Select("PP-A1-01");
                                 auto* spin = t.EditorControl<QSpinBox>("Anzahl Ports");
                                 // One Down takes the count from 24 to 23, so the range in the
                                 // question starts and ends at port 24.
                                 t.Dialogs.ExpectConfirm(true, "Ports 24 bis 24 werden entfernt.");
                                 spin->setFocus();
                                 QTest::keyClick(spin, Qt::Key_Down);
                               }},
                      UndoCase{"AddingARack",
                               [](UndoTest& t) {
                                 t.Select("Serverraum");
                                 t.ClickBar("+ Schrank");
                               }},
                      UndoCase{"DuplicatingARoom",
                               [](UndoTest& t) {
                                 t.Select("Technik");
                                 t.ClickBar("Duplizieren");
                               }},
                      UndoCase{"MovingAFloor",
                               [](UndoTest& t) {
                                 t.Select("1. Obergeschoss");
                                 t.ClickBar("▲");
                               }},
                      UndoCase{"MovingADevice",
                               [](UndoTest& t) {
                                 t.Select("PP-OG1-01");
                                 t.ClickBar("▼");
                               }},
                      UndoCase{"DeletingARoomWithItsRack",
                               [](UndoTest& t) {
                                 t.Select("Serverraum");
                                 // The rack and its devices go with the room; one undo has to
                                 // bring back the whole branch at its old place.
                                 t.Dialogs.ExpectConfirm(true, "Raum \"Serverraum\" wirklich löschen?");
                                 t.ClickBar("Löschen");
                               }},
                      UndoCase{"PlacingAnOutlet",
                               [](UndoTest& t) {
                                 t.ShowFloor(t.Ground());
                                 t.ChooseInList(t.Port(17));  // the sample places ports 1 to 16
                                 t.Click(t.AtFraction(0.3f, 0.6f));
                               }},
                      UndoCase{"DraggingAnOutlet",
                               [](UndoTest& t) {
                                 t.ShowFloor(t.Ground());
                                 // However many mouse moves the drag sends, it may leave only one
                                 // step, as a single Ctrl+Z must return the marker to its start.
                                 t.Drag(t.MarkerOf(t.Port(2)), t.AtFraction(0.7f, 0.2f));
                               }},
                      UndoCase{"RemovingAPlacement",
                               [](UndoTest& t) {
                                 t.ShowFloor(t.Ground());
                                 t.ChooseInList(t.Port(5));
                                 t.ClickBar("Platzierung entfernen");
                               }},
                      UndoCase{"RemovingThePlanWithItsPlacements",
                               [](UndoTest& t) {
                                 t.ShowFloor(t.Ground());
                                 // Plan and placements go in one step, so one undo has to restore
                                 // both.
                                 t.Dialogs.ExpectConfirm(true, "Grundriss der Etage \"Erdgeschoss\" entfernen?");
                                 t.ClickBar("Grundriss entfernen");
                               }}),
    CaseName());

TEST_F(UndoTest, TheEditMenuNamesTheSteps) {
  Open();
  SaveAllClean();
  auto* undo = Control<QAction>("Undo");
  auto* redo = Control<QAction>("Redo");
  EXPECT_FALSE(undo->isEnabled());
  EXPECT_EQ(undo->text(), "&Rückgängig    (Strg+Z)");
  Select("PP-A1-01");
  TypeInto(EditorControl<QLineEdit>("Name"), "X");
  // The step keeps the name from before the change: the device is called "PP-A1-01X" by now, but
  // the text still says "PP-A1-01".
  EXPECT_EQ(undo->text(), "&Rückgängig: Name von PP-A1-01 ändern    (Strg+Z)");
  EXPECT_TRUE(undo->isEnabled());
  EXPECT_EQ(Control<QPushButton>("UndoButton")->toolTip(), "Rückgängig: Name von PP-A1-01 ändern (Strg+Z)");
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(redo->text(), "&Wiederholen: Name von PP-A1-01 ändern    (Strg+Y)");
  // The typed X was the only step since opening, so after its undo nothing is left to take back.
  EXPECT_FALSE(undo->isEnabled());
}

// Traces three steps: "-B2" as one, then the note, then "3" as a new one because the field lost
// the focus in between. The name is then "PP-A1-01-B23".
TEST_F(UndoTest, TypingIsOneStepUntilTheFieldLosesTheFocus) {
  Open();
  SaveAllClean();
  Select("PP-A1-01");
  auto* name = EditorControl<QLineEdit>("Name");
  TypeInto(name, "-B2");
  TypeInto(EditorControl<QPlainTextEdit>("Bemerkung"), "n");
  TypeInto(EditorControl<QLineEdit>("Name"), "3");
  Key(Qt::Key_Z, Qt::ControlModifier);
  // The first undo removes only the "3"; the two after it take back the note and "-B2".
  EXPECT_EQ(Node("PP-A1-01-B2")->Name, "PP-A1-01-B2");
  Key(Qt::Key_Z, Qt::ControlModifier);
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_TRUE(Saved());
  EXPECT_EQ(Window->Current()->Name, "PP-A1-01");
}

TEST_F(UndoTest, UndoShowsThePortRowItChanged) {
  Open();
  SaveAllClean();
  Select("PP-A1-01");
  EditCell(9, 2, "Raum 7");
  ASSERT_EQ(Window->History().UndoText(), "Ziel / Dose von Port 10 (PP-A1-01) ändern");
  // Moves away first, so that the undo has to return to the panel and its row by itself.
  Select("Rack A1");
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Window->Current(), Node("PP-A1-01"));
  EXPECT_EQ(Grid()->currentRow(), 9);
}

// The history holds the rename of the panel, the new site and the typing of its name. Deleting
// that site drops its two steps and adds none of its own, so the panel's rename is next again.
TEST_F(UndoTest, StepsOfADeletedSiteAreGone) {
  Open();
  SaveAllClean();
  Select("PP-A1-01");
  TypeInto(EditorControl<QLineEdit>("Name"), "X");
  Window->AddElement(ntSite);
  TypeInto(EditorControl<QLineEdit>("Name"), " 2");
  Select("Neuer Standort 2");
  Dialogs.ExpectConfirm(true, "Standort \"Neuer Standort 2\" wirklich löschen?");
  ClickBar("Löschen");
  EXPECT_EQ(Control<QAction>("Undo")->text(), "&Rückgängig: Name von PP-A1-01 ändern    (Strg+Z)");
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Node("PP-A1-01")->Name, "PP-A1-01");
}

// The saved mark belongs to a position in the history: undoing past it makes the site unsaved, and
// redoing back to it makes it saved again without writing the file.
TEST_F(UndoTest, SavingKeepsTheStepsAndMarksTheSavedState) {
  Open();
  SaveAllClean();
  Select("PP-A1-01");
  TypeInto(EditorControl<QLineEdit>("Name"), "X");
  Key(Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(Saved());
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_TRUE(Unsaved());
  Key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_TRUE(Saved());
}

// Thirty mixed steps through the controls on elements held from the start, so renames do not
// lose them; undone to the start and redone, the saved file is the one of the first pass.
TEST_F(UndoTest, ThirtyMixedStepsUndoneAndRedoneGiveTheSameFile) {
  Open();
  SaveAllClean();
  const std::string start = SiteJson();
  TDocNode* panel = Node("PP-A1-01");
  TDocNode* room = Node("Serverraum");
  TDocNode* rack = Node("Rack A1");
  TDocNode* upper = Upper();
  const auto select = [&](TDocNode* e) { Window->SelectNode(e); };
  const std::vector<std::function<void(int)>> steps = {
      [&](int n) {
        select(panel);
        TypeInto(EditorControl<QLineEdit>("Name"), QString::number(n));
      },
      [&](int n) {
        select(panel);
        // The modulo keeps the row inside the 24 ports: n is 1, 9, 17 and 25 here, and 25 gives
        // row 1 again with a new text.
        EditCell(n % 24, 2, QStringLiteral("Dose %1").arg(n));
      },
      [&](int) {
        select(rack);
        auto* spin = EditorControl<QSpinBox>("Höhe (HE)");
        spin->setFocus();
        QTest::keyClick(spin, Qt::Key_Down);
      },
      [&](int n) {
        select(panel);
        // The prefix contains n, so each round writes different labels and really makes a step.
        Dialogs.ExpectInput({QStringLiteral("S%1-").arg(n), "1", "2", "ja"});
        ClickBar("Automatisch beschriften…");
      },
      [&](int) {
        select(room);
        ClickBar("+ Schrank");
        // Relies on the added rack being selected after the click; otherwise "Löschen" would go to
        // the room.
        Dialogs.ExpectConfirm(true);
        ClickBar("Löschen");  // the new rack again: two steps
      },
      [&](int n) {
        select(upper);
        ClickBar(n % 2 ? "▼" : "▲");
      },
      [&](int n) {
        ShowFloor(Ground());
        // Port 2 goes to a new spot each time: n is 6, 14 and 22, which gives the fractions 0.12,
        // 0.28 and 0.44.
        Drag(MarkerOf(static_cast<TPatchPanel*>(panel)->Ports()[1].get()),
             AtFraction(0.02f * static_cast<float>(n), 0.5f));
      },
      [&](int n) {
        select(room);
        TypeInto(EditorControl<QPlainTextEdit>("Bemerkung"), QStringLiteral(" %1").arg(n));
      },
  };
  for (int n = 0; n < 30; ++n) {
    // Eight kinds over thirty rounds: the first six run four times, the last two three times.
    steps[static_cast<std::size_t>(n) % steps.size()](n);
    Control<QTreeWidget>("Tree")->setFocus();  // leaves the field: the next typing is a step of its own
  }
  Dialogs.VerifyAllUsed();
  // Saved before anything is undone, so this file and the saved mark both stand for the end of the
  // first pass.
  Key(Qt::Key_S, Qt::ControlModifier);
  const QString file = Site()->FileName;
  const QString firstPass = SavedSiteJson(file);
  const std::string end = SiteJson();

  int undone = 0;
  while (Window->History().CanUndo()) {
    Key(Qt::Key_Z, Qt::ControlModifier);
    ++undone;
  }
  // A lower bound, since the rounds that add and delete a rack make two steps each.
  EXPECT_GE(undone, 30);
  EXPECT_EQ(SiteJson(), start);
  EXPECT_TRUE(Unsaved());  // the file holds the end of the first pass
  while (Window->History().CanRedo()) Key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(SiteJson(), end);
  EXPECT_TRUE(Saved());
  Key(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(SavedSiteJson(file), firstPass);
}

}  // namespace
