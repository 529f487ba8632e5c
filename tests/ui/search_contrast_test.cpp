// The search panel's own drawing in every theme: the hits' text is readable (4.5:1 or more, from
// the pixels), and every Tab stop from the field through the filters and the hits to the tree shows
// its focus.
#include "Contrast.h"
#include "UiFixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTreeWidget>

namespace {

class SearchThemeTest : public UiTest, public ::testing::WithParamInterface<int> {};

TEST_P(SearchThemeTest, HitsAreReadableAndTabLeadsOn) {
  Open();
  Window->SetTheme(GetParam());
  QApplication::setActiveWindow(Window.get());
  auto* field = Control<QLineEdit>("SearchField");
  field->setFocus();
  QTest::keyClicks(field, "E.1");
  auto* hits = Control<QListWidget>("SearchHits");
  ASSERT_GE(hits->count(), 2);
  hits->setCurrentRow(0);
  QApplication::processEvents();
  const QImage image = hits->viewport()->grab().toImage();
  for (int row : {0, 1})
    EXPECT_GE(MeasuredContrast(image, hits->visualItemRect(hits->item(row)).adjusted(2, 2, -2, -2)), 4.5)
        << "theme " << GetParam() << ", hit " << row;

  field->setFocus();
  QApplication::processEvents();
  QStringList passed;
  QImage before = Window->grab().toImage();
  QWidget* previous = field;
  for (int i = 0; i < 6 && !Control<QTreeWidget>("Tree")->hasFocus(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QApplication::processEvents();
    QWidget* focus = QApplication::focusWidget();
    passed << focus->accessibleName() + focus->objectName();
    // Each stop shows its focus: its own pixels change by 3:1 or more.
    const QImage after = Window->grab().toImage();
    const QRect was(previous->mapTo(Window.get(), QPoint()), previous->size());
    const QRect now(focus->mapTo(Window.get(), QPoint()), focus->size());
    EXPECT_GE(StronglyChangedPixels(before, after, QRegion(now.adjusted(-3, -3, 3, 3)) - QRegion(was)), 12)
        << "theme " << GetParam() << ", stop " << passed.back().toStdString() << " "
        << focus->metaObject()->className();
    before = after;
    previous = focus;
  }
  EXPECT_TRUE(Control<QTreeWidget>("Tree")->hasFocus()) << passed.join(", ").toStdString();
  EXPECT_TRUE(passed.join(",").contains("Treffer")) << passed.join(", ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Themes, SearchThemeTest, ::testing::Values(0, 1, 2, 3));

}  // namespace
