#pragma once
// The settings file: an INI file of which a write changes only the lines of the keys it sets; every
// other line (comments, unknown sections and keys, lines the reader skips) stays byte for byte.

#include "Language.h"

#include <QList>
#include <QPair>
#include <QString>

QString SettingsFileName();
QString ReadSetting(const QString& section, const QString& key, const QString& defaultValue);
// One value of any settings file; a missing or unreadable file or key gives the default.
QString ReadIniValue(const QString& fileName, const QString& section, const QString& key, const QString& defaultValue);
// Sets the one key (see WithIniValue) and writes the file through a temporary one; failures, a file
// that cannot be read and a value that no line can hold are ignored.
void WriteSetting(const QString& section, const QString& key, const QString& value);
// The same for several keys of one section, in one write.
void WriteSettings(const QString& section, const QList<QPair<QString, QString>>& keyValues);
// The "Sprache" of the section "Allgemein": System, Deutsch or English.
TLanguage ChosenLanguage();
void StoreLanguage(TLanguage language);
// The documents folder, "Rackora", "Standorte" (or the previous version's folder when only it exists).
QString DefaultDataFolder();
QString DocumentsFolder();
