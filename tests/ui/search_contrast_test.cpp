// The search panel's own drawing in every theme: the hits' text is readable (4.5:1 or more, from
// the pixels), the current hit's too, and Tab leads from the field through the panel to the tree.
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
  QStringList passed;
  for (int i = 0; i < 6 && !Control<QTreeWidget>("Tree")->hasFocus(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    passed << QApplication::focusWidget()->accessibleName() + QApplication::focusWidget()->objectName();
  }
  EXPECT_TRUE(Control<QTreeWidget>("Tree")->hasFocus()) << passed.join(", ").toStdString();
  EXPECT_TRUE(passed.join(",").contains("Treffer")) << passed.join(", ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Themes, SearchThemeTest, ::testing::Values(0, 1, 2, 3));

}  // namespace
