/*
 * Reads and writes text values in an INI file in the user's configuration folder and works out
 * where that file and the data folder are. Nothing is cached: each read parses the file again and
 * takes one value from it. A write loads the existing content first, changes the given keys and
 * stores the whole text through a temporary file.
 */
#include "uSettings.h"

#include "SafeWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#define SI_CONVERT_ICU
#include <SimpleIni.h>

#include <string>

namespace {
QString ConfigFolder() { return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation); }

bool LoadIni(CSimpleIniA& ini, const QString& fn) {
  ini.SetUnicode(true);
  QFile file(fn);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray text = file.readAll();
  // SimpleIni reports errors as negative codes, so an empty file still counts as loaded.
  return ini.LoadData(text.constData(), static_cast<size_t>(text.size())) >= 0;
}
}  // namespace

QString SettingsFileName() {
  const QString candidate = QDir(ConfigFolder()).filePath("Rackora/Rackora.ini");
  if (QFileInfo::exists(candidate)) return candidate;
  const QString legacy = QDir(ConfigFolder()).filePath("Kabelbuch/Kabelbuch.ini");
  // With neither file present the new path is returned although nothing exists there; readers then
  // fall back to their defaults.
  if (!QFileInfo::exists(legacy)) return candidate;
  // The previous version's file is copied once, never moved or changed; failures are ignored.
  QDir().mkpath(QFileInfo(candidate).path());
  QFile::copy(legacy, candidate);
  return candidate;
}

QString ReadSetting(const QString& section, const QString& key, const QString& defaultValue) {
  return ReadIniValue(SettingsFileName(), section, key, defaultValue);
}

QString ReadIniValue(const QString& fileName, const QString& section, const QString& key, const QString& defaultValue) {
  CSimpleIniA ini;
  if (!LoadIni(ini, fileName)) return defaultValue;
  // The nullptr default tells a missing key from an empty one: "key=" yields an empty string, not
  // defaultValue.
  const char* value = ini.GetValue(section.toUtf8().constData(), key.toUtf8().constData(), nullptr);
  return value ? QString::fromUtf8(value) : defaultValue;
}

void WriteSetting(const QString& section, const QString& key, const QString& value) {
  WriteSettings(section, {{key, value}});
}

void WriteSettings(const QString& section, const QList<QPair<QString, QString>>& keyValues) {
  const QString fn = SettingsFileName();
  CSimpleIniA ini;
  // The result is not needed here: if there is no file yet, ini stays empty and the new file holds
  // just these keys.
  LoadIni(ini, fn);
  for (const auto& [key, value] : keyValues)
    ini.SetValue(section.toUtf8().constData(), key.toUtf8().constData(), value.toUtf8().constData());
  std::string text;
  if (ini.Save(text) < 0) return;
  try {
    TSafeWrite safe(fn);
    QFile file(safe.TmpPath());
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), static_cast<qint64>(text.size())) < 0) return;
    // Closing flushes what QFile still buffers, so it has to come before Commit.
    file.close();
    safe.Commit();
  } catch (const std::exception&) {
    // A setting that cannot be stored stays in memory only; nothing is reported.
  }
}

QString DocumentsFolder() { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }

QString DefaultDataFolder() {
  const QString fresh = QDir(DocumentsFolder()).filePath("Rackora/Standorte");
  const QString legacy = QDir(DocumentsFolder()).filePath("Kabelbuch/Standorte");
  return !QFileInfo(fresh).isDir() && QFileInfo(legacy).isDir() ? legacy : fresh;
}
