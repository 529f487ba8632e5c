#pragma once
// The program's application object: in its language from the first window on, and no exception
// ever unwinds through Qt's event loop — one that escapes an event handler is shown as a message
// and the program goes on.

#include "Language.h"

#include <QApplication>
#include <QCoreApplication>

class TDialogs;

class TApplication : public QApplication {
  Q_DECLARE_TR_FUNCTIONS(TApplication)

 public:
  // English or German (the source language, with Qt's own texts in German).
  TApplication(int& argc, char** argv, bool english = false);

  // The running application; nullptr when it is not a TApplication.
  static TApplication* Current();
  // Where escaped errors are shown; without dialogs they go to the log only. Not owned.
  void SetDialogs(TDialogs* dialogs) { FDialogs = dialogs; }

  bool notify(QObject* receiver, QEvent* event) override;

 private:
  void ShowError(const QString& text);

  TDialogs* FDialogs = nullptr;
  TTranslations FTranslations;
};
