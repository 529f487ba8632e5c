// A private runtime folder when the session has none.
#include "RuntimeFolder.h"

#include <QDir>

#include <sys/stat.h>
#include <unistd.h>

QString ProvideRuntimeFolder() {
  const QString given = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!given.isEmpty()) return given;
  const QString folder = QDir::temp().filePath(QStringLiteral("rackora-runtime-%1").arg(getuid()));
  const QByteArray path = QFile::encodeName(folder);
  mkdir(path.constData(), 0700);  // fails harmlessly when it exists; what exists is checked below
  struct stat info {};
  // lstat: a link planted by someone else is not followed.
  if (lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != getuid() ||
      (info.st_mode & 077) != 0)
    return QString();
  qputenv("XDG_RUNTIME_DIR", path);
  return folder;
}
