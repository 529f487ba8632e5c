// The port table: cells edited through the grid's own editors, the read-only columns, the pick
// lists, and the port tools with their questions.
#include "UiFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include <nlohmann/json.hpp>

namespace {
// Exercises the port table of a device through real clicks and key presses, then compares three
// places: the port object, the grid's cell and the modified mark in the title and tree. Most tests
// open the sample site, prepare port values directly, and call ShowPanel(), which saves first so
// that a later modified mark stems from the tested action. Cells are reached with ClickCell() and
// their editors found with OpenEditor(). Cases that differ only in data are parameter tables.
// Answers to questions are queued before the button that raises them is clicked.
const QString Caption = QStringLiteral("Rackora – Netzwerk-Dokumentation");

// The port table's editable columns 1 to 6 show and write these port texts, any other the notes.
int PortFieldOf(int col) { return col >= 1 && col <= 6 ? col : 7; }
// Reads the port object itself, so a test can tell what was stored from what the grid displays.
QString PortField(const TPort& port, int col) { return port.Text(PortFieldOf(col)); }
void SetPortField(TPort& port, int col, const QString& value) { port.SetText(PortFieldOf(col), value); }

QStringList ColumnTexts(const QTableWidget* grid, int col) {
  QStringList texts;
  for (int row = 0; row < grid->rowCount(); ++row)
    texts << (grid->item(row, col) ? grid->item(row, col)->text() : "<none>");
  return texts;
}

QStringList Captions(const TPatchPanel* p) {
  QStringList texts;
  for (const auto& port : p->Ports()) texts << port->Caption();
  return texts;
}
}  // namespace

// Shared helpers for the suites below. ShowPanel() comes first: the grid must be filled for the
// device before a cell is clicked or a tool button is looked up.
class PortTableTest : public UiTest {
 protected:
  // Shows the device in the panel view with everything saved; returns it.
  TPatchPanel* ShowPanel(const QString& name) {
    auto* p = static_cast<TPatchPanel*>(Node(name));
    // Saving comes before the selection, so values a test wrote into ports beforehand neither
    // count as a change nor are missing from the grid.
    SaveAllClean();
    Window->SelectNode(p);
    EXPECT_EQ(Window->Current(), p);
    EXPECT_TRUE(Control<QTableWidget>("PortGrid")->isVisible());
    return p;
  }
  QTableWidget* Grid() const { return Control<QTableWidget>("PortGrid"); }
  // Clicks the cell as the user would.
  void ClickCell(int row, int col) {
    const QModelIndex index = Grid()->model()->index(row, col);
    // visualRect() gives viewport coordinates; a row that is scrolled away would be clicked
    // outside the visible area.
    Grid()->scrollTo(index);
    QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, Qt::NoModifier, Grid()->visualRect(index).center());
    // A failed ASSERT leaves this helper only, not the calling test.
    ASSERT_EQ(Grid()->currentRow(), row);
    ASSERT_EQ(Grid()->currentColumn(), col);
  }
  // The open cell editor of that kind, nullptr when none is open.
  template <typename T>
  T* OpenEditor() const {
    // Item views create their editors as children of the viewport. A closed one can linger until
    // its deferred deletion, hence the check for visibility. The search is recursive, so the line
    // edit inside an open editable combo box is found as a QLineEdit too.
    for (T* editor : Grid()->viewport()->findChildren<T*>())
      if (editor->isVisible()) return editor;
    return nullptr;
  }
  // True only when the site's flag and the star in the window title agree that there are unsaved
  // changes.
  bool Modified() const { return Site()->Modified && Window->windowTitle() == Caption + " *"; }
  QPushButton* Tool(const QString& caption) const {
    QPushButton* button = BarButton(caption);
    // ASSERT needs a void function, so this only records the failure and the button is returned
    // regardless.
    EXPECT_TRUE(button && button->isVisible()) << caption.toStdString();
    return button;
  }
};

// ---- Typing into cells -------------------------------------------------------------------------

enum class TCommit { Tab, Enter, FocusOut };

// Row counts from 0: row 16 is port 17, the first one not yet used in the sample panel.
struct EditCase {
  const char* Name;
  int Row, Col;
  QString Typed;  // the first letter opens the editor, replacing the cell's text
  TCommit Commit;
  QString TreeText;  // of PP-A1-01 afterwards (ports 1 to 16 are used)
};

class CellEditTest : public PortTableTest, public ::testing::WithParamInterface<EditCase> {};

// Follows one edit from the first key to the stored text. Blanks and free text must arrive
// unaltered, the other fields of the port must stay, and the way of leaving the editor decides
// whether the next cell opens.
TEST_P(CellEditTest, TypedTextIsStoredAsTyped) {
  const EditCase& c = GetParam();
  Open();
  TPatchPanel* p = ShowPanel("PP-A1-01");
  TPort& port = *p->Ports()[c.Row];
  // A copy of the port's values, since the port itself is about to be edited.
  const TPort before = port;
  ClickCell(c.Row, c.Col);
  Grid()->setFocus();
  // The first letter goes to the grid, which opens the editor; the rest has to go to that editor.
  // "Neu" is thus sent as "N" and "eu".
  QTest::keyClicks(Grid(), c.Typed.left(1));
  auto* editor = OpenEditor<QLineEdit>();
  ASSERT_NE(editor, nullptr) << "typing into the cell opened no editor";
  QTest::keyClicks(editor, c.Typed.mid(1));
  EXPECT_EQ(editor->text(), c.Typed);
  EXPECT_FALSE(Site()->Modified) << "stored before the editor was left";

  // Three ways to leave a cell. Moving the focus to the tree stands for a user who clicks
  // elsewhere without pressing Enter.
  switch (c.Commit) {
    case TCommit::Tab: QTest::keyClick(editor, Qt::Key_Tab); break;
    case TCommit::Enter: QTest::keyClick(editor, Qt::Key_Return); break;
    case TCommit::FocusOut: Control<QTreeWidget>("Tree")->setFocus(); break;
  }
  // Lets queued events run, such as the closing of the editor, before the results are read.
  QApplication::processEvents();

  EXPECT_EQ(PortField(port, c.Col), c.Typed);
  TPort unchanged = before;
  // Columns 1 to 7 are the editable texts; all but the edited one must equal the copy.
  for (int col = 1; col <= 7; ++col) {
    if (col != c.Col) {
      EXPECT_EQ(PortField(port, col), PortField(unchanged, col)) << col;
    }
  }
  EXPECT_EQ(Grid()->item(c.Row, c.Col)->text(), c.Typed);
  EXPECT_EQ(Window->SelectedPort(), c.Row);
  EXPECT_TRUE(Modified());
  EXPECT_EQ(TreeTextOf(p), c.TreeText);
  EXPECT_EQ(TreeTextOf(Site()), "Hauptsitz [HS] *");
  if (c.Commit == TCommit::Tab) {  // on to the next cell, whose editor opens
    EXPECT_EQ(Grid()->currentRow(), c.Row);
    EXPECT_EQ(Grid()->currentColumn(), c.Col + 1);
    const QLineEdit* next = OpenEditor<QLineEdit>();
    ASSERT_NE(next, nullptr);
    // The editor is a child of the viewport, so its geometry and the cell's rectangle share one
    // coordinate system. This shows that the editor sits over the next cell, not the old one.
    EXPECT_TRUE(Grid()->visualRect(Grid()->model()->index(c.Row, c.Col + 1)).contains(next->geometry().center()));
  } else {
    EXPECT_EQ(OpenEditor<QLineEdit>(), nullptr);
  }
}

// Ports 1 to 16 are in use at the start. Editing one of them keeps the 16; a text in a later port
// makes 17.
const QString Used16 = QStringLiteral("HE 42: PP-A1-01 (16/24 Ports)");
const QString Used17 = QStringLiteral("HE 42: PP-A1-01 (17/24 Ports)");

// Rows 16, 20 and 23 are unused ports, so the tree counts 17. Port 18 gets only blanks in its
// notes: they are stored as typed, but the port does not count as used and the tree stays at 16.
INSTANTIATE_TEST_SUITE_P(Cells, CellEditTest,
                         ::testing::Values(EditCase{"TargetWithBlanks", 16, 2, "  Dose 7  ", TCommit::Enter, Used17},
                                           EditCase{"CaptionThenTab", 20, 1, "X-21", TCommit::Tab, Used17},
                                           EditCase{"RemoteOnFocusChange", 23, 3, "SW-Core-01 / 5", TCommit::FocusOut,
                                                    Used17},
                                           EditCase{"TargetReplaced", 0, 2, "Neu", TCommit::Enter, Used16},
                                           EditCase{"VlanAnyText", 3, 6, "10, 20 x", TCommit::Tab, Used16},
                                           EditCase{"NotesBlanksOnly", 17, 7, "   ", TCommit::Enter,
                                                    QStringLiteral("HE 42: PP-A1-01 (16/24 Ports)")}),
                         CaseName());

// ---- Read-only columns ---------------------------------------------------------------------------

struct ReadOnlyCase {
  const char* Name;
  int Col;
  QString Shown;  // the cell of port 1
};

class ReadOnlyTest : public PortTableTest, public ::testing::WithParamInterface<ReadOnlyCase> {};

// Tries typing, F2 and a double click, the usual ways into an editor. Then it changes the cell's
// text in code, to show that the device stays the same even when the grid reports a changed item.
TEST_P(ReadOnlyTest, NoEditorAndNothingStored) {
  const ReadOnlyCase& c = GetParam();
  Open();
  TPatchPanel* p = ShowPanel("PP-A1-01");
  // The device's JSON covers all it stores, not only the field this column shows.
  const std::string before = p->ToJSON().dump();
  for (int row = 0; row < Grid()->rowCount(); ++row)
    EXPECT_FALSE(Grid()->item(row, c.Col)->flags() & Qt::ItemIsEditable) << row;
  EXPECT_EQ(Grid()->item(0, c.Col)->text(), c.Shown);

  ClickCell(0, c.Col);
  Grid()->setFocus();
  QTest::keyClicks(Grid(), "7");
  QTest::keyClick(Grid(), Qt::Key_F2);
  QTest::mouseDClick(Grid()->viewport(), Qt::LeftButton, Qt::NoModifier,
                     Grid()->visualRect(Grid()->model()->index(0, c.Col)).center());
  EXPECT_EQ(OpenEditor<QLineEdit>(), nullptr);

  // A changed cell still reports an editing-done: it is ignored for these columns.
  Grid()->item(0, c.Col)->setText("99");
  QApplication::processEvents();
  EXPECT_EQ(p->ToJSON().dump(), before);
  EXPECT_FALSE(Site()->Modified);
  EXPECT_EQ(Window->windowTitle(), Caption);
}

// Column 0 is the port number and column 8 the floor, the two on either side of the editable
// columns 1 to 7.
INSTANTIATE_TEST_SUITE_P(Columns, ReadOnlyTest,
                         ::testing::Values(ReadOnlyCase{"Number", 0, "1"}, ReadOnlyCase{"FloorPlan", 8, "Erdgeschoss"}),
                         CaseName());

// ---- Pick lists ----------------------------------------------------------------------------------

namespace {
// The order counts: arrow keys pick the neighbour, so Down from "Cat6A" must give "Cat7". The
// empty first entry lets a user clear the cell.
const QStringList CableList{"",     "Cat5e",   "Cat6",    "Cat6A",   "Cat7",   "Cat7A",
                            "Cat8", "LWL OM3", "LWL OM4", "LWL OS2", "Telefon"};
const QStringList ColourList{"",       "Grau", "Blau",    "Gelb",    "Grün", "Rot",
                             "Orange", "Weiß", "Schwarz", "Violett", "Pink", "Türkis"};
}  // namespace

// Before may be a value the list lacks; After equals Before where leaving the list must not alter
// anything.
struct PickCase {
  const char* Name;
  int Col;
  QString Before;  // the port's value, as read from a file
  int Key;         // pressed in the open list: Tab leaves it, the arrows pick the neighbour
  QString After;
};

class PickListTest : public PortTableTest, public ::testing::WithParamInterface<PickCase> {};

// Opens the list on port 3, compares its entries, then sends one key. A value not on the list must
// be offered as an extra entry and kept when the list is left.
TEST_P(PickListTest, OffersTheListAndKeepsForeignValues) {
  const PickCase& c = GetParam();
  Open();
  TPort& port = *static_cast<TPatchPanel*>(Node("PP-A1-01"))->Ports()[2];
  // Set before ShowPanel(), which saves and fills the grid; the modified mark checked at the end
  // then stems from the pick alone.
  SetPortField(port, c.Col, c.Before);
  ShowPanel("PP-A1-01");
  EXPECT_EQ(Grid()->item(2, c.Col)->text(), c.Before);
  ClickCell(2, c.Col);
  Grid()->setFocus();
  QTest::keyClick(Grid(), Qt::Key_F2);
  auto* combo = OpenEditor<QComboBox>();
  ASSERT_NE(combo, nullptr);
  const QStringList& list = c.Col == 4 ? CableList : ColourList;
  QStringList offered;
  for (int i = 0; i < combo->count(); ++i) offered << combo->itemText(i);
  // The fixed entries come first and a foreign value adds exactly one: "Cat9" makes 11 + 1 = 12
  // cable entries, "Cat6A" leaves 11.
  EXPECT_EQ(offered.mid(0, list.size()), list);
  EXPECT_EQ(offered.size(), list.size() + (list.contains(c.Before) ? 0 : 1));
  EXPECT_EQ(combo->currentText(), c.Before);

  // The grid may delete the editor while events run; the QPointer then turns null instead of
  // dangling.
  const QPointer<QComboBox> picked = combo;
  QTest::keyClick(combo, Qt::Key(c.Key));
  QApplication::processEvents();
  EXPECT_TRUE(!picked || !picked->isVisible()) << "the list stayed open";
  EXPECT_EQ(PortField(port, c.Col), c.After);
  EXPECT_EQ(Grid()->item(2, c.Col)->text(), c.After);
  // Leaving the list with its value unchanged must not mark the site as modified.
  EXPECT_EQ(Modified(), c.After != c.Before);
}

// The arrow cases rest on the list order: "Grün" is followed by "Rot", and above "Grau" lies the
// empty entry, which clears the colour.
INSTANTIATE_TEST_SUITE_P(Lists, PickListTest,
                         ::testing::Values(PickCase{"CableForeignKept", 4, "Cat9", Qt::Key_Tab, "Cat9"},
                                           PickCase{"ColourForeignKept", 5, "Magenta", Qt::Key_Tab, "Magenta"},
                                           PickCase{"CableListedKept", 4, "Cat6A", Qt::Key_Tab, "Cat6A"},
                                           PickCase{"CableNext", 4, "Cat6A", Qt::Key_Down, "Cat7"},
                                           PickCase{"ColourNext", 5, "Grün", Qt::Key_Down, "Rot"},
                                           PickCase{"ColourEmptyEntryClears", 5, "Grau", Qt::Key_Up, ""}),
                         CaseName());

struct TypedCase {
  const char* Name;
  int Col;
  QString Before;
  QString Typed;  // typed over the whole cell text, then Enter (ASCII: QTest types no other keys)
};

class PickListTypedTest : public PortTableTest, public ::testing::WithParamInterface<TypedCase> {};

// Text typed into the combo box must be stored as it stands, even if it resembles a listed entry.
TEST_P(PickListTypedTest, StoresExactlyWhatWasTyped) {
  const TypedCase& c = GetParam();
  Open();
  TPort& port = *static_cast<TPatchPanel*>(Node("PP-A1-01"))->Ports()[2];
  SetPortField(port, c.Col, c.Before);
  ShowPanel("PP-A1-01");
  ClickCell(2, c.Col);
  Grid()->setFocus();
  QTest::keyClick(Grid(), Qt::Key_F2);
  auto* combo = OpenEditor<QComboBox>();
  ASSERT_NE(combo, nullptr);
  ASSERT_NE(combo->lineEdit(), nullptr) << "the cell takes free text";
  QLineEdit* line = combo->lineEdit();
  // Selects the old text so that typing replaces it instead of adding to it.
  QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(line, c.Typed);
  QTest::keyClick(line, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(OpenEditor<QComboBox>(), nullptr) << "Enter ends the edit";
  EXPECT_EQ(PortField(port, c.Col), c.Typed);
  EXPECT_EQ(Grid()->item(2, c.Col)->text(), c.Typed);
  EXPECT_TRUE(Modified());
}

// Runs once, as a TEST_F on the parameterised fixture; GetParam() has no value here.
TEST_F(PickListTypedTest, CompletesFromTheList) {
  Open();
  ShowPanel("PP-A1-01");
  ClickCell(2, 4);
  Grid()->setFocus();
  QTest::keyClick(Grid(), Qt::Key_F2);
  auto* combo = OpenEditor<QComboBox>();
  ASSERT_NE(combo, nullptr);
  ASSERT_NE(combo->completer(), nullptr);
  QTest::keyClick(combo->lineEdit(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(combo->lineEdit(), "LWL");
  QCompleter* completer = combo->completer();
  QStringList proposed;
  // setCurrentRow() returns false behind the last match, which ends the loop.
  for (int i = 0; completer->setCurrentRow(i); ++i) proposed << completer->currentCompletion();
  EXPECT_EQ(proposed, (QStringList{"LWL OM3", "LWL OM4", "LWL OS2"}));
  // The proposals are only offered: the line must still hold the three typed letters, without a
  // completed rest.
  EXPECT_EQ(combo->lineEdit()->text(), "LWL") << "nothing is filled in unasked";
}

// "Cat6" begins the listed "Cat6A", and "cat7" differs from "Cat7" in case only: a completer that
// fills in its match would change both.
INSTANTIATE_TEST_SUITE_P(Typed, PickListTypedTest,
                         ::testing::Values(TypedCase{"CableLongerThanListed", 4, "Cat6A", "Cat6A S/FTP"},
                                           TypedCase{"CablePrefixOfListed", 4, "Cat5e", "Cat6"},
                                           TypedCase{"CableOtherCase", 4, "Cat6A", "cat7"},
                                           TypedCase{"CableForeign", 4, "", "Koax RG6"},
                                           TypedCase{"ColourTwoTone", 5, "Grün", "Blau/Gelb"}),
                         CaseName());

// ---- Automatic labels ----------------------------------------------------------------------------

namespace {
// Pads with zeros on the left and does not cut longer numbers: from 98 with two digits come 98,
// 99, 100, 101.
QStringList Numbered(const QString& prefix, int from, int count, int digits) {
  QStringList labels;
  for (int i = 0; i < count; ++i) labels << prefix + QString::number(from + i).rightJustified(digits, u'0');
  return labels;
}

// The list is taken by value, so the caller's list stays as it was; the index counts from 0.
QStringList With(QStringList labels, int index, const QString& label) {
  labels[index] = label;
  return labels;
}
}  // namespace

// Answers holds prefix, start number, digits and overwrite, in the order of the prompt.
struct LabelCase {
  const char* Name;
  int Ports;
  QStringList Existing;  // captions before, from port 1 on
  QStringList Answers;   // empty: cancelled
  QStringList After;
};

class AutoLabelTest : public PortTableTest, public ::testing::WithParamInterface<LabelCase> {};

// Builds a panel with the captions of the case, answers the one question and compares the captions
// in the ports and in the grid.
TEST_P(AutoLabelTest, LabelsFollowTheAnswers) {
  const LabelCase& c = GetParam();
  Open();
  TPatchPanel* p = Window->AddPanel(static_cast<TRack*>(Node("Rack A1")), 0);
  // The name matters: the prefix proposed in the dialog, "PP-03-", is made from it.
  p->Name = "PP-03";
  p->SetPortCount(c.Ports);
  // Existing may be shorter than the number of ports; the rest are left as the new panel has them.
  for (int i = 0; i < c.Existing.size(); ++i) p->Ports()[i]->SetCaption(c.Existing[i]);
  ShowPanel("PP-03");
  const QString prompt = QStringLiteral(
      "Ports automatisch beschriften: Präfix, Startnummer, Stellen (führende Nullen), Vorhandene überschreiben? "
      "(ja/nein)");
  if (c.Answers.isEmpty())
    Dialogs.ExpectInputCancel(prompt);
  else
    Dialogs.ExpectInput(c.Answers, prompt);

  QTest::mouseClick(Tool("Automatisch beschriften…"), Qt::LeftButton);

  ASSERT_EQ(Dialogs.Calls().size(), 1u);
  // The proposed values do not depend on the case: start at 1, two digits, keep existing labels.
  EXPECT_EQ(Dialogs.Calls()[0].Values, (QStringList{"PP-03-", "1", "2", "nein"}));
  EXPECT_EQ(Captions(p), c.After);
  EXPECT_EQ(ColumnTexts(Grid(), 1), c.After);
  EXPECT_EQ(Modified(), !c.Answers.isEmpty());
}

// Indexes 2 and 3 are ports 3 and 4. A kept port still uses up its number, so port 5 becomes
// "PP-03-05", not "PP-03-03".
const QStringList Kept = With(With(Numbered("PP-03-", 1, 24, 2), 2, "alt 3"), 3, "alt 4");

// Digits are held between 1 and 6: 9 gives "P000001", 0 gives "P1". Text that is no number falls
// back to 2 digits or to start 1. "JA " counts as yes despite case and blank, while "yes" does
// not, so only the empty port 2 gets "X02". The prefix keeps its blanks.
INSTANTIATE_TEST_SUITE_P(
    Answers, AutoLabelTest,
    ::testing::Values(
        LabelCase{"LabelledPortsKept", 24, {"", "", "alt 3", "alt 4"}, {"PP-03-", "1", "2", "nein"}, Kept},
        LabelCase{"NoTruncation", 4, {}, {"PP-03-", "98", "2", "nein"}, Numbered("PP-03-", 98, 4, 2)},
        LabelCase{"DigitsAtMostSix", 2, {}, {"P", "1", "9", "nein"}, {"P000001", "P000002"}},
        LabelCase{"DigitsAtLeastOne", 2, {}, {"P", "1", "0", "nein"}, {"P1", "P2"}},
        LabelCase{"DigitsNotANumber", 2, {}, {"P", "1", "x", "nein"}, {"P01", "P02"}},
        LabelCase{"StartNotANumber", 2, {}, {"P", "x", "3", "nein"}, {"P001", "P002"}},
        LabelCase{"PrefixNotTrimmed", 2, {}, {" A ", "7", "1", "nein"}, {" A 7", " A 8"}},
        LabelCase{"OverwriteJaWithBlank", 3, {"a", "b", "c"}, {"X", "1", "2", "JA "}, {"X01", "X02", "X03"}},
        LabelCase{"OverwriteOtherAnswer", 3, {"a", "", "c"}, {"X", "1", "2", "yes"}, {"a", "X02", "c"}},
        LabelCase{"Cancelled", 3, {"a", "", "c"}, {}, {"a", "", "c"}}),
    CaseName());

// Without ports the tools are hidden, so there is no button to click and the method is called
// directly. It must return without a question or a change.
TEST_F(PortTableTest, AutoLabelAsksNothingWithoutPorts) {
  Open();
  TPatchPanel* p = Window->AddPanel(static_cast<TRack*>(Node("Rack A1")), 0);
  p->SetPortCount(0);
  SaveAllClean();
  Window->SelectNode(p);
  EXPECT_FALSE(Control<QWidget>("PortTools")->isVisible());
  Window->AutoLabelPorts();
  EXPECT_TRUE(Dialogs.Calls().empty());
  EXPECT_FALSE(Site()->Modified);
}

// ---- Cable type and colour to all ports, clearing a port ---------------------------------------

struct ApplyCase {
  const char* Name;
  // The answer given to the confirmation; two suites use it, each run once with yes and once with
  // no.
  bool Yes;
};

class ApplyCableTest : public PortTableTest, public ::testing::WithParamInterface<ApplyCase> {};

// Takes a row with a cable but no colour as the source. The empty colour has to be copied like any
// other value, which clears the 16 blue ports.
TEST_P(ApplyCableTest, EmptyColourEmptiesEveryColour) {
  const ApplyCase& c = GetParam();
  Open();
  auto* p = static_cast<TPatchPanel*>(Node("PP-A1-01"));
  // Port 21 lies outside the used ports 1 to 16, so it has no colour of its own.
  p->Ports()[20]->SetCableType("Cat7");
  TPatchPanel* shown = ShowPanel("PP-A1-01");
  ASSERT_EQ(shown, p);
  const QStringList coloursBefore = ColumnTexts(Grid(), 5);
  ASSERT_EQ(coloursBefore.count("Blau"), 16);
  // Any cell of the row will do: the tool takes cable and colour from the row, not from the
  // clicked column.
  ClickCell(20, 7);
  Dialogs.ExpectConfirm(c.Yes);
  QTest::mouseClick(Tool("Kabel/Farbe der Zeile auf alle Ports"), Qt::LeftButton);
  EXPECT_EQ(Dialogs.Shown().value(0), "Kabel \"Cat7\" und Farbe \"\" auf alle 24 Ports übernehmen?");
  for (const auto& port : p->Ports()) {
    // If declined, ports 1 to 16 keep Cat6A, port 21 its Cat7, and the others stay empty.
    EXPECT_EQ(port->CableType(), c.Yes ? "Cat7" : (port->Number <= 16 ? "Cat6A" : port->Number == 21 ? "Cat7" : ""));
    EXPECT_EQ(port->Color(), c.Yes ? "" : (port->Number <= 16 ? "Blau" : ""));
  }
  EXPECT_EQ(ColumnTexts(Grid(), 5), c.Yes ? QStringList(24, QString()) : coloursBefore);
  // Declined, only port 21 shows Cat7; confirmed, all 24 do.
  EXPECT_EQ(ColumnTexts(Grid(), 4).count("Cat7"), c.Yes ? 24 : 1);
  EXPECT_EQ(Modified(), c.Yes);
}

INSTANTIATE_TEST_SUITE_P(Answers, ApplyCableTest, ::testing::Values(ApplyCase{"Yes", true}, ApplyCase{"No", false}),
                         CaseName());

class ClearPortTest : public PortTableTest, public ::testing::WithParamInterface<ApplyCase> {};

// Clearing a port removes its texts and its place on the floor plan but keeps its number.
// Declined, the port's JSON must be the same as before.
TEST_P(ClearPortTest, PlacedPortLosesItsPlacement) {
  const ApplyCase& c = GetParam();
  Open();
  TPatchPanel* p = ShowPanel("PP-A1-01");
  TPort& port = *p->Ports()[3];
  // Written straight into the port after ShowPanel() saved, so that more fields have something to
  // lose; in the declined case the site must still count as unmodified.
  port.SetVLAN("30");
  port.SetNotes("x");
  port.SetRemote("SW 4");
  ASSERT_TRUE(port.IsPlaced());
  // Copied after the values above were set, as the declined case is compared with this state.
  const TPort before = port;
  EXPECT_EQ(Grid()->item(3, 8)->text(), "Erdgeschoss");
  ClickCell(3, 2);
  Dialogs.ExpectConfirm(c.Yes, "Alle Angaben zu Port 4 löschen (inkl. Position im Grundriss)?");
  QTest::mouseClick(Tool("Port leeren"), Qt::LeftButton);
  EXPECT_EQ(port.Number, 4);
  if (c.Yes) {
    for (int col = 1; col <= 7; ++col) EXPECT_TRUE(PortField(port, col).isEmpty()) << col;
    EXPECT_FALSE(port.IsPlaced());
    EXPECT_EQ(port.PlanX, 0);
    EXPECT_EQ(port.PlanY, 0);
    EXPECT_EQ(Grid()->item(3, 8)->text(), "");
    EXPECT_EQ(Grid()->item(3, 2)->text(), "");
    // Port 4 was one of the 16 used ports, so clearing it leaves 15.
    EXPECT_EQ(TreeTextOf(p), "HE 42: PP-A1-01 (15/24 Ports)");
  } else {
    EXPECT_EQ(port.ToJSON().dump(), before.ToJSON().dump());
    EXPECT_EQ(Grid()->item(3, 8)->text(), "Erdgeschoss");
  }
  EXPECT_EQ(Modified(), c.Yes);
}

INSTANTIATE_TEST_SUITE_P(Answers, ClearPortTest, ::testing::Values(ApplyCase{"Yes", true}, ApplyCase{"No", false}),
                         CaseName());

struct NoRowCase {
  const char* Name;
  QString Tool;
  QString Message;                   // empty: nothing is shown
  // Cases that leave this out get false.
  bool RowOfEarlierShowing = false;  // a row was selected, then another element shown and the panel again
};

class NoRowTest : public PortTableTest, public ::testing::WithParamInterface<NoRowCase> {};

// A tool that works on a row must change nothing when there is none. A selection from an earlier
// showing must not count either, or the tool would act on a row the user did not choose this time.
TEST_P(NoRowTest, ToolWithoutSelectedRow) {
  const NoRowCase& c = GetParam();
  Open();
  TPatchPanel* p = ShowPanel("PP-A1-01");
  if (c.RowOfEarlierShowing) {
    ClickCell(3, 2);
    Window->SelectNode(Node("Rack A1"));
    Window->SelectNode(p);
  }
  // Qt gives -1 for no current row; after the detour over the rack this shows that the earlier
  // selection is gone.
  ASSERT_EQ(Grid()->currentRow(), -1);
  const std::string before = p->ToJSON().dump();
  if (!c.Message.isEmpty()) Dialogs.ExpectMessage(c.Message);
  QTest::mouseClick(Tool(c.Tool), Qt::LeftButton);
  EXPECT_EQ(Dialogs.Shown(), c.Message.isEmpty() ? QStringList() : QStringList{c.Message});
  EXPECT_EQ(p->ToJSON().dump(), before);
  EXPECT_FALSE(Site()->Modified);
}

// The cable tool asks the user to choose a row first, while clearing a port does nothing without a
// word.
INSTANTIATE_TEST_SUITE_P(Tools, NoRowTest,
                         ::testing::Values(NoRowCase{"ApplyCable", "Kabel/Farbe der Zeile auf alle Ports",
                                                     "Bitte zuerst eine Zeile mit Kabeltyp/Farbe auswählen."},
                                           NoRowCase{"ClearPort", "Port leeren", {}},
                                           NoRowCase{"ApplyCableAfterReShow", "Kabel/Farbe der Zeile auf alle Ports",
                                                     "Bitte zuerst eine Zeile mit Kabeltyp/Farbe auswählen.", true},
                                           NoRowCase{"ClearPortAfterReShow", "Port leeren", {}, true}),
                         CaseName());

// ---- The floor of a placed outlet ------------------------------------------------------------------

TEST_F(PortTableTest, PortOnADeletedFloorShowsQuestionMark) {
  Open();
  auto* p = static_cast<TPatchPanel*>(Node("PP-A1-01"));
  TDocNode* upper = Node("1. Obergeschoss");
  // Places port 21 on the upper floor directly; the floor is stored by its Id.
  p->Ports()[20]->SetPlanFloor(upper->Id);
  p->Ports()[20]->PlanX = 0.5f;
  Window->SelectNode(p);
  EXPECT_EQ(Grid()->item(20, 8)->text(), "1. Obergeschoss");
  EXPECT_EQ(Grid()->item(0, 8)->text(), "Erdgeschoss");
  EXPECT_EQ(Grid()->item(21, 8)->text(), "");

  // The floor must be the shown element, as "Löschen" acts on that.
  Window->SelectNode(upper);
  Dialogs.ExpectConfirm(true, "Etage \"1. Obergeschoss\" wirklich löschen?");
  QTest::mouseClick(BarButton("Löschen"), Qt::LeftButton);
  Window->SelectNode(Node("PP-A1-01"));
  // "?" means placed on a floor that can no longer be found, as opposed to the empty cell of port
  // 22, which was not placed at all.
  EXPECT_EQ(Grid()->item(20, 8)->text(), "?");
  EXPECT_EQ(Grid()->item(0, 8)->text(), "Erdgeschoss");
}

// ---- Scrolling -------------------------------------------------------------------------------------

TEST_F(PortTableTest, AnotherDeviceStartsAtItsFirstPort) {
  Open();
  ShowPanel("SW-Core-01");
  Grid()->scrollToBottom();
  // Without a scrolled grid the next check would hold for any behaviour.
  ASSERT_GT(Grid()->verticalScrollBar()->value(), 0);
  ShowPanel("PP-A1-01");
  EXPECT_EQ(Grid()->verticalScrollBar()->value(), 0);
  Grid()->scrollToBottom();
  const int scrolled = Grid()->verticalScrollBar()->value();
  // Showing the same device again must keep the position, or the table would jump to the top under
  // the user's hands; only a change of device goes back to 0.
  Window->ShowNode(Window->Current());  // the same device shown anew, as after a change of its rows
  EXPECT_EQ(Grid()->verticalScrollBar()->value(), scrolled);
}
