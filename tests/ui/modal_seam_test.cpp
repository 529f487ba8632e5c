// A window of the program shown modally through the dialogs: the scripted step drives it with
// keys and clicks as a user would, and the caller sees what the window closed with.
#include "UiFixture.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <functional>

namespace {
// A small window of the kind the program shows: one name field with OK and Abbrechen.
// Returns the name typed, or nothing when the window was cancelled.
QString AskName(TDialogs& dialogs) {
  QDialog window;
  window.setWindowTitle(QStringLiteral("Neuer Raum"));
  auto* layout = new QVBoxLayout(&window);
  auto* edit = new QLineEdit(&window);
  edit->setObjectName("name");
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &window);
  layout->addWidget(edit);
  layout->addWidget(buttons);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &window, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &window, &QDialog::reject);
  if (dialogs.ShowModal(window) != QDialog::Accepted) return {};
  return edit->text();
}

QPushButton* Button(QDialog& window, QDialogButtonBox::StandardButton which) {
  auto* buttons = window.findChild<QDialogButtonBox*>();
  return buttons ? buttons->button(which) : nullptr;
}
}  // namespace

struct ModalCase {
  const char* Name;
  std::function<void(QDialog&)> Close;  // after "Serverraum" was typed
  QString Result;
};

class ModalSeamTest : public UiTest, public ::testing::WithParamInterface<ModalCase> {};

TEST_P(ModalSeamTest, StepTypesAndClosesTheWindow) {
  const ModalCase& c = GetParam();
  bool wasModal = false;
  Dialogs.ExpectModal(
      [&](QDialog& window) {
        ASSERT_TRUE(window.isVisible());
        wasModal = QApplication::activeModalWidget() == &window;
        auto* edit = window.findChild<QLineEdit*>("name");
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("Serverraum"));
        c.Close(window);
      },
      QStringLiteral("Raum"));
  EXPECT_EQ(AskName(Dialogs), c.Result);
  EXPECT_TRUE(wasModal);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Closing, ModalSeamTest,
    ::testing::Values(
        ModalCase{"ClickOk", [](QDialog& w) { QTest::mouseClick(Button(w, QDialogButtonBox::Ok), Qt::LeftButton); },
                  QStringLiteral("Serverraum")},
        ModalCase{"ClickCancel",
                  [](QDialog& w) { QTest::mouseClick(Button(w, QDialogButtonBox::Cancel), Qt::LeftButton); },
                  QString()},
        ModalCase{"Enter", [](QDialog& w) { QTest::keyClick(w.focusWidget(), Qt::Key_Return); },
                  QStringLiteral("Serverraum")},
        ModalCase{"Escape", [](QDialog& w) { QTest::keyClick(w.focusWidget(), Qt::Key_Escape); }, QString()},
        ModalCase{"CloseButton", [](QDialog& w) { w.close(); }, QString()}),
    CaseName());

TEST_F(UiTest, ModalWindowOpenedFromAStepIsScriptedToo) {
  Dialogs.ExpectModal([&](QDialog& outer) {
    EXPECT_EQ(AskName(Dialogs), QStringLiteral("Lager"));
    outer.accept();
  });
  Dialogs.ExpectModal([](QDialog& inner) {
    inner.findChild<QLineEdit*>("name")->setText(QStringLiteral("Lager"));
    inner.accept();
  });
  QDialog outer;
  outer.setWindowTitle(QStringLiteral("Typen"));
  EXPECT_EQ(Dialogs.ShowModal(outer), QDialog::Accepted);
  EXPECT_EQ(Dialogs.Shown(), QStringList({"Typen", "Neuer Raum"}));
}
