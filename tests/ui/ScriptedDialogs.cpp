/*
 * Stands in for the user when tested code opens a dialog. A test first queues the calls it expects
 * together with their answers. Each dialog method then passes what it would have shown to Take,
 * which records it, removes the front expectation and compares the two, and the method turns the
 * result into its return value. The order of the queue is therefore the order in which dialogs
 * must come. A call that does not fit fails the test but still returns, mostly as if the user had
 * cancelled, so nothing waits for input.
 */
#include "ScriptedDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QPrinter>

#include <gtest/gtest.h>

#include <utility>

const char* DialogKindName(TDialogKind kind) {
  switch (kind) {
    case TDialogKind::Confirm: return "Confirm";
    case TDialogKind::AskYesNoCancel: return "AskYesNoCancel";
    case TDialogKind::ShowMessage: return "ShowMessage";
    case TDialogKind::InputQuery: return "InputQuery";
    case TDialogKind::OpenFileName: return "OpenFileName";
    case TDialogKind::SaveFileName: return "SaveFileName";
    case TDialogKind::PickFolder: return "PickFolder";
    case TDialogKind::ShowModal: return "ShowModal";
    case TDialogKind::PrintDialog: return "PrintDialog";
    case TDialogKind::OpenWithDesktop: return "OpenWithDesktop";
    case TDialogKind::SetClipboardText: return "SetClipboardText";
  }
  // Reached only by a value outside the enumerators. Without a default label the compiler can warn
  // when a new kind has no name here.
  return "?";
}

// Expectations left over are reported here at the latest, so the object has to end while its test
// is still running.
TScriptedDialogs::~TScriptedDialogs() { VerifyAllUsed(); }

void TScriptedDialogs::ExpectConfirm(bool yes, const QString& textPart) {
  FQueue.push_back({TDialogKind::Confirm, textPart, yes ? TAnswer::Yes : TAnswer::No, {}});
}
void TScriptedDialogs::ExpectAsk(TAnswer answer, const QString& textPart) {
  FQueue.push_back({TDialogKind::AskYesNoCancel, textPart, answer, {}});
}
void TScriptedDialogs::ExpectMessage(const QString& textPart, std::function<void()> whileShown) {
  FQueue.push_back({TDialogKind::ShowMessage, textPart, TAnswer::Yes, {}});
  // Set by name because Result, Values and Step lie between the answer and this member.
  FQueue.back().WhileShown = std::move(whileShown);
}
void TScriptedDialogs::ExpectFolder(const QString& chosen) {
  FQueue.push_back({TDialogKind::PickFolder, {}, TAnswer::Yes, chosen});
}
void TScriptedDialogs::ExpectOpenFile(const QString& chosen, const QString& titlePart) {
  FQueue.push_back({TDialogKind::OpenFileName, titlePart, TAnswer::Yes, chosen});
}
// Queues the same kind as ExpectOpenFile but fills Values instead of Result. OpenFileNames reads
// Values and OpenFileName reads Result, so the expectation has to match the method the code calls.
void TScriptedDialogs::ExpectOpenFiles(const QStringList& chosen, const QString& titlePart) {
  FQueue.push_back({TDialogKind::OpenFileName, titlePart, TAnswer::Yes, {}, chosen});
}
void TScriptedDialogs::ExpectSaveFile(const QString& chosen, const QString& titlePart) {
  FQueue.push_back({TDialogKind::SaveFileName, titlePart, TAnswer::Yes, chosen});
}
void TScriptedDialogs::ExpectOpenWithDesktop(const QString& textPart) {
  FQueue.push_back({TDialogKind::OpenWithDesktop, textPart, TAnswer::Yes, {}});
}
void TScriptedDialogs::ExpectClipboard(const QString& textPart) {
  FQueue.push_back({TDialogKind::SetClipboardText, textPart, TAnswer::Yes, {}});
}

void TScriptedDialogs::ExpectInput(const QStringList& answers, const QString& textPart) {
  FQueue.push_back({TDialogKind::InputQuery, textPart, TAnswer::Yes, {}, answers});
}
void TScriptedDialogs::ExpectInputCancel(const QString& textPart) {
  FQueue.push_back({TDialogKind::InputQuery, textPart, TAnswer::Cancel, {}, {}});
}

void TScriptedDialogs::ExpectModal(TModalStep step, const QString& titlePart) {
  FQueue.push_back({TDialogKind::ShowModal, titlePart, TAnswer::Yes, {}, {}, std::move(step)});
}
void TScriptedDialogs::ExpectPrint(const QString& pdfFile) {
  FQueue.push_back({TDialogKind::PrintDialog, {}, TAnswer::Yes, pdfFile});
}
void TScriptedDialogs::ExpectPrintCancel() { FQueue.push_back({TDialogKind::PrintDialog, {}, TAnswer::Cancel, {}}); }

void TScriptedDialogs::VerifyAllUsed() {
  for (const TExpected& e : FQueue)
    ADD_FAILURE() << "expected dialog never came: " << DialogKindName(e.Kind) << " \"" << e.TextPart.toStdString()
                  << "\"";
  // Emptied so that a later call, such as the destructor's, does not report the same expectations
  // again.
  FQueue.clear();
}

QStringList TScriptedDialogs::Shown() const {
  QStringList texts;
  for (const TDialogCall& c : FCalls) texts << c.Text;
  return texts;
}

const TScriptedDialogs::TExpected* TScriptedDialogs::Take(const TDialogCall& call) {
  // Recorded before any check, so Calls() and Shown() include unexpected dialogs too.
  FCalls.push_back(call);
  if (FQueue.empty()) {
    ADD_FAILURE() << "unexpected dialog " << DialogKindName(call.Kind) << ": \"" << call.Text.toStdString() << "\"";
    return nullptr;
  }
  // Copied out because pop_front destroys the element. The returned pointer refers to this one
  // member and holds only until the next Take.
  FTaken = FQueue.front();
  FQueue.pop_front();
  // An expectation of the wrong kind is used up all the same. With Confirm and ShowMessage queued,
  // a ShowMessage call takes the Confirm and fails, and the queued ShowMessage is left for the
  // next call.
  if (FTaken.Kind != call.Kind) {
    ADD_FAILURE() << "expected dialog " << DialogKindName(FTaken.Kind) << ", got " << DialogKindName(call.Kind)
                  << ": \"" << call.Text.toStdString() << "\"";
    return nullptr;
  }
  // A wrong text fails the test without ending it, and the queued answer is still given. An empty
  // TextPart is contained in every text.
  EXPECT_TRUE(call.Text.contains(FTaken.TextPart))
      << DialogKindName(call.Kind) << " showed \"" << call.Text.toStdString() << "\", expected it to contain \""
      << FTaken.TextPart.toStdString() << "\"";
  return &FTaken;
}

bool TScriptedDialogs::Confirm(const QString& text) {
  const TExpected* e = Take({TDialogKind::Confirm, text});
  return e && e->Answer == TAnswer::Yes;
}

TAnswer TScriptedDialogs::AskYesNoCancel(const QString& text, TAnswer defaultButton) {
  const TExpected* e = Take({TDialogKind::AskYesNoCancel, text, defaultButton});
  return e ? e->Answer : TAnswer::Cancel;
}

void TScriptedDialogs::ShowMessage(const QString& text) {
  const TExpected* e = Take({TDialogKind::ShowMessage, text});
  // A copy: what it runs may show further dialogs, which replace the taken expectation.
  if (const std::function<void()> whileShown = e ? e->WhileShown : nullptr) whileShown();
}

bool TScriptedDialogs::InputQuery(const QString& caption, const QStringList& prompts, QStringList& values) {
  // Caption "Port" with prompts "Name" and "Notiz" is recorded as "Port: Name, Notiz", so the
  // expected part may come from either. The values are recorded before the answers replace them; a
  // cancel leaves them as they were.
  const TExpected* e = Take({TDialogKind::InputQuery, caption + ": " + prompts.join(", "), TAnswer::No, values});
  if (!e || e->Answer != TAnswer::Yes) return false;
  values = e->Values;
  return true;
}

QString TScriptedDialogs::OpenFileName(const QString& title, const QString&, const QString&) {
  const TExpected* e = Take({TDialogKind::OpenFileName, title});
  return e ? e->Result : QString();
}

QStringList TScriptedDialogs::OpenFileNames(const QString& title, const QString&, const QString&) {
  const TExpected* e = Take({TDialogKind::OpenFileName, title});
  return e ? e->Values : QStringList();
}

QString TScriptedDialogs::SaveFileName(const QString& title, const QString&, const QString& suggestedPath) {
  // The No only fills the place before Values, where the proposed path is recorded.
  const TExpected* e = Take({TDialogKind::SaveFileName, title, TAnswer::No, {suggestedPath}});
  return e ? e->Result : QString();
}

QString TScriptedDialogs::PickFolder(const QString& title, const QString&) {
  const TExpected* e = Take({TDialogKind::PickFolder, title});
  return e ? e->Result : QString();
}

int TScriptedDialogs::ShowModal(QDialog& window) {
  const TExpected* e = Take({TDialogKind::ShowModal, window.windowTitle()});
  // An unexpected window is never shown, so its code sees a cancel.
  if (!e) return QDialog::Rejected;
  // A copy: the step may open further dialogs, which replace the taken expectation.
  const TModalStep step = e->Step;
  // As exec() does: a fresh result, and the window is the active modal one while it is shown.
  const bool wasModal = window.testAttribute(Qt::WA_ShowModal);
  window.setResult(QDialog::Rejected);
  // Set before show(), since Qt applies a change of modality only when the window is next shown.
  window.setAttribute(Qt::WA_ShowModal, true);
  window.show();
  // Delivers the pending show and paint events, so the step meets a window already laid out.
  QApplication::processEvents();
  if (step) step(window);
  // A step that forgot to close the window fails the test, and hiding it keeps it from covering
  // later ones.
  if (window.isVisible()) {
    ADD_FAILURE() << "modal window \"" << window.windowTitle().toStdString() << "\" still open after its step";
    window.hide();
  }
  window.setAttribute(Qt::WA_ShowModal, wasModal);
  return window.result();
}

bool TScriptedDialogs::PrintDialog(QPrinter& printer) {
  const TExpected* e = Take({TDialogKind::PrintDialog, printer.docName()});
  if (!e || e->Answer != TAnswer::Yes) return false;
  printer.setOutputFormat(QPrinter::PdfFormat);
  // The path queued by ExpectPrint; the output goes to this file, so no real printer is involved.
  printer.setOutputFileName(e->Result);
  return true;
}

void TScriptedDialogs::OpenWithDesktop(const QString& pathOrUrl) { Take({TDialogKind::OpenWithDesktop, pathOrUrl}); }

void TScriptedDialogs::SetClipboardText(const QString& text) {
  // Stored before the check, so ClipboardText() returns the new text even when the call was not
  // expected.
  FClipboard = text;
  Take({TDialogKind::SetClipboardText, text});
}
