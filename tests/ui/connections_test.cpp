// Connections through the window's controls on the sample site: the "Gegenstelle" cell offers the
// site's ports and connects both ends, "Verbinden…" connects a range in one step, deleting or
// renaming the switch reaches the panel, and the trace window follows the path.
#include "UiFixture.h"

#include "Connections.h"
#include "uDraw.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include <nlohmann/json.hpp>

namespace {

// Connects panel ports to switch ports with the clicks and keys a user would make, then compares
// the two ends in the document model with what table, tree, tooltip and trace show. The usual
// order is to select a node so that the port table shows its ports, click a row and then press a
// button that acts on it. Table rows count from 0 and ports from 1, so row 4 is port 5. Answers to
// modal questions are registered before the click or value change that raises them, because that
// call returns only once the question is closed.
class ConnectionsTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Open();
    Window->resize(1800, 1000);  // every port tool on the bar, none behind "»"
    QApplication::processEvents();
  }

  // The cast is unchecked, so the name must belong to a device with ports, such as a panel or a
  // switch.
  TPatchPanel* Device(const QString& name) const { return static_cast<TPatchPanel*>(Node(name)); }
  // Takes the port number as the user sees it, from 1 to the port count: port 5 sits at index 4.
  // Nothing checks the range.
  TPort& PortOf(const QString& device, int number) const { return *Device(device)->Ports()[number - 1]; }
  // The whole site as text, so that the states before and after undo can be compared in full.
  std::string SiteJson() const { return Site()->ToJSON().dump(2); }
  QTableWidget* Grid() const { return Control<QTableWidget>("PortGrid"); }
  // A cell without an item reads as an empty text instead of crashing the test.
  QString Cell(int row, int col) const { return Grid()->item(row, col) ? Grid()->item(row, col)->text() : QString(); }
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // The key goes to the widget that has the focus, as a real key press would, and to the window
    // when nothing has it.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : Window.get();
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
  }
  void ClickRow(int row, int col) {
    const QModelIndex index = Grid()->model()->index(row, col);
    // visualRect gives viewport coordinates, so the row must be scrolled into view first or the
    // click could land outside the visible part.
    Grid()->scrollTo(index);
    QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, Qt::NoModifier, Grid()->visualRect(index).center());
  }
  // The cell's open editor after typing its first letters.
  QLineEdit* TypeIntoCell(int row, int col, const QString& text) {
    ClickRow(row, col);
    Grid()->setFocus();
    // The first letter goes to the table, which opens the editor; only then is there a line edit
    // to take the rest. If none opened, the result is null and the caller has to assert on it.
    QTest::keyClicks(Grid(), text.left(1));
    QLineEdit* editor = nullptr;
    for (auto* open : Grid()->viewport()->findChildren<QLineEdit*>())
      if (open->isVisible()) editor = open;
    if (editor) QTest::keyClicks(editor, text.mid(1));
    return editor;
  }
  void ClickButton(const QString& caption) { QTest::mouseClick(BarButton(caption), Qt::LeftButton); }
  // Runs "Verbinden…" with the rows selected, answering its window with the device, first port
  // and count.
  void ConnectRange(const QString& device, int first, int count) {
    Dialogs.ExpectModal([=](QDialog& dialog) {
      auto* combo = dialog.findChild<QComboBox*>();
      // Only the start has to match, so the entry may carry more text after the device name.
      const int index = combo->findText(device, Qt::MatchStartsWith);
      ASSERT_GE(index, 0);
      combo->setCurrentIndex(index);
      const auto spins = dialog.findChildren<QSpinBox*>();
      ASSERT_EQ(spins.size(), 3);
      // The boxes are told apart by their order alone, which the count check guards: the second is
      // the first port, the third the count. The first keeps the value the window offers.
      spins[1]->setValue(first);
      spins[2]->setValue(count);
      QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    ClickButton("Verbinden…");
  }
  int PatchedPorts(const QString& device) const {
    int count = 0;
    for (const auto& port : Device(device)->Ports()) count += port->Link(lsPatch).IsEmpty() ? 0 : 1;
    return count;
  }
};

TEST_F(ConnectionsTest, ChoosingAnOfferedPortInTheRemoteCellConnectsBothEnds) {
  Window->SelectNode(Node("PP-A1-01"));
  // The typed text starts in the middle of the device name and in lower case, so the completer has
  // to match parts of a name without regard to case.
  QLineEdit* editor = TypeIntoCell(4, 3, "core-01 · Port 5");
  ASSERT_NE(editor, nullptr);
  QCompleter* completer = editor->completer();
  ASSERT_NE(completer, nullptr);
  ASSERT_GT(completer->completionCount(), 0);
  EXPECT_EQ(completer->currentCompletion(), "SW-Core-01 · Port 5");  // free ports first, in order
  // The keys go to the popup, which holds the list while it is open: Down marks the first offer
  // and Return takes it.
  QTest::keyClick(completer->popup(), Qt::Key_Down);
  QTest::keyClick(completer->popup(), Qt::Key_Return);
  QApplication::processEvents();

  // A link stores the far device's id and its port number, so each end must name the other.
  EXPECT_EQ(PortOf("PP-A1-01", 5).Link(lsPatch), (TPortLink{Device("SW-Core-01")->Id, 5}));
  EXPECT_EQ(PortOf("SW-Core-01", 5).Link(lsPatch), (TPortLink{Device("PP-A1-01")->Id, 5}));
  EXPECT_EQ(Cell(4, 3), "SW-Core-01 · Port 5");
  EXPECT_EQ(Window->History().UndoText(), "Port 5 von PP-A1-01 mit SW-Core-01 · Port 5 verbinden");
  // The switch's own row names the panel port by its "Bezeichnung".
  Window->SelectNode(Node("SW-Core-01"));
  EXPECT_EQ(Cell(4, 3), "E.12-1");
  EXPECT_EQ(TreeTextOf(Node("SW-Core-01")), "HE 40: SW-Core-01 (1/54 Ports)");

  // Plain text in place of the connected end ends the connection at both ends and keeps the text.
  Window->SelectNode(Node("PP-A1-01"));
  QLineEdit* typed = TypeIntoCell(4, 3, "Telefonanlage");
  ASSERT_NE(typed, nullptr);
  // Sets the whole text at once, so that nothing the completer may have added while typing gets
  // into the cell.
  typed->setText("Telefonanlage");
  QTest::keyClick(typed, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_TRUE(PortOf("PP-A1-01", 5).Link(lsPatch).IsEmpty());
  EXPECT_TRUE(PortOf("SW-Core-01", 5).Link(lsPatch).IsEmpty());
  EXPECT_EQ(PortOf("PP-A1-01", 5).Remote(), "Telefonanlage");
  EXPECT_EQ(PortOf("SW-Core-01", 5).Remote(), "");
}

TEST_F(ConnectionsTest, ARangeIsOneStepAndDeletingTheSwitchTakesItsConnectionsUntilUndone) {
  Window->SelectNode(Node("PP-A1-01"));
  ClickRow(0, 1);
  // Taken before connecting, as the state a single undo has to restore for all 24 ports.
  const std::string before = SiteJson();
  ConnectRange("SW-Core-01", 1, 24);
  EXPECT_EQ(PatchedPorts("PP-A1-01"), 24);
  EXPECT_EQ(PatchedPorts("SW-Core-01"), 24);
  EXPECT_EQ(Window->History().UndoText(), "24 Ports von PP-A1-01 mit SW-Core-01 verbinden");
  const std::string connected = SiteJson();

  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(SiteJson(), before);
  Key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(SiteJson(), connected);

  Window->SelectNode(Node("SW-Core-01"));
  Dialogs.ExpectConfirm(true, "24 Verbindung(en) zu anderen Ports werden gelöst.");
  ClickButton("Löschen");
  // The far ends must lose both the link and the text naming the deleted switch.
  for (const auto& port : Device("PP-A1-01")->Ports()) {
    EXPECT_TRUE(port->Link(lsPatch).IsEmpty()) << port->Number;
    EXPECT_EQ(port->Remote(), "") << port->Number;
  }
  // One undo has to bring back the switch and its 24 connections together, which the comparison of
  // the whole site proves.
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(SiteJson(), connected);
  EXPECT_EQ(PatchedPorts("PP-A1-01"), 24);
}

TEST_F(ConnectionsTest, RenamingTheSwitchRenamesTheEndsThePanelShows) {
  Window->SelectNode(Node("PP-A1-01"));
  ClickRow(20, 1);
  // Row 20 is port 21, so panel ports 21 to 24 meet switch ports 30 to 33. That is why the loop
  // below adds 10 to the row.
  ConnectRange("SW-Core-01", 30, 4);
  Window->SelectNode(Node("SW-Core-01"));
  auto* name = EditorControl<QLineEdit>("Name");
  name->setFocus();
  // Moves the cursor behind the old name, so that the letters are appended to it.
  QTest::keyClick(name, Qt::Key_End);
  QTest::keyClicks(name, "-Neu");
  Window->SelectNode(Node("PP-A1-01"));
  for (int row = 20; row < 24; ++row)
    EXPECT_EQ(Cell(row, 3), QStringLiteral("SW-Core-01-Neu · Port %1").arg(row + 10)) << row;
  // The file says it too, for readers that know no connections.
  const TJson ports = Device("PP-A1-01")->ToJSON()["ports"];
  EXPECT_EQ(ports[20]["remote"], "SW-Core-01-Neu · Port 30");
}

TEST_F(ConnectionsTest, LoweringThePortCountAsksAndReleasesTheFarEnds) {
  Window->SelectNode(Node("PP-A1-01"));
  ClickRow(0, 1);
  ConnectRange("SW-Core-01", 1, 24);
  Window->SelectNode(Node("SW-Core-01"));
  auto* count = EditorControl<QSpinBox>("Anzahl Ports");
  // Of the 24 connections, those on switch ports 1 to 12 stay and those on 13 to 24 go, which
  // makes 12 in the question although 42 ports are removed.
  Dialogs.ExpectConfirm(true, "Ports 13 bis 54 werden entfernt. Fortfahren?\r\n12 Verbindung(en) zu anderen Ports");
  count->setValue(12);
  EXPECT_EQ(PatchedPorts("PP-A1-01"), 12);
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(PatchedPorts("PP-A1-01"), 24);
  EXPECT_EQ(PatchedPorts("SW-Core-01"), 24);
}

TEST_F(ConnectionsTest, TheFrontNamesAPortsConnectionUnderTheMouse) {
  Window->SelectNode(Node("PP-A1-01"));
  ClickRow(4, 1);
  ConnectRange("SW-Core-01", 9, 1);
  auto* front = Control<QWidget>("FrontBox");
  TPatchPanel* panel = Device("PP-A1-01");
  // The cell positions are worked out from the widget's current size with the layout functions, so
  // the test needs no fixed pixel coordinates.
  const TRectF r = PanelViewFrontRect(*panel, front->width(), front->height());
  const TPortGrid grid = PortGridLayout(r, *panel, true);
  // Takes the port's index from 0, moves the mouse to the middle of its cell and returns the
  // tooltip after the events have run.
  const auto hover = [&](int index) {
    int row = 0, col = 0;
    panel->PortCell(index, row, col);
    const TRectF cell = PortCellRect(grid, row, col);
    QTest::mouseMove(front, QPoint(static_cast<int>(cell.CenterX()), static_cast<int>((cell.Top + cell.Bottom) / 2)));
    QApplication::processEvents();
    return front->toolTip();
  };
  EXPECT_EQ(hover(4), "Port 5 – E.12-1\nPatchkabel zu SW-Core-01 · Port 9");
  EXPECT_EQ(hover(5), "Port 6 – E.12-2\nnicht verbunden");
}

TEST_F(ConnectionsTest, ClearingAPortReleasesItsFarEnd) {
  Window->SelectNode(Node("PP-A1-01"));
  ClickRow(2, 1);
  ConnectRange("SW-Core-01", 3, 1);
  // Selects the row again after connecting, because the button acts on the selected port.
  ClickRow(2, 1);
  Dialogs.ExpectConfirm(true, "Alle Angaben zu Port 3 löschen (inkl. Position im Grundriss)?\r\n1 Verbindung(en)");
  ClickButton("Port leeren");
  EXPECT_FALSE(PortOf("PP-A1-01", 3).HasLinks());
  EXPECT_FALSE(PortOf("SW-Core-01", 3).HasLinks());
  EXPECT_EQ(PortOf("SW-Core-01", 3).Remote(), "");
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(PortOf("SW-Core-01", 3).Link(lsPatch), (TPortLink{Device("PP-A1-01")->Id, 3}));
}

TEST_F(ConnectionsTest, TheTraceShowsThePathAndItsHopsLeadToThePorts) {
  Window->SelectNode(Node("PP-A1-01"));
  ClickRow(4, 1);
  ConnectRange("SW-Core-01", 5, 1);
  ClickRow(4, 1);
  ClickButton("Verlauf");
  auto* trace = Window->findChild<QDialog*>("TraceWindow");
  ASSERT_NE(trace, nullptr);
  ASSERT_TRUE(trace->isVisible());
  EXPECT_EQ(trace->findChild<QLabel*>("TraceChain")->text(),
            "Dose E.12-1 (Büro E.012 Dose 1, Erdgeschoss) → PP-A1-01 Port 5 → Patchkabel → SW-Core-01 Port 5");
  auto* hops = trace->findChild<QListWidget*>("TraceHops");
  // The chain has four links: outlet, panel port, patch cable and switch port. The last one, item
  // 3, therefore leads to the switch.
  ASSERT_EQ(hops->count(), 4);
  QTest::mouseClick(hops->viewport(), Qt::LeftButton, Qt::NoModifier, hops->visualItemRect(hops->item(3)).center());
  EXPECT_EQ(Window->Current(), Node("SW-Core-01"));
  EXPECT_EQ(Grid()->currentRow(), 4);

  // The open trace follows the next change.
  Window->SelectNode(Node("PP-A1-01"));
  ClickRow(4, 1);
  ClickButton("Verbindung lösen");
  // Reads the same window as before without reopening it. With the cable gone the path ends at the
  // panel port.
  EXPECT_EQ(trace->findChild<QLabel*>("TraceChain")->text(),
            "Dose E.12-1 (Büro E.012 Dose 1, Erdgeschoss) → PP-A1-01 Port 5");
}

}  // namespace
