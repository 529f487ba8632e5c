#include "FolderLock.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

const QString TFolderLock::FileName = QStringLiteral(".rackora.lock");

namespace {
// The holder as German text. The lock file's owner is the user who created it.
QString HolderText(const QLockFile& lock, const QString& path) {
  qint64 pid = 0;
  QString host, app;
  if (!lock.getLockInfo(&pid, &host, &app)) return QStringLiteral("ein anderes Programm");
  const QString user = QFileInfo(path).owner();
  const QString where = QStringLiteral("Rechner %1 (Prozess %2)").arg(host, QString::number(pid));
  return user.isEmpty() ? QStringLiteral("ein Programm auf ") + where
                        : QStringLiteral("Benutzer %1 auf %2").arg(user, where);
}
}  // namespace

TFolderLock::TFolderLock() = default;
TFolderLock::~TFolderLock() = default;  // QLockFile removes its file when destroyed

bool TFolderLock::Acquire(const QString& folder) {
  Release();
  FHolder.clear();
  const QString path = QDir(folder).filePath(FileName);
  auto lock = std::make_unique<QLockFile>(path);
  // Staleness by age would take the lock from a program that has simply been open for long;
  // a lock counts as stale only when its process is gone from this computer.
  lock->setStaleLockTime(0);
  bool taken = lock->tryLock(0);
  if (!taken && lock->error() == QLockFile::LockFailedError && !lock->getLockInfo(nullptr, nullptr, nullptr)) {
    // Content that is no lock (a crash between creating and writing it): Qt removes it only
    // when no running program holds it open.
    lock->removeStaleLockFile();
    taken = lock->tryLock(0);
  }
  if (taken) {
    FLock = std::move(lock);
    return true;
  }
  if (lock->error() == QLockFile::LockFailedError) FHolder = HolderText(*lock, path);
  return false;
}

void TFolderLock::Release() { FLock.reset(); }

bool TFolderLock::IsHeld() const { return FLock != nullptr; }
