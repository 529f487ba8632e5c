// Qt's own texts in German: the translation is loaded at start, the standard buttons of the
// program's questions read exactly "&Ja", "&Nein", "Abbre&chen" and "OK" (answered with Alt+J, Alt+N,
// Alt+C), and every box is titled "Rackora" and shows its message as written.
#include "CaseName.h"
#include "uDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

namespace {
QStringList ButtonTexts(const QWidget& window) {
  QStringList texts;
  for (const QAbstractButton* b : window.findChildren<QAbstractButton*>())
    if (b->isVisible() && !b->text().isEmpty()) texts << b->text();
  texts.sort();
  return texts;
}

QStringList LabelTexts(const QWidget& window) {
  QStringList texts;
  for (const QLabel* l : window.findChildren<QLabel*>())
    if (l->isVisible()) texts << l->text();
  return texts;
}

// Runs `look` on the modal window that `open` shows, then closes it with the button reading
// `closeWith` (or rejects it, so a failed look never leaves the test waiting); with no `closeWith`
// the look sees to the closing.
void LookAtModal(const std::function<void()>& open, const std::function<void(QWidget&)>& look,
                 const QString& closeWith) {
  bool looked = false;
  QTimer::singleShot(0, qApp, [&] {
    QWidget* window = QApplication::activeModalWidget();
    if (!window) return;
    looked = true;
    look(*window);
    if (closeWith.isEmpty()) return;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
      if (b->isVisible() && b->text() == closeWith) {
        b->click();
        return;
      }
    ADD_FAILURE() << "no button \"" << closeWith.toStdString() << "\"";
    if (auto* dialog = qobject_cast<QDialog*>(window)) dialog->reject();
  });
  open();
  EXPECT_TRUE(looked) << "no modal window was shown";
}
}  // namespace

struct BoxCase {
  const char* Name;
  std::function<void(TQtDialogs&)> Open;
  QString Title;
  QStringList Buttons;  // sorted
};
void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.Name; }

class QtDialogsGermanTest : public ::testing::TestWithParam<BoxCase> {};

TEST_P(QtDialogsGermanTest, TitleAndButtonTexts) {
  const BoxCase& c = GetParam();
  TQtDialogs dialogs;
  QString title;
  QStringList buttons;
  LookAtModal([&] { c.Open(dialogs); },
              [&](QWidget& window) {
                title = window.windowTitle();
                buttons = ButtonTexts(window);
              },
              c.Buttons.back());
  EXPECT_EQ(title.toStdString(), c.Title.toStdString());
  EXPECT_EQ(buttons.join('|').toStdString(), c.Buttons.join('|').toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, QtDialogsGermanTest,
    ::testing::Values(BoxCase{"Confirm",
                              [](TQtDialogs& d) { EXPECT_FALSE(d.Confirm("Wirklich löschen?")); },
                              "Rackora",
                              {"&Ja", "&Nein"}},
                      BoxCase{"AskYesNoCancel",
                              [](TQtDialogs& d) {
                                EXPECT_EQ(d.AskYesNoCancel("Speichern?", TAnswer::Yes), TAnswer::Cancel);
                              },
                              "Rackora",
                              {"&Ja", "&Nein", "Abbre&chen"}},
                      BoxCase{"ShowMessage", [](TQtDialogs& d) { d.ShowMessage("Gespeichert."); }, "Rackora", {"OK"}},
                      BoxCase{"InputQuery",
                              [](TQtDialogs& d) {
                                QStringList values{"1"};
                                EXPECT_TRUE(d.InputQuery("Neue Etage", {"Nummer"}, values));
                              },
                              "Neue Etage",
                              {"Abbre&chen", "OK"}}),
    CaseName());

TEST(QtGerman, MessagesShowMarkupAsWritten) {
  // A folder name from the settings file, quoted in a message.
  const QString text = QStringLiteral(R"(Der Ordner "<b>x</b><img src="/dev/null">" fehlt.)");
  TQtDialogs dialogs;
  const std::pair<std::function<void()>, QString> boxes[] = {
      {[&] { dialogs.ShowMessage(text); }, "OK"},
      {[&] { dialogs.Confirm(text); }, "&Nein"},
      {[&] { dialogs.AskYesNoCancel(text, TAnswer::Yes); }, "Abbre&chen"}};
  for (const auto& [open, closeWith] : boxes) {
    SCOPED_TRACE(closeWith.toStdString());
    LookAtModal(
        open,
        [&](QWidget& window) {
          auto* box = qobject_cast<QMessageBox*>(&window);
          ASSERT_NE(box, nullptr);
          EXPECT_EQ(box->textFormat(), Qt::PlainText);
          EXPECT_TRUE(LabelTexts(window).contains(text));
        },
        closeWith);
  }
}

// The access keys answer the real box; the default button is the other one, so Return would not do.
TEST(QtGerman, AccessKeysAnswerTheQuestions) {
  struct KeyCase {
    Qt::Key Key;
    TAnswer Answer;
  };
  const KeyCase cases[] = {{Qt::Key_J, TAnswer::Yes}, {Qt::Key_N, TAnswer::No}, {Qt::Key_C, TAnswer::Cancel}};
  TQtDialogs dialogs;
  // Shortcuts reach only the active window; the offscreen platform activates it asynchronously.
  // The access key presses its button at once and releases it, answering, a moment later.
  const auto press = [](Qt::Key key) {
    return [key](QWidget& window) {
      window.activateWindow();
      QApplication::processEvents();
      QTest::keyClick(&window, key, Qt::AltModifier);
      QStringList down;
      for (const QAbstractButton* b : window.findChildren<QAbstractButton*>())
        if (b->isDown()) down << b->text();
      if (down.isEmpty()) static_cast<QDialog&>(window).reject();
      EXPECT_EQ(down.size(), 1) << down.join('|').toStdString();
    };
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(QKeySequence(c.Key).toString().toStdString());
    const TAnswer defaultButton = c.Answer == TAnswer::No ? TAnswer::Yes : TAnswer::No;
    LookAtModal([&] { EXPECT_EQ(dialogs.AskYesNoCancel("Speichern?", defaultButton), c.Answer); }, press(c.Key), {});
    if (c.Answer == TAnswer::Cancel) continue;
    LookAtModal([&] { EXPECT_EQ(dialogs.Confirm("Wirklich löschen?"), c.Answer == TAnswer::Yes); }, press(c.Key), {});
  }
}

TEST(QtGerman, TranslationAndLocaleLoadedAtStart) {
  EXPECT_EQ(QLocale().language(), QLocale::German);
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
  // A button box whose texts nobody set.
  QDialogButtonBox box(QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel);
  EXPECT_EQ(box.button(QDialogButtonBox::Yes)->text(), QStringLiteral("&Ja"));
  EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
  // The context menu of every edit field.
  QLineEdit edit;
  const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
  QStringList actions;
  for (const QAction* a : menu->actions())
    if (!a->isSeparator()) actions << a->text();
  EXPECT_TRUE(actions.join('|').contains(QStringLiteral("Alles auswählen"))) << actions.join('|').toStdString();
  EXPECT_FALSE(actions.join('|').contains(QStringLiteral("Select All"))) << actions.join('|').toStdString();
}

TEST(QtGerman, FolderPickerIsQtsOwnInGerman) {
  QTemporaryDir start;
  TQtDialogs dialogs;
  QString title;
  QStringList labels, buttons;
  LookAtModal([&] { EXPECT_TRUE(dialogs.PickFolder("Datenordner wählen", start.path()).isEmpty()); },
              [&](QWidget& window) {
                title = window.windowTitle();
                labels = LabelTexts(window);
                buttons = ButtonTexts(window);
              },
              "Abbrechen");
  EXPECT_EQ(title.toStdString(), "Datenordner wählen");
  EXPECT_TRUE(labels.contains("Suchen in:")) << labels.join('|').toStdString();
  EXPECT_TRUE(buttons.contains("&Auswählen")) << buttons.join('|').toStdString();
}
