#pragma once
// A TDialogs that answers from a queue of expected calls, records every text it was shown and
// fails the running test on a dialog nobody expected or on answers left unused.

#include "uDialogs.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

enum class TDialogKind {
  Confirm,
  AskYesNoCancel,
  ShowMessage,
  InputQuery,
  OpenFileName,
  SaveFileName,
  PickFolder,
  ShowModal,
  PrintDialog,
  OpenWithDesktop,
  SetClipboardText
};

// What a test does with a modal window while it is shown: clicks, keys, and finally closing it
// (accept, reject or a button that does so), as a user would.
using TModalStep = std::function<void(QDialog&)>;

const char* DialogKindName(TDialogKind kind);

// One call as it happened.
struct TDialogCall {
  TDialogKind Kind;
  QString Text;                         // question, message, title, path, document or clipboard text
  TAnswer DefaultButton = TAnswer::No;  // AskYesNoCancel only
  QStringList Values{};                 // InputQuery: the values the fields started with;
                                        // SaveFileName: the proposed path
};

class TScriptedDialogs : public TDialogs {
 public:
  ~TScriptedDialogs() override;

  // Queue the next expected call. `textPart`, when given, must occur in the shown text.
  void ExpectConfirm(bool yes, const QString& textPart = {});
  void ExpectAsk(TAnswer answer, const QString& textPart = {});
  // `whileShown` runs while the message is open, as the window may paint meanwhile.
  void ExpectMessage(const QString& textPart = {}, std::function<void()> whileShown = {});
  void ExpectFolder(const QString& chosen);
  // A file-open dialog whose title contains `titlePart`, answered with `chosen` (empty: cancelled).
  void ExpectOpenFile(const QString& chosen, const QString& titlePart = {});
  // A file-open dialog for several files, answered with `chosen` (empty: cancelled).
  void ExpectOpenFiles(const QStringList& chosen, const QString& titlePart = {});
  // A file-save dialog whose title contains `titlePart`, answered with `chosen` (empty: cancelled).
  void ExpectSaveFile(const QString& chosen, const QString& titlePart = {});
  void ExpectOpenWithDesktop(const QString& textPart = {});
  void ExpectClipboard(const QString& textPart = {});
  // An input query answered with OK and these field values, or cancelled.
  void ExpectInput(const QStringList& answers, const QString& textPart = {});
  void ExpectInputCancel(const QString& textPart = {});
  // A modal window whose title contains `titlePart`, driven by `step` while it is shown.
  void ExpectModal(TModalStep step, const QString& titlePart = {});
  // The print dialog: confirmed with the printer set to write a PDF file, or cancelled.
  void ExpectPrint(const QString& pdfFile);
  void ExpectPrintCancel();
  // The installed printers PrinterNames() answers; none unless set.
  void SetPrinterNames(const QStringList& names) { FPrinters = names; }

  // Fails the test when expected calls remain; then forgets them.
  void VerifyAllUsed();

  const std::vector<TDialogCall>& Calls() const { return FCalls; }
  // Every text shown to the user, in order.
  QStringList Shown() const;

  bool Confirm(const QString& text) override;
  TAnswer AskYesNoCancel(const QString& text, TAnswer defaultButton) override;
  void ShowMessage(const QString& text) override;
  bool InputQuery(const QString& caption, const QStringList& prompts, QStringList& values) override;
  QString OpenFileName(const QString& title, const QString& filter, const QString& folder) override;
  QStringList OpenFileNames(const QString& title, const QString& filter, const QString& folder) override;
  QString SaveFileName(const QString& title, const QString& filter, const QString& suggestedPath) override;
  QString PickFolder(const QString& title, const QString& startFolder) override;
  // Shows the window (not modal: the step drives it from here) and returns the result it closed with.
  int ShowModal(QDialog& window) override;
  QStringList PrinterNames() override { return FPrinters; }
  bool PrintDialog(QPrinter& printer) override;
  void OpenWithDesktop(const QString& pathOrUrl) override;
  void SetClipboardText(const QString& text) override;
  // What the last SetClipboardText left, or what a test put there (as another program would).
  QString ClipboardText() override { return FClipboard; }
  void PutOnClipboard(const QString& text) { FClipboard = text; }

 private:
  QString FClipboard;
  struct TExpected {
    TDialogKind Kind;
    QString TextPart;
    TAnswer Answer = TAnswer::Cancel;
    QString Result;                      // chosen file or folder, PDF file of the print dialog
    QStringList Values{};                // input query answers
    TModalStep Step{};                   // modal windows
    std::function<void()> WhileShown{};  // messages
  };
  // Records the call and takes the matching expectation off the queue; nullptr when none fits.
  const TExpected* Take(const TDialogCall& call);

  std::deque<TExpected> FQueue;
  TExpected FTaken;
  std::vector<TDialogCall> FCalls;
  QStringList FPrinters;
};
