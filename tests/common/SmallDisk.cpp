/*
 * Mounts a size-limited tmpfs over a folder and detaches it again on destruction. Whether the
 * mount worked is kept in FMounted, which a test has to ask before it fills the disk or makes it
 * read-only; otherwise those calls would act on the file system around the folder.
 */
#include "SmallDisk.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <limits>

#include <sys/mount.h>
#include <sys/statvfs.h>

TSmallDisk::TSmallDisk(const QString& folder, const char* size) : FFolder(folder) {
  QDir().mkpath(folder);
  FMounted = ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0,
                     (QByteArray("size=") + size).constData()) == 0;
}

// MNT_DETACH takes the mount out of the tree at once, even while a file on it is still open.
TSmallDisk::~TSmallDisk() {
  if (FMounted) ::umount2(QFile::encodeName(FFolder).constData(), MNT_DETACH);
}

QString TSmallDisk::Path(const QString& name) const { return QDir(FFolder).filePath(name); }

void TSmallDisk::Fill(std::int64_t freeBytes) const {
  struct statvfs disk {};
  ASSERT_EQ(::statvfs(QFile::encodeName(FFolder).constData(), &disk), 0);
  // With 1048576 bytes available and 48576 to stay free, 1000000 are written: 244 full blocks and
  // one of 576 bytes. For 0 the limit is out of reach, and the loop ends when the disk refuses a
  // write.
  std::int64_t left = freeBytes > 0 ? std::int64_t(disk.f_bavail) * std::int64_t(disk.f_frsize) - freeBytes
                                    : std::numeric_limits<std::int64_t>::max();
  QFile filler(Path("Füller"));
  ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
  const QByteArray block(4096, 'f');
  // The flush after each block brings a full disk to light at once instead of leaving it in
  // QFile's buffer.
  for (; left > 0; left -= block.size())
    if (filler.write(block.left(int(std::min<std::int64_t>(left, block.size())))) <= 0 || !filler.flush()) break;
}

bool TSmallDisk::MakeReadOnly() const {
  return ::mount(nullptr, QFile::encodeName(FFolder).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}
