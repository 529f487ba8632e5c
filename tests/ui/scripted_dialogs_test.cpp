// The test double itself: a dialog nobody expected, the wrong kind, or an answer left unused
// must fail the test that runs it.
#include "ScriptedDialogs.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

TEST(ScriptedDialogs, AnswersInOrderAndRecordsTexts) {
  TScriptedDialogs dialogs;
  dialogs.ExpectConfirm(true, "löschen");
  dialogs.ExpectAsk(TAnswer::Cancel);
  dialogs.ExpectFolder("/x");
  EXPECT_TRUE(dialogs.Confirm("Wirklich löschen?"));
  EXPECT_EQ(dialogs.AskYesNoCancel("Speichern?", TAnswer::Yes), TAnswer::Cancel);
  EXPECT_EQ(dialogs.PickFolder("Ordner", "/"), "/x");
  EXPECT_EQ(dialogs.Shown(), QStringList({"Wirklich löschen?", "Speichern?", "Ordner"}));
  EXPECT_EQ(dialogs.Calls()[1].DefaultButton, TAnswer::Yes);
}

TEST(ScriptedDialogs, FailsOnWhatWasNotScripted) {
  TScriptedDialogs dialogs;
  EXPECT_NONFATAL_FAILURE(dialogs.ShowMessage("Hallo"), "unexpected dialog ShowMessage");
  dialogs.ExpectMessage();
  EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(dialogs.Confirm("Frage")), "expected dialog ShowMessage, got Confirm");
  dialogs.ExpectMessage("Fehler");
  EXPECT_NONFATAL_FAILURE(dialogs.ShowMessage("Alles gut"), "expected it to contain");
  dialogs.ExpectConfirm(true);
  EXPECT_NONFATAL_FAILURE(dialogs.VerifyAllUsed(), "expected dialog never came: Confirm");
}
