// "Etiketten drucken…" by keyboard in every look: each Tab stop shows its focus, every text a
// user can act on reads at 4.5:1 or more, and no two controls share an access key.
#include "AppTheme.h"
#include "Contrast.h"
#include "LabelDialog.h"
#include "UiFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QSet>
#include <QTest>

namespace {

// Measures the label dialog from outside, through focus moves, grabbed pixels and captions, once
// for each of the theme numbers 0 to 3. SetUp opens the main window and then sets the theme; after
// that each test gets its own dialog from Shown and holds it until the test ends.
class LabelDialogAccessTest : public UiTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Open();
    ApplyTheme(GetParam());
    // A fatal failure in SetUp skips the test body, so nothing is measured in the wrong theme.
    ASSERT_EQ(CurrentTheme(), GetParam());
  }
  // The dialog for the panel with two ports marked, shown and active.
  std::unique_ptr<TLabelDialog> Shown() {
    auto dialog = std::make_unique<TLabelDialog>(nullptr, *Node("PP-A1-01"), std::vector<int>{1, 2}, Dialogs);
    dialog->show();
    // QApplication::focusWidget() answers for the active window only; without this it could be
    // null and the Tab keys would have no receiver.
    QApplication::setActiveWindow(dialog.get());
    QApplication::processEvents();
    return dialog;
  }
};

TEST_P(LabelDialogAccessTest, EveryTabStopShowsItsFocus) {
  const auto dialog = Shown();
  QWidget* first = QApplication::focusWidget();
  ASSERT_NE(first, nullptr);
  QImage before = dialog->grab().toImage();
  QWidget* previous = first;
  int stops = 0;
  // The starting widget is not counted: with nine stops the ninth Tab returns to it while stops is
  // 8. The bound ends the walk if the focus never comes back.
  for (; stops < 40; ++stops) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QApplication::processEvents();
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    if (focus == first) break;
    const QImage after = dialog->grab().toImage();
    const QRect was(previous->mapTo(dialog.get(), QPoint()), previous->size());
    const QRect now(focus->mapTo(dialog.get(), QPoint()), focus->size());
    // Three extra pixels on each side take in a frame drawn outside the widget. The previous
    // widget's area is cut out, so its vanishing focus mark cannot count for the new one.
    EXPECT_GE(StronglyChangedPixels(before, after, QRegion(now.adjusted(-3, -3, 3, 3)) - QRegion(was)), 12)
        << "stop " << stops << ": " << focus->metaObject()->className() << " " << focus->objectName().toStdString();
    before = after;
    previous = focus;
  }
  EXPECT_LT(stops, 40) << "Tab does not come back around";
  EXPECT_GE(stops, 8);  // kinds, ports, checks, sheet, start and the five buttons
}

TEST_P(LabelDialogAccessTest, TextsReadAtFourAndAHalfToOne) {
  const auto dialog = Shown();
  int measured = 0;
  for (QWidget* w : dialog->findChildren<QWidget*>()) {
    const bool text = qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w);
    if (!text || !w->isVisible() || !w->isEnabled()) continue;  // disabled controls are exempt
    const QString caption =
        qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text() : qobject_cast<QAbstractButton*>(w)->text();
    if (caption.isEmpty()) continue;
    EXPECT_GE(MeasuredContrast(w->grab().toImage(), w->rect()), 4.5) << caption.toStdString();
    ++measured;
  }
  EXPECT_GE(measured, 10);
}

TEST_P(LabelDialogAccessTest, AccessKeysAreUnique) {
  const auto dialog = Shown();
  QSet<QChar> keys;
  QStringList texts;
  for (QWidget* w : dialog->findChildren<QWidget*>()) {
    QString text;
    if (auto* b = qobject_cast<QAbstractButton*>(w)) text = b->text();
    // A label without a buddy has no access key, so its text is left empty and skipped below.
    if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy()) text = l->text();
    const qsizetype at = text.indexOf(u'&');
    // "&Drucken" would give at = 0 and the key "d"; a text without "&" gives -1, and a trailing
    // "&" has no letter to read.
    if (at < 0 || at + 1 >= text.size()) continue;
    const QChar key = text[at + 1].toLower();
    EXPECT_FALSE(keys.contains(key)) << "&" << QString(key).toStdString() << " twice, in " << text.toStdString()
                                     << " and one of " << texts.join(", ").toStdString();
    keys.insert(key);
    texts << text;
  }
  EXPECT_GE(keys.size(), 15);
}

INSTANTIATE_TEST_SUITE_P(Themes, LabelDialogAccessTest, ::testing::Values(0, 1, 2, 3));

}  // namespace
