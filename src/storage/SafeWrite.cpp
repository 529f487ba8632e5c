#include "SafeWrite.h"
#include "FileErrorText.h"

#include "uModel.h"

#include <QCryptographicHash>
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

// What libzip appends to the name it writes first (".XXXXXX", renamed to ours when complete).
constexpr int LibzipSuffixBytes = 7;
constexpr int DigestChars = 8;

int NameMaxBytes(const QString& folder) {
  const long max = ::pathconf(QFile::encodeName(folder.isEmpty() ? QStringLiteral(".") : folder).constData(), _PC_NAME_MAX);
  return max > 0 ? static_cast<int>(max) : 255;
}

int NameBytes(const QString& name) { return static_cast<int>(QFile::encodeName(name).size()); }

// "<name>.tmp" while libzip's own temporary name on top of it fits the folder's limit; a longer
// name is cut and told apart from others with the same start by a digest of the whole.
QString TmpNameFor(const QString& fileName, int nameMax) {
  const QString plain = fileName + ".tmp";
  if (NameBytes(plain) + LibzipSuffixBytes <= nameMax) return plain;
  const QString digest = QString::fromLatin1(
      QCryptographicHash::hash(fileName.toUtf8(), QCryptographicHash::Sha1).toHex().left(DigestChars));
  const QString end = "~" + digest + ".tmp";
  QString start = fileName;
  while (!start.isEmpty() && NameBytes(start + end) + LibzipSuffixBytes > nameMax) {
    start.chop(1);
    if (!start.isEmpty() && start.back().isHighSurrogate()) start.chop(1);
  }
  return start + end;
}

// libzip's leftovers of a save that was killed: "<tmp name>." and six letters or digits.
bool IsLibzipTemporary(const QString& name, const QString& tmpName) {
  if (name.size() != tmpName.size() + LibzipSuffixBytes || !name.startsWith(tmpName + ".")) return false;
  for (const QChar c : name.right(LibzipSuffixBytes - 1))
    if (c.unicode() > 127 || !c.isLetterOrNumber()) return false;
  return true;
}
}  // namespace

TSafeWrite::TSafeWrite(const QString& target) : FTarget(target) {
  const QFileInfo info(target);
  const QString folder = info.path();
  const QString tmpName = TmpNameFor(info.fileName(), NameMaxBytes(folder));
  FTmp = QDir(folder).filePath(tmpName);
  if (!folder.isEmpty() && !QDir().mkpath(folder))
    throw ERackoraError(QStringLiteral("Der Ordner \"%1\" kann nicht angelegt werden.").arg(ElideMiddle(folder)));
  if (QFileInfo::exists(FTmp) && !QFile::remove(FTmp))
    throw ERackoraError(QStringLiteral("\"%1\" kann nicht gelöscht werden.").arg(tmpName));
  // Best effort: a leftover that cannot be removed does not stop the save.
  const QDir dir(folder);
  for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
    if (IsLibzipTemporary(name, tmpName)) QFile::remove(dir.filePath(name));
}

TSafeWrite::~TSafeWrite() {
  if (!FCommitted) QFile::remove(FTmp);  // a half-written file must not stay behind
}

namespace {
QString RenameErrorText(const std::error_code& ec) {
  const QString german = GermanErrnoText(ec.value());
  return german.isEmpty() ? GermanFileError(QString::fromLocal8Bit(ec.message().c_str())) : german;
}
}  // namespace

void ReplaceFile(const QString& from, const QString& to) {
  std::error_code ec;
  std::filesystem::rename(FsPath(from), FsPath(to), ec);
  if (ec)
    throw ERackoraError(QStringLiteral("\"%1\" kann nicht nach \"%2\" umbenannt werden: %3")
                            .arg(QFileInfo(from).fileName(), QFileInfo(to).fileName(), RenameErrorText(ec)));
}

void TSafeWrite::Commit() {
  SyncPath(FTmp, O_RDONLY);
  std::error_code ec;
  std::filesystem::rename(FsPath(FTmp), FsPath(FTarget), ec);
  if (ec)
    throw ERackoraError(QStringLiteral("\"%1\" kann nicht gespeichert werden: %2")
                            .arg(QFileInfo(FTarget).fileName(), RenameErrorText(ec)));
  FCommitted = true;
  SyncPath(QFileInfo(FTarget).absolutePath(), O_RDONLY | O_DIRECTORY);
}

bool SameFile(const QString& a, const QString& b) {
  std::error_code ec;
  return std::filesystem::equivalent(FsPath(a), FsPath(b), ec) && !ec;
}
