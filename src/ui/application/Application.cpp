/*
 * Sets up the application object and catches what event handlers throw. Every event passes through
 * notify, which turns an exception into a text and hands it to ShowError.
 */
#include "Application.h"

#include "FileErrorText.h"
#include "uDialogs.h"
#include "uModel.h"

#include <exception>
#include <new>

TApplication::TApplication(int& argc, char** argv, bool english) : QApplication(argc, argv) {
  setApplicationName(QStringLiteral("Rackora"));
  // The base class is constructed by now, so the translations have an application to be installed
  // on.
  FTranslations.Install(*this, english);
}

TApplication* TApplication::Current() { return dynamic_cast<TApplication*>(QCoreApplication::instance()); }

bool TApplication::notify(QObject* receiver, QEvent* event) {
  QString error;
  // The order of the handlers matters: bad_alloc derives from std::exception and would otherwise
  // get the general text.
  try {
    return QApplication::notify(receiver, event);
  } catch (const ERackoraError& e) {
    error = e.Message();
  } catch (const std::bad_alloc&) {
    error = tr("Nicht genügend Arbeitsspeicher für diesen Vorgang.");
  } catch (const std::exception& e) {
    error = tr("Unerwarteter Fehler: ") + GermanFileError(QString::fromLocal8Bit(e.what()));
  } catch (...) {
    error = tr("Unerwarteter Fehler.");
  }
  // Shown outside the handler: the message box runs an event loop of its own.
  ShowError(error);
  return false;
}

void TApplication::ShowError(const QString& text) {
  if (FDialogs)
    FDialogs->ShowMessage(text);
  else
    qCritical("%s", qUtf8Printable(text));
}
