// Every control shows clearly where the keyboard focus is, in every theme: the pixels that change
// when a control takes the focus change by at least 3:1, as measured from the rendered widgets.
#include "AppTheme.h"
#include "Contrast.h"
#include "UiFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <functional>

namespace {
// Enough changed pixels for a line along one side of a small control.
constexpr int VisibleFocusPixels = 12;
}  // namespace

// ---- Each kind of control -------------------------------------------------------------------------

struct FocusCase {
  const char* Name;
  // Builds the control as a child of the widget passed in, so that parent deletes it; the test
  // only lays it out and moves the focus to it.
  std::function<QWidget*(QWidget*)> Make;
};

// The parameter pairs a theme number with a kind of control, and each pair runs as a test of its
// own.
class ControlFocusTest : public UiTest, public ::testing::WithParamInterface<std::tuple<int, FocusCase>> {};

// Takes one picture with the focus on a neighbouring button and one with it on the control, then
// counts the strongly changed pixels around the control.
TEST_P(ControlFocusTest, FocusChangesThePixelsByThreeToOne) {
  const auto& [theme, c] = GetParam();
  ApplyTheme(theme);
  // If the theme did not take effect, the pictures would measure a different one under this case's
  // name, so the test stops here.
  ASSERT_EQ(CurrentTheme(), theme);
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  // Holds the focus for the first picture, so that the control under test is drawn there without
  // it.
  auto* elsewhere = new QPushButton("Anderswo", &window);
  layout->addWidget(elsewhere);
  QWidget* control = c.Make(&window);
  layout->addWidget(control);
  window.resize(320, 260);
  window.show();
  // A widget has the keyboard focus only while its window is the active one.
  QApplication::setActiveWindow(&window);
  elsewhere->setFocus();
  QApplication::processEvents();
  const QImage before = window.grab().toImage();
  // The reason matters to some widgets: a line edit, for instance, selects its whole text when Tab
  // brings the focus.
  control->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  ASSERT_TRUE(control->hasFocus());
  const QImage after = window.grab().toImage();
  // The control is a direct child, so its geometry is already in the picture's coordinates. Three
  // pixels more on each side take in a ring drawn just outside it.
  EXPECT_GE(StronglyChangedPixels(before, after, QRegion(control->geometry().adjusted(-3, -3, 3, 3))),
            VisibleFocusPixels);
}

// Joins the case name and the theme number, as in "CheckBox0" or "List3"; the names must differ
// within the suite.
std::string FocusCaseName(const ::testing::TestParamInfo<std::tuple<int, FocusCase>>& info) {
  return std::get<1>(info.param).Name + std::to_string(std::get<0>(info.param));
}

INSTANTIATE_TEST_SUITE_P(
    Themes, ControlFocusTest,
    ::testing::Combine(
        ::testing::Values(0, 1, 2, 3),
        ::testing::Values(FocusCase{"CheckBox", [](QWidget* p) { return new QCheckBox("Nur nicht platzierte", p); }},
                          FocusCase{"Button", [](QWidget* p) { return new QPushButton("Speichern", p); }},
                          FocusCase{"MoreButton",
                                    [](QWidget* p) {
                                      auto* more = new QToolButton(p);
                                      more->setText("»");
                                      more->setFixedSize(32, 32);
                                      return more;
                                    }},
                          FocusCase{"LineEdit", [](QWidget* p) { return new QLineEdit("Erdgeschoss", p); }},
                          FocusCase{"SpinBox", [](QWidget* p) { return new QSpinBox(p); }},
                          FocusCase{"ComboBox",
                                    [](QWidget* p) {
                                      auto* box = new QComboBox(p);
                                      box->addItems({"19\"", "10\""});
                                      return box;
                                    }},
                          FocusCase{"Memo", [](QWidget* p) { return new QPlainTextEdit("Notiz", p); }},
                          FocusCase{"List",
                                    [](QWidget* p) {
                                      auto* list = new QListWidget(p);
                                      list->addItems({"PP-A1-01 · Port 1", "PP-A1-01 · Port 2"});
                                      return list;
                                    }})),
    FocusCaseName);

// ---- Every Tab stop of the main window ------------------------------------------------------------

struct TabStopCase {
  const char* Name;
  // The name by which the element is looked up and selected before the walk.
  QString Element;
};

class TabStopTest : public UiTest, public ::testing::WithParamInterface<TabStopCase> {};

// Walks the window with real Tab presses, starting at the tree, and compares the pictures taken
// before and after each press.
TEST_P(TabStopTest, EveryStopShowsItsFocus) {
  Open();
  QApplication::setActiveWindow(Window.get());
  Window->SelectNode(Node(GetParam().Element));
  QApplication::processEvents();
  auto* tree = Control<QTreeWidget>("Tree");
  tree->setFocus();
  QApplication::processEvents();
  QImage before = Window->grab().toImage();
  QWidget* previous = tree;
  // The bound ends the walk should the focus circle without coming back to the tree; reaching it
  // is not a failure.
  for (int stop = 0; stop < 40; ++stop) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QApplication::processEvents();
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    // Back at the start, or moving from cell to cell inside the port table.
    if (focus == tree || focus == previous) break;
    const QImage after = Window->grab().toImage();
    // Where the focus went, not where it came from: the stop's own pixels must change.
    const QRect was(previous->mapTo(Window.get(), QPoint()), previous->size());
    // Stops may sit deep in nested widgets, so positions are mapped to the window, whose
    // coordinates the pictures use.
    const QRect now(focus->mapTo(Window.get(), QPoint()), focus->size());
    // Cuts out the previous stop, whose own change on losing the focus must not count. With a stop
    // at x 100 and its predecessor covering 0 to 99, the grown area starts at 97 and loses 97 to
    // 99 again.
    const QRegion own = QRegion(now.adjusted(-3, -3, 3, 3)) - QRegion(was);
    EXPECT_GE(StronglyChangedPixels(before, after, own), VisibleFocusPixels)
        << "stop " << stop << ": " << focus->metaObject()->className() << " " << focus->objectName().toStdString()
        << " " << focus->accessibleName().toStdString();
    // This stop's picture is the next one's starting point, so each comparison spans exactly one
    // Tab press.
    before = after;
    previous = focus;
  }
}

INSTANTIATE_TEST_SUITE_P(Elements, TabStopTest,
                         ::testing::Values(TabStopCase{"Site", "Hauptsitz"}, TabStopCase{"Building", "Hauptgebäude"},
                                           TabStopCase{"Floor", "Erdgeschoss"}, TabStopCase{"Room", "Technik"},
                                           TabStopCase{"Rack", "Rack A1"}, TabStopCase{"Device", "PP-A1-01"}),
                         CaseName());
