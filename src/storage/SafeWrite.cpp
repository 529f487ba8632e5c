#include "SafeWrite.h"

#include "uModel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace {
std::filesystem::path FsPath(const QString& p) { return std::filesystem::path(QFile::encodeName(p).toStdString()); }

void SyncPath(const QString& path, int flags) {
  const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}
}  // namespace

QString BeginSafeWrite(const QString& target) {
  const QString folder = QFileInfo(target).path();
  if (!folder.isEmpty() && !QDir().mkpath(folder))
    throw ERackoraError(QStringLiteral("Der Ordner \"%1\" kann nicht angelegt werden.").arg(folder));
  const QString tmp = target + ".tmp";
  if (QFileInfo::exists(tmp) && !QFile::remove(tmp))
    throw ERackoraError(QStringLiteral("\"%1\" kann nicht gelöscht werden.").arg(QFileInfo(tmp).fileName()));
  return tmp;
}

void ReplaceFile(const QString& from, const QString& to) {
  std::error_code ec;
  std::filesystem::rename(FsPath(from), FsPath(to), ec);
  if (ec)
    throw ERackoraError(QStringLiteral("\"%1\" kann nicht nach \"%2\" umbenannt werden: %3")
                            .arg(QFileInfo(from).fileName(), QFileInfo(to).fileName(),
                                 QString::fromLocal8Bit(ec.message().c_str())));
}

void CommitSafeWrite(const QString& tmp, const QString& target) {
  SyncPath(tmp, O_RDONLY);
  ReplaceFile(tmp, target);
  SyncPath(QFileInfo(target).absolutePath(), O_RDONLY | O_DIRECTORY);
}

bool SameFile(const QString& a, const QString& b) {
  std::error_code ec;
  return std::filesystem::equivalent(FsPath(a), FsPath(b), ec) && !ec;
}
