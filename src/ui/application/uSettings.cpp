#include "uSettings.h"

#include "IniText.h"
#include "SafeWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <optional>

namespace {
QString ConfigFolder() { return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation); }

// The file's bytes; empty when it does not exist, none when it exists but cannot be read.
std::optional<QByteArray> ReadIniText(const QString& fn) {
  QFile file(fn);
  if (!file.exists()) return QByteArray();
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll();
}
}  // namespace

QString SettingsFileName() {
  const QString candidate = QDir(ConfigFolder()).filePath("Rackora/Rackora.ini");
  if (QFileInfo::exists(candidate)) return candidate;
  const QString legacy = QDir(ConfigFolder()).filePath("Kabelbuch/Kabelbuch.ini");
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
  const std::optional<QByteArray> text = ReadIniText(fileName);
  return text ? IniValue(*text, section, key, defaultValue) : defaultValue;
}

void WriteSetting(const QString& section, const QString& key, const QString& value) {
  WriteSettings(section, {{key, value}});
}

void WriteSettings(const QString& section, const QList<QPair<QString, QString>>& keyValues) {
  const QString fn = SettingsFileName();
  // A file that cannot be read is not replaced by one that holds only these keys.
  const std::optional<QByteArray> original = ReadIniText(fn);
  if (!original) return;
  QByteArray text = *original;
  for (const auto& [key, value] : keyValues)
    if (const std::optional<QByteArray> changed = WithIniValue(text, section, key, value)) text = *changed;
  if (text == *original) return;
  try {
    TSafeWrite safe(fn);
    QFile file(safe.TmpPath());
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) return;
    file.close();
    if (file.error() != QFileDevice::NoError) return;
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

TLanguage ChosenLanguage() {
  return LanguageFromKey(ReadSetting("Allgemein", "Sprache", LanguageKey(TLanguage::System)));
}

void StoreLanguage(TLanguage language) { WriteSetting("Allgemein", "Sprache", LanguageKey(language)); }
