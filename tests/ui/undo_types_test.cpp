// The device-type editor changes devices outside the history: closing it drops the steps of the
// sites whose devices it changed, and only those.
#include "TypesFixture.h"

namespace {

TEST_F(TypesEditorTest, ClosingTheEditorDropsTheStepsOfTheSitesItChanged) {
  Open();
  TDeviceType* t = AddLibraryType(QStringLiteral("Kupfer 24"));
  AddTypedPanel(Node("Rack A1"), t, QStringLiteral("PP-T"));
  SettleAndSave();
  Window->SelectNode(Node("PP-A1-01"));
  auto* name = EditorControl<QLineEdit>("Name");
  name->setFocus();
  QTest::keyClick(name, Qt::Key_End);
  QTest::keyClicks(name, "-B");  // a step of the site whose device the editor changes
  Window->AddElement(ntSite);    // a step of a site it does not touch
  ASSERT_EQ(Window->History().UndoText(), QStringLiteral("Standort Neuer Standort hinzufügen"));

  RunEditor([&](QDialog& w) {
    Dialogs.ExpectConfirm(true, QStringLiteral("Gerätetyp \"Kupfer 24\" löschen?"));
    Click(w, QStringLiteral("Löschen"));
    Click(w, QStringLiteral("Schließen"));
  });

  Window->UndoStep();  // the new site goes
  EXPECT_EQ(Window->Workspace().Root()->Children().size(), 1u);
  EXPECT_FALSE(Window->History().CanUndo()) << Window->History().UndoText().toStdString();
  EXPECT_EQ(Node("PP-A1-01-B")->Name, QStringLiteral("PP-A1-01-B"));  // kept: its step is gone
  EXPECT_TRUE(Site()->Modified);
}

}  // namespace
