// Choosing and installing the programs' language.
#include "Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

// Turns the language choice into its settings text and back, settles it to English or German, and
// loads the one translation that result needs.
QString LanguageKey(TLanguage language) {
  switch (language) {
    case TLanguage::German: return QStringLiteral("Deutsch");
    case TLanguage::English: return QStringLiteral("English");
    case TLanguage::System: break;
  }
  return QStringLiteral("System");
}

TLanguage LanguageFromKey(const QString& key) {
  // System is not tried: its own key falls through to the return below, as an empty one does. Case
  // and outer spaces don't count, so " english " gives English.
  for (TLanguage language : {TLanguage::German, TLanguage::English})
    if (key.trimmed().compare(LanguageKey(language), Qt::CaseInsensitive) == 0) return language;
  return TLanguage::System;
}

bool SpeaksEnglish(TLanguage choice) {
  if (choice != TLanguage::System) return choice == TLanguage::English;
  return QLocale::system().language() != QLocale::German;
}

bool TTranslations::Install(QCoreApplication& app, bool english) {
  if (english) {
    // Set before the load, so the default locale changes even when false is returned.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    if (!FProgram.load(QStringLiteral(":/i18n/rackora_en.qm"))) {
      qWarning("The English translation is missing from the program; its texts stay German.");
      return false;
    }
    // Qt keeps only the pointer, which is why the translator is a member and not a local.
    app.installTranslator(&FProgram);
    return true;
  }
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  if (!FQt.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    qWarning("Qt's German translation (qtbase_de.qm) was not found; Qt's own texts stay English.");
    return false;
  }
  app.installTranslator(&FQt);
  return true;
}
