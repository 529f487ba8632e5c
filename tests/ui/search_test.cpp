// The search above the tree, driven by keys as a user types: Ctrl+F, the hits while typing, Enter
// to the port row, F3 and Shift+F3, Escape back, and a list that follows the documentation's edits.
#include "UiFixture.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

namespace {

class SearchTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Open();
  }
  QLineEdit* Field() const { return Control<QLineEdit>("SearchField"); }
  QListWidget* Hits() const { return Control<QListWidget>("SearchHits"); }
  QString Summary() const { return Control<QLabel>("SearchSummary")->text(); }
  QStringList HitTexts() const {
    QStringList texts;
    for (int i = 0; i < Hits()->count(); ++i) texts << Hits()->item(i)->text();
    return texts;
  }
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : Window.get();
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
  }
  void Type(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
  int CurrentPortRow() const { return Control<QTableWidget>("PortGrid")->currentRow(); }
};

const QString PortPath = QStringLiteral("Hauptsitz › Hauptgebäude › Erdgeschoss › Serverraum › Rack A1 › PP-A1-01");

TEST_F(SearchTest, CtrlFTypingEnterF3AndEscapeAsAUserWould) {
  auto* tree = Control<QTreeWidget>("Tree");
  tree->setFocus();
  Key(Qt::Key_F, Qt::ControlModifier);
  ASSERT_TRUE(Field()->hasFocus());
  EXPECT_FALSE(Hits()->isVisible());  // nothing to search for yet

  Type("E.10");
  EXPECT_TRUE(Hits()->isVisible());
  EXPECT_EQ(HitTexts(),
            QStringList({PortPath + " · Port 1 — Bezeichnung: E.10-1", PortPath + " · Port 2 — Bezeichnung: E.10-2"}));
  EXPECT_EQ(Summary(), "2 Treffer");

  Key(Qt::Key_Return);
  EXPECT_EQ(Window->Current(), Node("PP-A1-01"));
  EXPECT_EQ(CurrentPortRow(), 0);
  EXPECT_TRUE(Field()->hasFocus());  // F3 goes on from here
  Key(Qt::Key_F3);
  EXPECT_EQ(CurrentPortRow(), 1);
  Key(Qt::Key_F3);
  EXPECT_EQ(CurrentPortRow(), 0);  // round again
  Key(Qt::Key_F3, Qt::ShiftModifier);
  EXPECT_EQ(CurrentPortRow(), 1);

  Key(Qt::Key_Escape);
  EXPECT_TRUE(tree->hasFocus());
}

TEST_F(SearchTest, SeveralWordsNarrowTheHitsAndTheFiltersApply) {
  Key(Qt::Key_F, Qt::ControlModifier);
  // Every word in one port: "Büro E.010 Dose 2" to "Büro E.017 Dose 2", and "Büro E.012 Dose 1",
  // whose "2" is in "E.012".
  Type("Dose 2 e.01");
  EXPECT_EQ(HitTexts().size(), 9) << HitTexts().join('\n').toStdString();
  EXPECT_EQ(HitTexts().front(), PortPath + " · Port 2 — Ziel / Dose: Büro E.010 Dose 2");
  Field()->clear();
  Type("Hauptsitz");
  EXPECT_EQ(HitTexts(), QStringList({"Hauptsitz — Name: Hauptsitz"}));
  QTest::mouseClick(Control<QWidget>("SearchPanel")->findChildren<QCheckBox*>().front(), Qt::LeftButton);
  EXPECT_EQ(Summary(), "Keine Treffer.");  // "nur Ports": the site itself is no port
}

TEST_F(SearchTest, TheListFollowsEditsAndAClickGoesToTheElement) {
  Key(Qt::Key_F, Qt::ControlModifier);
  Type("KM-01");
  ASSERT_EQ(Hits()->count(), 1);
  QTest::mouseClick(Hits()->viewport(), Qt::LeftButton, Qt::NoModifier,
                    Hits()->visualItemRect(Hits()->item(0)).center());
  EXPECT_EQ(Window->Current(), Node("KM-01"));

  Dialogs.ExpectConfirm(true, "wirklich löschen?");
  Window->DeleteElement();
  QApplication::processEvents();  // the list is made again after the change
  EXPECT_EQ(Summary(), "Keine Treffer.");
  Key(Qt::Key_Z, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_EQ(Hits()->count(), 1);

  // A changed text is found under its new value.
  Key(Qt::Key_F, Qt::ControlModifier);  // the click left the focus in the list
  Type("Serverschrank");
  EXPECT_EQ(Summary(), "Keine Treffer.");
  Window->SelectNode(Node("Rack A1"));
  auto* name = EditorControl<QLineEdit>("Name");
  name->setFocus();
  name->selectAll();
  QTest::keyClicks(name, "Serverschrank 1");
  QApplication::processEvents();
  EXPECT_EQ(
      HitTexts(),
      QStringList({"Hauptsitz › Hauptgebäude › Erdgeschoss › Serverraum › Serverschrank 1 — Name: Serverschrank 1"}));
}

TEST_F(SearchTest, ATypeHitOpensTheTypeEditorOnThatType) {
  auto type = std::make_unique<TDeviceType>();
  type->Name = QStringLiteral("Kupfer 48 Spezial");
  type->Manufacturer = QStringLiteral("Beispielwerk");
  TypeLibrary().Add(std::move(type));
  Key(Qt::Key_F, Qt::ControlModifier);
  Type("beispielwerk");
  ASSERT_EQ(Hits()->count(), 1);
  EXPECT_TRUE(HitTexts().front().startsWith("Gerätetypen › ")) << HitTexts().front().toStdString();
  QString shown;
  Dialogs.ExpectModal([&](QDialog& editor) {
    auto* list = editor.findChild<QListWidget*>();
    ASSERT_NE(list, nullptr);
    shown = list->currentItem() ? list->currentItem()->text() : QString();
    editor.reject();
  });
  Key(Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_TRUE(shown.contains("Kupfer 48 Spezial")) << shown.toStdString();
}

}  // namespace
