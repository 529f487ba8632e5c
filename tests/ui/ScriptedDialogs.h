#pragma once
// A TDialogs that answers from a queue of expected calls, records every text it was shown and
// fails the running test on a dialog nobody expected or on answers left unused.

#include "uDialogs.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <vector>

enum class TDialogKind { Confirm, AskYesNoCancel, ShowMessage, InputQuery, OpenFileName, SaveFileName, PickFolder,
                         OpenWithDesktop, SetClipboardText };

const char* DialogKindName(TDialogKind kind);

// One call as it happened.
struct TDialogCall {
  TDialogKind Kind;
  QString Text;                          // question, message, title, path or clipboard text
  TAnswer DefaultButton = TAnswer::No;   // AskYesNoCancel only
  QStringList Values{};                  // InputQuery only: the values the fields started with
};

class TScriptedDialogs : public TDialogs {
 public:
  ~TScriptedDialogs() override;

  // Queue the next expected call. `textPart`, when given, must occur in the shown text.
  void ExpectConfirm(bool yes, const QString& textPart = {});
  void ExpectAsk(TAnswer answer, const QString& textPart = {});
  void ExpectMessage(const QString& textPart = {});
  void ExpectFolder(const QString& chosen);
  void ExpectOpenWithDesktop(const QString& textPart = {});
  // An input query answered with OK and these field values, or cancelled.
  void ExpectInput(const QStringList& answers, const QString& textPart = {});
  void ExpectInputCancel(const QString& textPart = {});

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
  QString SaveFileName(const QString& title, const QString& filter, const QString& suggestedPath) override;
  QString PickFolder(const QString& title, const QString& startFolder) override;
  void OpenWithDesktop(const QString& pathOrUrl) override;
  void SetClipboardText(const QString& text) override;

 private:
  struct TExpected {
    TDialogKind Kind;
    QString TextPart;
    TAnswer Answer = TAnswer::Cancel;
    QString Result;  // chosen file or folder
    QStringList Values{};  // input query answers
  };
  // Records the call and takes the matching expectation off the queue; nullptr when none fits.
  const TExpected* Take(const TDialogCall& call);

  std::deque<TExpected> FQueue;
  TExpected FTaken;
  std::vector<TDialogCall> FCalls;
};
