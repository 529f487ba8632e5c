#pragma once
// The language the programs speak. German is the source language of every text; English comes
// from the translation compiled into the programs (Qt's Linguist tools). The window follows the
// "Sprache" setting, the exporter the system's language, as command-line tools do.

#include <QString>
#include <QTranslator>

class QCoreApplication;

enum class TLanguage { System, German, English };

// "System", "Deutsch", "English": as the settings file holds the choice and the menu names it.
QString LanguageKey(TLanguage language);
// The choice of a settings value; anything unknown is System.
TLanguage LanguageFromKey(const QString& key);
// Whether a choice speaks English: System does unless the system's language is German.
bool SpeaksEnglish(TLanguage choice);

// The translations of one application: the program's English texts, or Qt's own German ones
// (standard buttons, file dialogs, the edit fields' menus), and the default locale to match.
class TTranslations {
 public:
  // Installs them on the application, which must outlive this object. Returns false, with a
  // warning in the log, when a translation cannot be loaded; the texts then stay as they are.
  bool Install(QCoreApplication& app, bool english);

 private:
  QTranslator FProgram;
  QTranslator FQt;
};
