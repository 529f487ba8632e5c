// The handle between the editor rows and the views: on a small screen the user gives the rack view,
// the port table or the plan the room, the rows scroll, and the choice is kept in the settings.
#include "PaintBox.h"
#include "UiFixture.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTableWidget>
#include <QTest>

class ViewSplitterTest : public UiTest {
 protected:
  // The window as on a 1366 × 768 screen, with that element shown.
  void OpenSmall(const char* element) {
    if (!Window) Open();
    Window->resize(1358, 728);
    Window->SelectNode(Node(element));
    QApplication::processEvents();
  }
  QScrollArea* EditorPane() const { return Control<QScrollArea>("EditorScroll"); }
  // Drags the handle by dy pixels, as the mouse does.
  void DragHandle(int dy) {
    QSplitterHandle* handle = Control<QSplitter>("ViewSplitter")->handle(1);
    const QPoint start(handle->width() / 2, handle->height() / 2);
    QTest::mousePress(handle, Qt::LeftButton, {}, start);
    QTest::mouseMove(handle, start + QPoint(0, dy));  // the handle follows: the release is where it now is
    QTest::mouseRelease(handle, Qt::LeftButton, {}, start);
    QApplication::processEvents();
  }
  int TableRows() const {
    auto* grid = Control<QTableWidget>("PortGrid");
    return grid->viewport()->height() / grid->verticalHeader()->defaultSectionSize();
  }
};

TEST_F(ViewSplitterTest, RackViewGrowsWithTheRoomGivenAndTheChoiceIsKept) {
  OpenSmall("Rack A1");
  auto* rack = Control<TPaintBox>("RackBox");
  const int rackBefore = rack->height(), editorBefore = EditorPane()->height();
  DragHandle(-80);
  EXPECT_EQ(EditorPane()->height(), editorBefore - 80);
  EXPECT_EQ(rack->height(), rackBefore + 80);
  EXPECT_GT(EditorPane()->verticalScrollBar()->maximum(), 0) << "the rows scroll";

  // Kept for other elements and for the next start.
  OpenSmall("Hauptsitz");
  EXPECT_EQ(EditorPane()->height(), editorBefore - 80);
  SaveAllClean();
  ASSERT_TRUE(Window->close());
  CloseWindow();
  EXPECT_EQ(IniByPython().value("Fenster/Editorhoehe"), QString::number(editorBefore - 80));
  OpenSmall("Rack A1");
  EXPECT_EQ(EditorPane()->height(), editorBefore - 80);
  EXPECT_EQ(Control<TPaintBox>("RackBox")->height(), rackBefore + 80);
}

TEST_F(ViewSplitterTest, RowsTakeTheRoomBackFromThePortTable) {
  OpenSmall("PP-A1-01");
  EXPECT_GE(TableRows(), 8) << "without a choice the table gets its rows first";
  const int hidden = EditorPane()->verticalScrollBar()->maximum();
  ASSERT_GT(hidden, 100);
  DragHandle(400);  // as far as it goes
  EXPECT_LT(EditorPane()->verticalScrollBar()->maximum(), hidden - 100);
  EXPECT_EQ(Control<QWidget>("FrontBox")->height(), 110) << "the front gave way first";
  EXPECT_GE(TableRows(), 3) << "the table keeps a few rows";
  EXPECT_LT(TableRows(), 8);
}

TEST_F(ViewSplitterTest, PaneNeverShowsEmptyRoomBelowItsRows) {
  OpenSmall("Technik");  // a room: three rows
  DragHandle(300);
  auto* editor = Control<QWidget>("Editor");
  EXPECT_EQ(EditorPane()->height(), editor->height());
}

TEST_F(ViewSplitterTest, NothingStoredUntilTheHandleIsMoved) {
  OpenSmall("PP-A1-01");
  SaveAllClean();
  ASSERT_TRUE(Window->close());
  EXPECT_FALSE(IniByPython().contains("Fenster/Editorhoehe"));
  EXPECT_TRUE(IniByPython().contains("Fenster/Baumbreite"));
}

TEST_F(ViewSplitterTest, DamagedValueIsIgnored) {
  WriteText(SettingsFile(), "[Fenster]\nEditorhoehe=abc\n");
  OpenSmall("PP-A1-01");
  EXPECT_GE(TableRows(), 8);
}
