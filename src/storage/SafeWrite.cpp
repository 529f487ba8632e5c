#include "SafeWrite.h"
#include "FileErrorText.h"

#include "StorageText.h"
#include "uModel.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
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

int NameBytes(const QString& name) { return static_cast<int>(QFile::encodeName(name).size()); }

// "<name>.tmp" while libzip's own temporary name on top of it fits the folder's limit; a longer
// name is cut and told apart from others with the same start by a digest of the whole.
QString TmpNameFor(const QString& fileName, int nameMax) {
  const QString plain = fileName + ".tmp";
  if (NameBytes(plain) + LibzipSuffixBytes <= nameMax) return plain;
  const QString digest = QString::fromLatin1(
      QCryptographicHash::hash(fileName.toUtf8(), QCryptographicHash::Sha1).toHex().left(DigestChars));
  const QString end = "~" + digest + ".tmp";
  return CutToUtf8Bytes(fileName, nameMax - LibzipSuffixBytes - NameBytes(end)) + end;
}

// libzip's leftovers of a save that was killed: "<tmp name>." and six letters or digits.
bool IsLibzipTemporary(const QString& name, const QString& tmpName) {
  if (name.size() != tmpName.size() + LibzipSuffixBytes || !name.startsWith(tmpName + ".")) return false;
  for (const QChar c : name.right(LibzipSuffixBytes - 1))
    if (c.unicode() > 127 || !c.isLetterOrNumber()) return false;
  return true;
}
}  // namespace

namespace {
// The file a save must replace: a symbolic link is followed to the file it names (also through
// further links, and when that file does not exist yet), so the link stays a link.
QString FinalTarget(const QString& target) {
  QString path = target;
  for (int hops = 0; hops < 40 && QFileInfo(path).isSymLink(); ++hops) {
    const QString next = QFile::symLinkTarget(path);
    if (next.isEmpty()) break;
    path = next;
  }
  return path;
}

// Gives the finished temporary file the replaced file's permissions and group (and owner, when
// allowed), so a save does not lock colleagues out of a shared file. Best effort: where the system
// refuses, the new file keeps what it was created with.
void TakeAttributesOf(const QString& old, const QString& tmp) {
  struct stat st {};
  if (::stat(QFile::encodeName(old).constData(), &st) != 0) return;
  const QByteArray path = QFile::encodeName(tmp);
  const uid_t owner = ::geteuid() == 0 ? st.st_uid : static_cast<uid_t>(-1);
  [[maybe_unused]] const bool owned = ::chown(path.constData(), owner, st.st_gid) == 0 ||
                                      ::chown(path.constData(), static_cast<uid_t>(-1), st.st_gid) == 0;
  [[maybe_unused]] const bool moded = ::chmod(path.constData(), st.st_mode & 07777) == 0;
}
}  // namespace

TSafeWrite::TSafeWrite(const QString& target) : FTarget(FinalTarget(target)) {
  const QFileInfo info(FTarget);
  const QString folder = info.path();
  const QString tmpName = TmpNameFor(info.fileName(), FileNameMaxBytes(folder));
  FTmp = QDir(folder).filePath(tmpName);
  if (!folder.isEmpty() && !QDir().mkpath(folder))
    throw ERackoraError(TStorageText::tr("Der Ordner \"%1\" kann nicht angelegt werden.").arg(ElideMiddle(folder)));
  if (QFileInfo::exists(FTmp) && !QFile::remove(FTmp))
    throw ERackoraError(TStorageText::tr("\"%1\" kann nicht gelöscht werden.").arg(tmpName));
  // Best effort: a leftover that cannot be removed does not stop the save.
  const QDir dir(folder);
  for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
    if (IsLibzipTemporary(name, tmpName)) QFile::remove(dir.filePath(name));
}

TSafeWrite::~TSafeWrite() {
  if (!FCommitted) QFile::remove(FTmp);  // a half-written file must not stay behind
}

void ReplaceFile(const QString& from, const QString& to) {
  std::error_code ec;
  std::filesystem::rename(FsPath(from), FsPath(to), ec);
  if (ec)
    throw ERackoraError(TStorageText::tr("\"%1\" kann nicht nach \"%2\" umbenannt werden: %3")
                            .arg(FileNameOf(from), FileNameOf(to), GermanErrnoReason(ec.value())));
}

void TSafeWrite::Commit() {
  TakeAttributesOf(FTarget, FTmp);
  SyncPath(FTmp, O_RDONLY);
  std::error_code ec;
  std::filesystem::rename(FsPath(FTmp), FsPath(FTarget), ec);
  if (ec)
    throw ERackoraError(TStorageText::tr("\"%1\" kann nicht gespeichert werden: %2")
                            .arg(FileNameOf(FTarget), GermanErrnoReason(ec.value())));
  FCommitted = true;
  SyncPath(QFileInfo(FTarget).absolutePath(), O_RDONLY | O_DIRECTORY);
}

int FileNameMaxBytes(const QString& folder) {
  const long max =
      ::pathconf(QFile::encodeName(folder.isEmpty() ? QStringLiteral(".") : folder).constData(), _PC_NAME_MAX);
  return max > 0 ? static_cast<int>(max) : 255;
}

QString NameBeside(const QString& path, const QString& ending) {
  const QFileInfo info(path);
  const int room = FileNameMaxBytes(info.path()) - NameBytes(ending);
  return QDir(info.path()).filePath(CutToUtf8Bytes(info.fileName(), room) + ending);
}

QString FreeNameBeside(const QString& path, const QString& ending) {
  QString name = NameBeside(path, ending);
  for (int n = 2; QFileInfo::exists(name); ++n) name = NameBeside(path, ending + "-" + QString::number(n));
  return name;
}

bool SameFile(const QString& a, const QString& b) {
  std::error_code ec;
  return std::filesystem::equivalent(FsPath(a), FsPath(b), ec) && !ec;
}
