// Many cells of the port table at once, with real keys and mouse clicks: a block pasted as a
// spreadsheet puts it on the clipboard, a series filled down with Ctrl+D, "Felder setzen…" for 20
// rows, clearing with Delete; each one step that undo and redo take back and forth exactly.
#include "UiFixture.h"

#include "Connections.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <nlohmann/json.hpp>

namespace {

class PortCellsTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Open();
    Window->SelectNode(Node("PP-A1-01"));
  }
  QTableWidget* Grid() const { return Control<QTableWidget>("PortGrid"); }
  TPatchPanel* Panel() const { return static_cast<TPatchPanel*>(Node("PP-A1-01")); }
  TPort& PortAt(int row) const { return *Panel()->Ports()[row]; }
  std::string SiteJson() const { return Site()->ToJSON().dump(2); }
  QPoint CellCentre(int row, int col) const {
    const QModelIndex index = Grid()->model()->index(row, col);
    Grid()->scrollTo(index);
    return Grid()->visualRect(index).center();
  }
  void Click(int row, int col, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, modifiers, CellCentre(row, col));
  }
  void GridKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    Grid()->setFocus();
    QTest::keyClick(Grid(), static_cast<Qt::Key>(key), modifiers);
  }
  // Selects from one cell to another as a user does: a click, then Shift+click.
  void SelectBlock(int top, int left, int bottom, int right) {
    Click(top, left);
    Click(bottom, right, Qt::ShiftModifier);
  }
  // Undo and redo give the site's JSON before and after the step exactly.
  void ExpectUndoRedo(const std::string& before, const std::string& after) {
    GridKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(SiteJson(), before);
    GridKey(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(SiteJson(), after);
  }
};

TEST_F(PortCellsTest, ASpreadsheetBlockPastesAsOneStep) {
  // 24 rows × 3 columns as a spreadsheet writes them: CR LF, umlauts, a quoted cell with a line
  // break and a quote inside.
  QString block;
  for (int row = 1; row <= 24; ++row) {
    const QString note =
        row == 3 ? QStringLiteral("\"zwei\nZeilen \"\"neu\"\"\"") : QStringLiteral("Büro Süd %1").arg(row);
    block += QStringLiteral("Cat7\tGrün\t%1\r\n").arg(note);
  }
  Dialogs.PutOnClipboard(block);
  const std::string before = SiteJson();
  Click(0, 4);  // "Kabel" of port 1: Kabel, Farbe, VLAN
  Dialogs.ExpectConfirm(true, "Das Einfügen überschreibt 32 Zelle(n) mit Text:\r\nPort 1, Kabel: „Cat6A“ → „Cat7“");
  GridKey(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(PortAt(0).CableType(), "Cat7");
  EXPECT_EQ(PortAt(23).Color(), "Grün");
  EXPECT_EQ(PortAt(2).VLAN(), "zwei\nZeilen \"neu\"");
  EXPECT_EQ(PortAt(23).VLAN(), "Büro Süd 24");
  EXPECT_EQ(Window->History().UndoText(), "72 Zellen in PP-A1-01 einfügen");
  ExpectUndoRedo(before, SiteJson());
}

TEST_F(PortCellsTest, PastingBeyondTheLastPortStopsThereAndSaysSo) {
  Dialogs.PutOnClipboard("a\r\nb\r\nc\r\nd\r\n");
  Click(21, 7);
  Dialogs.ExpectMessage("1 Zeile(n) reichen über den letzten Port (24) hinaus");
  GridKey(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(PortAt(21).Notes(), "a");
  EXPECT_EQ(PortAt(23).Notes(), "c");
}

TEST_F(PortCellsTest, CopyGivesTheBlockThatPasteTakes) {
  SelectBlock(0, 1, 1, 2);
  Dialogs.ExpectClipboard("E.10-1\tBüro E.010 Dose 1\r\nE.10-2\tBüro E.010 Dose 2\r\n");
  GridKey(Qt::Key_C, Qt::ControlModifier);
  Click(20, 1);
  GridKey(Qt::Key_V, Qt::ControlModifier);  // empty ports: nothing to ask
  EXPECT_EQ(PortAt(21).Target(), "Büro E.010 Dose 2");
}

TEST_F(PortCellsTest, CtrlDContinuesTheSeriesOverTwelveRows) {
  Click(16, 1);
  QTest::keyClicks(Grid(), "A");  // typing into a cell opens its editor, which takes the rest
  QTest::keyClicks(QApplication::focusWidget(), "07");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QApplication::processEvents();
  ASSERT_EQ(PortAt(16).Caption(), "A07");
  const std::string before = SiteJson();
  Click(16, 1);
  for (int i = 0; i < 11; ++i) GridKey(Qt::Key_Down, Qt::ShiftModifier);  // ports 17 to 28 … of 24
  Dialogs.ExpectConfirm(true, "Reihe ausfüllen in \"Bezeichnung\":\r\nPort 18: A08\r\nPort 19: A09\r\nPort 20: A10");
  GridKey(Qt::Key_D, Qt::ControlModifier);
  EXPECT_EQ(PortAt(17).Caption(), "A08");
  EXPECT_EQ(PortAt(23).Caption(), "A14");  // the selection ends at the last port
  ExpectUndoRedo(before, SiteJson());

  // Twelve rows that are all there: ports 1 to 12 numbered anew.
  Click(0, 1);
  for (int i = 0; i < 11; ++i) GridKey(Qt::Key_Down, Qt::ShiftModifier);
  Dialogs.ExpectConfirm(true, "Port 11: E.10-11\r\n… und 1 weitere");
  GridKey(Qt::Key_D, Qt::ControlModifier);
  EXPECT_EQ(PortAt(11).Caption(), "E.10-12");
  EXPECT_EQ(Window->History().UndoText(), "Reihe in 11 Zellen von PP-A1-01 ausfüllen");
}

TEST_F(PortCellsTest, SetFieldsForTwentyRowsIsOneStep) {
  SelectBlock(0, 1, 19, 1);
  const std::string before = SiteJson();
  Dialogs.ExpectModal([](QDialog& dialog) {
    for (QLineEdit* edit : dialog.findChildren<QLineEdit*>())
      if (edit->accessibleName() == "VLAN") QTest::keyClicks(edit, "30");  // ticks its box
    QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
  });
  QTest::mouseClick(BarButton("Felder setzen…"), Qt::LeftButton);
  for (int row = 0; row < 20; ++row) EXPECT_EQ(PortAt(row).VLAN(), "30") << row;
  EXPECT_EQ(PortAt(20).VLAN(), "");
  EXPECT_EQ(PortAt(0).CableType(), "Cat6A");  // unticked fields stay
  EXPECT_EQ(Window->History().UndoText(), "Felder von 20 Ports (PP-A1-01) setzen");
  ExpectUndoRedo(before, SiteJson());
}

TEST_F(PortCellsTest, DeleteClearsTheSelectedCellsAndTheirConnections) {
  TPatchPanel* sw = static_cast<TPatchPanel*>(Node("SW-Core-01"));
  Connect(*Site(), lsPatch, {Panel(), &PortAt(1)}, {sw, sw->Ports()[1].get()}, nullptr);
  Window->SelectNode(Node("PP-A1-01"));
  const std::string before = SiteJson();
  SelectBlock(0, 3, 2, 3);
  Dialogs.ExpectConfirm(true, "1 Verbindung(en) zu anderen Ports werden gelöst.");
  GridKey(Qt::Key_Delete);
  EXPECT_FALSE(PortAt(1).HasLinks());
  EXPECT_FALSE(sw->Ports()[1]->HasLinks());
  ExpectUndoRedo(before, SiteJson());
}

}  // namespace
