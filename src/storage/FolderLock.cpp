#include "FolderLock.h"

#include "StorageText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <filesystem>

const QString TFolderLock::FileName = QStringLiteral(".rackora.lock");

namespace {
// Far more than the few lines QLockFile writes; it reads a lock file's lines without a limit.
constexpr std::uintmax_t MaxLockFileBytes = 64 * 1024;

// Whether QLockFile may open what is at `path`: nothing, or a regular file of lock size. Opening a
// FIFO blocks and reading a device never ends (its timeout covers neither), so the path is looked
// at without following a link (lstat).
bool MayOpenLockPath(const QString& path) {
  namespace fs = std::filesystem;
  const fs::path p(QFile::encodeName(path).toStdString());
  std::error_code error;
  const fs::file_status status = fs::symlink_status(p, error);
  if (error) return true;  // nothing there, or no folder: QLockFile reports that itself
  if (status.type() != fs::file_type::regular) return false;
  const std::uintmax_t size = fs::file_size(p, error);
  return !error && size <= MaxLockFileBytes;
}

// The holder as text. The lock file's owner is the user who created it.
QString HolderText(const QLockFile& lock, const QString& path) {
  qint64 pid = 0;
  QString host, app;
  if (!lock.getLockInfo(&pid, &host, &app)) return TStorageText::tr("ein anderes Programm");
  const QString user = QFileInfo(path).owner();
  const QString where = TStorageText::tr("Rechner %1 (Prozess %2)").arg(host, QString::number(pid));
  return user.isEmpty() ? TStorageText::tr("ein Programm auf %1").arg(where)
                        : TStorageText::tr("Benutzer %1 auf %2").arg(user, where);
}
}  // namespace

TFolderLock::TFolderLock() = default;
TFolderLock::~TFolderLock() = default;  // QLockFile removes its file when destroyed

bool TFolderLock::Acquire(const QString& folder) {
  Release();
  FHolder.clear();
  const QString path = QDir(folder).filePath(FileName);
  if (!MayOpenLockPath(path)) {
    FHolder = TStorageText::tr("ein unbekanntes Programm (%1 ist keine gewöhnliche Sperrdatei)").arg(FileName);
    return false;
  }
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
