#include "EntryNames.h"

#include "uModel.h"

#include <QCryptographicHash>

bool TEntryNames::TCaseless::operator()(const QString& a, const QString& b) const { return CompareText(a, b) < 0; }

QString TEntryNames::Claim(const QString& folder, const QString& id, const QString& ext) {
  QString stem = SafeFileName(id);
  // A ZIP entry name has at most 65535 bytes and libzip cuts longer ones without a word; ids
  // are GUIDs, so a long one only comes from a foreign file.
  if (stem.toUtf8().size() > MaxEntryStemBytes)
    stem = QString::fromLatin1(QCryptographicHash::hash(id.toUtf8(), QCryptographicHash::Sha1).toHex());
  const QString suffix = ext.toUtf8().size() > MaxEntryExtBytes ? QStringLiteral(".png") : ext;
  QString name = folder + stem + suffix;
  for (int n = 2; FTaken.count(name); ++n) name = folder + stem + "-" + QString::number(n) + suffix;
  FTaken.insert(name);
  return name;
}
