#pragma once
// The settings file: an INI file whose unknown sections, keys and comments survive every write.

#include <QList>
#include <QPair>
#include <QString>

QString SettingsFileName();
QString ReadSetting(const QString& section, const QString& key, const QString& defaultValue);
// One value of any settings file; a missing or unreadable file or key gives the default.
QString ReadIniValue(const QString& fileName, const QString& section, const QString& key, const QString& defaultValue);
// Reads the whole file, sets the one key and writes the whole file back; failures are ignored.
void WriteSetting(const QString& section, const QString& key, const QString& value);
// The same for several keys of one section, in one write.
void WriteSettings(const QString& section, const QList<QPair<QString, QString>>& keyValues);
// The documents folder, "Rackora", "Standorte" (or the previous version's folder when only it exists).
QString DefaultDataFolder();
QString DocumentsFolder();
