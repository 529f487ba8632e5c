// The window fits the screen and keeps its size: content scrolls instead of growing the window,
// long names are shortened, the logo gives way to the tool bars, devices without ports sit at the
// top; keyboard use as people expect it.
#include "UiFixture.h"

#include "WindowPlacement.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

// ---- Where the window opens ---------------------------------------------------------------------

struct PlacementCase {
  const char* Name;
  // The usable part of the screen. Its origin need not be zero: a panel at the top or a second
  // screen moves it.
  QRect Available;
  // The window without its frame, which is why it is smaller than the screen even where the wished
  // size does not fit.
  QRect Expected;
};

class PlacementTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(PlacementTest, CentredAndNeverLargerThanTheScreen) {
  const PlacementCase& c = GetParam();
  const QRect r = StartGeometry({1440, 880}, c.Available);
  EXPECT_EQ(r, c.Expected);
  // Adds the frame again before asking whether it all fits: half of the horizontal allowance at
  // the left, the right and the bottom, and what is left of the vertical one at the top for the
  // title bar.
  EXPECT_TRUE(c.Available.contains(r.adjusted(-FrameAllowanceX / 2, -(FrameAllowanceY - FrameAllowanceX / 2),
                                              FrameAllowanceX / 2, FrameAllowanceX / 2)))
      << "frame off screen";
}

// Where 1440 by 880 fits it is centred: (1920 - 1440) / 2 is 240, and below a panel 32 + (1048 -
// 880) / 2 is 116. On the laptop screen the frame takes 8 by 40 pixels, 4 of them at the left and
// 36 at the top, leaving 1358 by 728. The second screen adds its own origin of 1920.
INSTANTIATE_TEST_SUITE_P(Screens, PlacementTest,
                         ::testing::Values(PlacementCase{"FullHd", {0, 0, 1920, 1080}, {240, 100, 1440, 880}},
                                           PlacementCase{"FullHdWithPanel", {0, 32, 1920, 1048}, {240, 116, 1440, 880}},
                                           PlacementCase{"Laptop1366", {0, 0, 1366, 768}, {4, 36, 1358, 728}},
                                           PlacementCase{"SecondScreen", {1920, 0, 1366, 768}, {1924, 36, 1358, 728}}),
                         CaseName());

// ---- The window never grows by itself -----------------------------------------------------------

class WindowFitTest : public UiTest {
 protected:
  // A 96-port device in the sample's rack, shown.
  TPatchPanel* ShowBigDevice() {
    // The cast is not checked at run time, so the sample's node of this name must be a rack.
    auto* rack = static_cast<TRack*>(Node("Rack A1"));
    TPatchPanel* p = Window->AddPanel(rack, 20);
    // The fields are set on the device itself, so it is shown after the last of them and the
    // editor is built from the final values.
    p->Name = "PP-96";
    p->HeightHE = 4;
    p->SetPortCount(96);
    Window->ShowNode(p);
    QApplication::processEvents();
    return p;
  }
};

// Selects elements of different kinds one after the other, then a large device, and compares the
// size with the first one each time.
TEST_F(WindowFitTest, OpensAtItsSizeAndKeepsItForEveryElement) {
  Open();
  const QSize start = Window->size();
  EXPECT_EQ(start, StartGeometry({1440, 880}, QGuiApplication::primaryScreen()->availableGeometry()).size());
  // Holds on a primary screen that has room for the wished size with its frame. On a smaller one
  // the line above could pass and this one would fail.
  EXPECT_EQ(start, QSize(1440, 880));
  for (const char* name : {"PP-A1-01", "SW-Core-01", "KM-01", "Rack A1", "Erdgeschoss", "Hauptsitz"}) {
    Window->SelectNode(Node(name));
    QApplication::processEvents();
    EXPECT_EQ(Window->size(), start) << name;
  }
  ShowBigDevice();
  EXPECT_EQ(Window->size(), start);
}

TEST_F(WindowFitTest, BigDeviceScrollsAndTheTableKeepsEightRows) {
  Open();
  ShowBigDevice();
  auto* grid = Control<QTableWidget>("PortGrid");
  // The integer division counts whole rows: 250 pixels at 30 each are 8.
  const int rows = (grid->viewport()->height()) / grid->verticalHeader()->defaultSectionSize();
  EXPECT_GE(rows, 8);
  // A scroll bar with a maximum above 0 has something to scroll, so the rows gave way and not the
  // table.
  EXPECT_GT(Control<QScrollArea>("EditorScroll")->verticalScrollBar()->maximum(), 0);
}

TEST_F(WindowFitTest, SmallScreenWindowCanBeMadeSmall) {
  Open();
  ShowBigDevice();
  // Qt does not shrink a window below its minimum size, so getting exactly this size shows that
  // the contents allow it.
  Window->resize(1358, 728);
  QApplication::processEvents();
  EXPECT_EQ(Window->size(), QSize(1358, 728));
  EXPECT_LE(Window->minimumSizeHint().height(), 728);
  EXPECT_LE(Window->minimumSizeHint().width(), 1358);
}

TEST_F(WindowFitTest, LongNameIsShortenedNotWidened) {
  Open();
  auto* tree = Control<QTreeWidget>("Tree");
  // Both widths are taken before the name changes, since the tree and the window could each be
  // pushed wider by it.
  const int treeWidth = tree->width();
  const QSize start = Window->size();
  Window->SelectNode(Node("Rack A1"));
  auto* name = EditorControl<QLineEdit>("Name");
  const QString longName = QString("Netzwerkschrank ").repeated(9).left(145);
  // setText() emits textChanged() but not textEdited(), so title and tree have to follow the
  // former.
  name->setText(longName);
  QApplication::processEvents();
  EXPECT_EQ(Window->size(), start);
  EXPECT_EQ(tree->width(), treeWidth);
  auto* title = Control<QLabel>("EditorTitle");
  // The label holds the full name. What is limited is its width, which must stay within the title
  // bar.
  EXPECT_EQ(title->text(), "Netzwerkschrank: " + longName);
  EXPECT_LE(title->width(), Control<QWidget>("TitleBar")->width());
  QTreeWidgetItem* item = tree->currentItem();
  // The tool tip repeats the whole entry, so a name cut off in the tree can still be read.
  EXPECT_EQ(item->toolTip(0), item->text(0));
  EXPECT_TRUE(item->toolTip(0).contains(longName));
}

TEST_F(WindowFitTest, DeviceWithoutPortsSitsAtTheTop) {
  Open();
  Window->SelectNode(Node("KM-01"));
  QApplication::processEvents();
  auto* front = Control<QWidget>("FrontBox");
  EXPECT_EQ(front->y(), 0);
  EXPECT_FALSE(Control<QTableWidget>("PortGrid")->isVisible());
}

struct LogoCase {
  const char* Name;
  // Width asked of the window in pixels. The narrow-window tests use this type too, and there the
  // window may end up wider.
  int Width;
};

class LogoTest : public UiTest, public ::testing::WithParamInterface<LogoCase> {};

// Tests both directions: a visible logo touches no button, and a hidden one must have had a button
// in its way.
TEST_P(LogoTest, ShownWhereItCoversNoButton) {
  Open();
  Window->resize(GetParam().Width, 800);
  QApplication::processEvents();
  auto* logo = Control<QLabel>("Logo");
  // Placed also while hidden; it keeps 8 pixels from the buttons.
  const QRect logoRect(logo->pos(), logo->size());
  // Wider by 8 pixels at the left, the side towards the buttons. A button that ends 5 pixels
  // before the logo does not cover it but still crowds it out.
  const QRect needed = logoRect.adjusted(-8, 0, 0, 0);
  bool crowded = false;
  for (const char* bar : {"ToolBar", "ToolBar2"})
    for (QAbstractButton* button : Control<QWidget>(bar)->findChildren<QAbstractButton*>()) {
      // A hidden button keeps its old geometry and would otherwise count as being in the way.
      if (!button->isVisible()) continue;
      // The buttons lie in two bars, each with its own coordinates, so they are mapped to the
      // window's, in which the logo's position is taken as well.
      const QRect r(button->mapTo(Window.get(), QPoint(0, 0)), button->size());
      if (logo->isVisible()) {
        EXPECT_FALSE(logoRect.intersects(r)) << button->text().toStdString() << " covered";
      }
      crowded = crowded || needed.intersects(r);
    }
  EXPECT_EQ(logo->isVisible(), !crowded) << "at " << GetParam().Width;
}

INSTANTIATE_TEST_SUITE_P(Widths, LogoTest,
                         ::testing::Values(LogoCase{"W1280", 1280}, LogoCase{"W1366", 1366}, LogoCase{"W1440", 1440},
                                           LogoCase{"W1460", 1460}, LogoCase{"W1920", 1920}),
                         CaseName());

// Fixes one width at which the logo must show. It runs without a parameter, so GetParam() must not
// be called here.
TEST_F(LogoTest, ShownWhereThereIsRoom) {
  Open();
  Window->resize(1920, 900);
  QApplication::processEvents();
  EXPECT_TRUE(Control<QLabel>("Logo")->isVisible());
}

// ---- Keyboard -----------------------------------------------------------------------------------

class KeyboardTest : public UiTest {
 protected:
  // Qt gives no widget the focus while the window is inactive, so this comes before the checks
  // with hasFocus().
  void Activate() {
    QApplication::setActiveWindow(Window.get());
    QApplication::processEvents();
  }
  // Looks the field up at each call, so it is the one of the element shown at that moment.
  QLineEdit* NameField() { return EditorControl<QLineEdit>("Name"); }
};

struct AddFocusCase {
  const char* Name;
  // Selected is the element chosen before the click, which decides where the new one goes or what
  // is copied. Button is the caption in the tool bar.
  QString Selected, Button;
};

class AddFocusTest : public KeyboardTest, public ::testing::WithParamInterface<AddFocusCase> {};

TEST_P(AddFocusTest, NewElementsNameIsFocusedAndSelected) {
  const AddFocusCase& c = GetParam();
  Open();
  Activate();
  Window->SelectNode(Node(c.Selected));
  QTest::mouseClick(BarButton(c.Button), Qt::LeftButton);
  // Fetched after the click, because the editor then shows the new element and no longer the
  // selected one.
  QLineEdit* name = NameField();
  ASSERT_NE(name, nullptr);
  EXPECT_TRUE(name->hasFocus());
  EXPECT_EQ(name->selectedText(), name->text());
  // Needed beside the line above: with an empty name, the empty selection would equal the text as
  // well.
  EXPECT_FALSE(name->text().isEmpty());
  // Typing replaces the suggested name at once.
  QTest::keyClicks(name, "Neu");
  // No Enter and no change of focus is needed, as the name is taken over while typing.
  EXPECT_EQ(Window->Current()->Name, "Neu");
}

INSTANTIATE_TEST_SUITE_P(Buttons, AddFocusTest,
                         ::testing::Values(AddFocusCase{"Site", "Hauptsitz", "+ Standort"},
                                           AddFocusCase{"Floor", "Hauptgebäude", "+ Etage"},
                                           AddFocusCase{"Rack", "Technik", "+ Schrank"},
                                           AddFocusCase{"Panel", "Rack A1", "+ Patchpanel"},
                                           AddFocusCase{"Duplicate", "PP-A1-01", "Duplizieren"}),
                         CaseName());

TEST_F(KeyboardTest, DeleteAndF2InTheTree) {
  Open();
  Activate();
  Window->SelectNode(Node("Technik"));
  auto* tree = Control<QTreeWidget>("Tree");
  tree->setFocus();
  // The answer is no, so the room stays selected and F2 can be tried on the same element.
  Dialogs.ExpectConfirm(false, "Raum \"Technik\" wirklich löschen?");
  QTest::keyClick(tree, Qt::Key_Delete);
  EXPECT_EQ(Window->Current(), Node("Technik"));
  QTest::keyClick(tree, Qt::Key_F2);
  EXPECT_TRUE(NameField()->hasFocus());
  EXPECT_EQ(NameField()->selectedText(), "Technik");
}

TEST_F(KeyboardTest, TabFollowsTheScreen) {
  Open();
  Activate();
  Window->SelectNode(Node("PP-A1-01"));
  QApplication::processEvents();  // buttons added to a shown row appear after the event
  auto* tree = Control<QTreeWidget>("Tree");
  tree->setFocus();
  QStringList order;
  // The limit ends the loop if Tab never reaches the table. The expected way has 17 stops, so 24
  // leaves some room.
  for (int i = 0; i < 24; ++i) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    if (focus == Control<QTableWidget>("PortGrid")) break;
    // The tree gets a fixed word, a button its caption without the access key mark, and any other
    // widget its accessible name.
    order << (focus == tree                       ? QStringLiteral("Baum")
              : qobject_cast<QPushButton*>(focus) ? QString(qobject_cast<QPushButton*>(focus)->text()).remove(u'&')
                                                  : focus->accessibleName());
    QTest::keyClick(focus, Qt::Key_Tab);
  }
  EXPECT_EQ(order, QStringList({"Baum", "Name", "Gerätetyp", "Gerätetypen…", "Geräteart", "Breite",
                                "Position (unterste HE)", "Höhe (HE)", "Anzahl Ports", "Bemerkung",
                                "Automatisch beschriften…", "Kabel/Farbe der Zeile auf alle Ports", "Port leeren",
                                "Im Grundriss zeigen", "Verbinden…", "Verlauf", "Weitere Befehle"}));
}

TEST_F(KeyboardTest, ElementButtonsNeedASelection) {
  Open();
  Dialogs.ExpectConfirm(true, "wirklich löschen?");
  Window->SelectNode(Site());
  Window->DeleteElement();
  // The sample's one site is gone, so nothing is left to select. This state is what the next
  // checks need.
  ASSERT_EQ(Window->Current(), nullptr);
  for (const char* caption : {"Duplizieren", "▲", "▼", "Löschen"}) EXPECT_FALSE(BarButton(caption)->isEnabled());
  EXPECT_TRUE(BarButton("+ Standort")->isEnabled());
  // The new site is selected at once, which enables the buttons again.
  Window->AddElement(ntSite);
  for (const char* caption : {"Duplizieren", "▲", "▼", "Löschen"}) EXPECT_TRUE(BarButton(caption)->isEnabled());
}

TEST_F(KeyboardTest, EditFieldsCarryTheirCaption) {
  Open();
  for (const char* element : {"Hauptsitz", "Hauptgebäude", "Erdgeschoss", "Technik", "Rack A1", "PP-A1-01"}) {
    Window->SelectNode(Node(element));
    // Direct children are the rows. A deeper search would also return the fields inside them,
    // which have no label of their own.
    for (QWidget* row : Control<QWidget>("Editor")->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      auto* label = row->findChild<QLabel*>();
      ASSERT_NE(label, nullptr);
      ASSERT_NE(label->buddy(), nullptr) << label->text().toStdString();
      // The accessible name is what a screen reader speaks, and the Tab test above names the
      // fields by it.
      EXPECT_EQ(label->buddy()->accessibleName(), label->text());
    }
  }
}

// ---- Narrow windows -------------------------------------------------------------------------------

class NarrowWindowTest : public UiTest, public ::testing::WithParamInterface<LogoCase> {};

TEST_P(NarrowWindowTest, EveryButtonIsWholeOrInTheMoreMenu) {
  Open();
  Window->SelectNode(Node("PP-A1-01"));
  Window->resize(GetParam().Width, 700);
  QApplication::processEvents();
  // In the case W300 the window does not follow the request: its minimum size holds it at 900 or
  // more.
  EXPECT_GE(Window->width(), 900) << "a window narrower than its editor rows cannot be used";
  for (const char* name : {"ToolBar", "ToolBar2"}) {
    auto* bar = Control<QWidget>(name);
    auto* more = bar->findChild<QToolButton*>();
    ASSERT_NE(more, nullptr);
    QList<QRect> taken;
    QStringList hidden;
    // The hidden captions are collected in the order of the bar's children, and the menu must list
    // them in the same order.
    for (QPushButton* button : bar->findChildren<QPushButton*>()) {
      if (!button->isVisible()) {
        hidden << button->text();
        continue;
      }
      // A button's geometry is relative to its parent, so it can be compared with the bar's own
      // rectangle.
      EXPECT_TRUE(bar->rect().contains(button->geometry())) << button->text().toStdString() << " is cut";
      for (const QRect& other : taken)
        EXPECT_FALSE(other.intersects(button->geometry())) << button->text().toStdString();
      taken << button->geometry();
    }
    // The menu button shows exactly when a button is missing from the bar, so no command is out of
    // reach.
    EXPECT_EQ(more->isVisible(), !hidden.isEmpty()) << name;
    if (hidden.isEmpty()) continue;
    EXPECT_TRUE(bar->rect().contains(more->geometry()));
    for (const QRect& other : taken) EXPECT_FALSE(other.intersects(more->geometry()));
    // The menu brings its entries up to date on this signal. Emitting it does so without opening a
    // popup that would wait for input.
    emit more->menu()->aboutToShow();
    QStringList entries;
    // Keeps what stands before the first two blanks, so that an addition behind the caption is not
    // compared.
    for (QAction* action : more->menu()->actions()) entries << action->text().section("  ", 0, 0);
    EXPECT_EQ(entries, hidden) << name;
    // Reached by Tab from the last button shown.
    QApplication::setActiveWindow(Window.get());
    QWidget* last = nullptr;
    // Disabled buttons are passed over, since they cannot take the focus from which Tab starts.
    for (QPushButton* button : bar->findChildren<QPushButton*>())
      if (button->isVisible() && button->isEnabled()) last = button;
    ASSERT_NE(last, nullptr);
    last->setFocus();
    QTest::keyClick(last, Qt::Key_Tab);
    EXPECT_TRUE(more->hasFocus()) << name << ": Tab went to " << QApplication::focusWidget()->metaObject()->className();
  }
}

INSTANTIATE_TEST_SUITE_P(Widths, NarrowWindowTest,
                         ::testing::Values(LogoCase{"W300", 300}, LogoCase{"W1000", 1000}, LogoCase{"W1280", 1280}),
                         CaseName());

// At a width of 900 the delete button has moved into the menu. Its entry must have the button's
// state and run the same command, question included.
TEST_F(UiTest, MoreMenuRunsTheButtonsCommandAndFollowsItsState) {
  Open();
  Window->SelectNode(Node("Technik"));
  Window->resize(900, 700);
  QApplication::processEvents();
  QMenu* menu = Control<QWidget>("ToolBar2")->findChild<QToolButton*>()->menu();
  emit menu->aboutToShow();
  QAction* remove = nullptr;
  for (QAction* action : menu->actions())
    if (action->text() == "Löschen") remove = action;
  // Stops here if the entry is missing, before the pointer is used.
  ASSERT_NE(remove, nullptr);
  EXPECT_TRUE(remove->isEnabled());
  Dialogs.ExpectConfirm(true, "Raum \"Technik\" wirklich löschen?");
  remove->trigger();
  // After the deletion the selection moves on to this element instead of being empty.
  EXPECT_EQ(Window->Current(), Node("1. Obergeschoss"));
}
