#include "SafeWrite.h"
#include "FileErrorText.h"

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

TSafeWrite::TSafeWrite(const QString& target) : FTarget(target), FTmp(target + ".tmp") {
  const QString folder = QFileInfo(target).path();
  if (!folder.isEmpty() && !QDir().mkpath(folder))
    throw ERackoraError(QStringLiteral("Der Ordner \"%1\" kann nicht angelegt werden.").arg(folder));
  if (QFileInfo::exists(FTmp) && !QFile::remove(FTmp))
    throw ERackoraError(QStringLiteral("\"%1\" kann nicht gelöscht werden.").arg(QFileInfo(FTmp).fileName()));
}

TSafeWrite::~TSafeWrite() {
  if (!FCommitted) QFile::remove(FTmp);  // a half-written file must not stay behind
}

void ReplaceFile(const QString& from, const QString& to) {
  std::error_code ec;
  std::filesystem::rename(FsPath(from), FsPath(to), ec);
  if (ec)
    throw ERackoraError(QStringLiteral("\"%1\" kann nicht nach \"%2\" umbenannt werden: %3")
                            .arg(QFileInfo(from).fileName(), QFileInfo(to).fileName(),
                                 GermanFileError(QString::fromLocal8Bit(ec.message().c_str()))));
}

void TSafeWrite::Commit() {
  SyncPath(FTmp, O_RDONLY);
  ReplaceFile(FTmp, FTarget);
  FCommitted = true;
  SyncPath(QFileInfo(FTarget).absolutePath(), O_RDONLY | O_DIRECTORY);
}

bool SameFile(const QString& a, const QString& b) {
  std::error_code ec;
  return std::filesystem::equivalent(FsPath(a), FsPath(b), ec) && !ec;
}
