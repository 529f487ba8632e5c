// The test double itself: a dialog or window nobody expected, the wrong kind, or an answer left
// unused must fail the test that runs it.
#include "ScriptedDialogs.h"

#include <QDialog>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

// Queues answers on a TScriptedDialogs, calls its dialog methods directly and checks what they
// return and record. Steps are used up in the order they were queued. A call that does not fit its
// step is reported as a test failure, so those calls are wrapped in EXPECT_NONFATAL_FAILURE, which
// passes only when exactly one failure with the given text occurs.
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
  // The inner EXPECT_FALSE counts too: a Confirm that returned true would add a second failure,
  // and the wrapper accepts just one.
  EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(dialogs.Confirm("Frage")), "expected dialog ShowMessage, got Confirm");
  // The mismatched Confirm must have used up the earlier step. Were that step still queued, the
  // next ShowMessage would meet an expectation without a text and pass.
  dialogs.ExpectMessage("Fehler");
  EXPECT_NONFATAL_FAILURE(dialogs.ShowMessage("Alles gut"), "expected it to contain");
  dialogs.ExpectConfirm(true);
  EXPECT_NONFATAL_FAILURE(dialogs.VerifyAllUsed(), "expected dialog never came: Confirm");
}

TEST(ScriptedDialogs, FailsOnAModalWindowNoStepExpects) {
  TScriptedDialogs dialogs;
  QDialog window;
  window.setWindowTitle(QStringLiteral("Druckvorschau"));
  EXPECT_NONFATAL_FAILURE(EXPECT_EQ(dialogs.ShowModal(window), QDialog::Rejected),
                          "unexpected dialog ShowModal: \"Druckvorschau\"");
  EXPECT_FALSE(window.isVisible());
  dialogs.ExpectModal([](QDialog& w) { w.accept(); }, QStringLiteral("Gerätetypen"));
  EXPECT_NONFATAL_FAILURE(dialogs.ShowModal(window), "expected it to contain \"Gerätetypen\"");
  // This step neither accepts nor rejects the window, yet ShowModal has to return, hide it and
  // give Rejected instead of waiting forever.
  dialogs.ExpectModal([](QDialog&) {});
  EXPECT_NONFATAL_FAILURE(EXPECT_EQ(dialogs.ShowModal(window), QDialog::Rejected),
                          "modal window \"Druckvorschau\" still open after its step");
  EXPECT_FALSE(window.isVisible());
}

TEST(ScriptedDialogs, PrintersNoneCancelledAndPrintedToPdf) {
  TScriptedDialogs dialogs;
  EXPECT_TRUE(dialogs.PrinterNames().isEmpty());
  dialogs.SetPrinterNames({"Büro"});
  EXPECT_EQ(dialogs.PrinterNames(), QStringList{"Büro"});

  QTemporaryDir folder;
  const QString pdf = folder.filePath("seite.pdf");
  QPrinter printer;
  printer.setDocName(QStringLiteral("Hauptsitz"));
  dialogs.ExpectPrintCancel();
  EXPECT_FALSE(dialogs.PrintDialog(printer));
  dialogs.ExpectPrint(pdf);
  ASSERT_TRUE(dialogs.PrintDialog(printer));
  {
    // The block ends the painter's life, which finishes the PDF before it is read back.
    QPainter painter(&printer);
    painter.drawText(100, 100, QStringLiteral("Hauptsitz"));
  }
  QFile file(pdf);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.read(5) == "%PDF-");
  EXPECT_EQ(dialogs.Shown(), QStringList({"Hauptsitz", "Hauptsitz"}));
  EXPECT_NONFATAL_FAILURE(dialogs.PrintDialog(printer), "unexpected dialog PrintDialog");
}
