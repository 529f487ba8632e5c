// The data-folder lock: one holder at a time, the holder named to the second, stale locks of
// ended programs taken over.
#include "CaseName.h"
#include "FolderLock.h"
#include "TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

namespace {

// Exercises a lock that lives as a file in the data folder: taking it creates the file, releasing
// it removes the file. A refused lock object describes the holder, while one that holds the lock,
// or fails because no file can be made, describes nobody. The tests put real, leftover and foreign
// objects at the lock's path and then try to acquire it. A leftover file is replaced, a foreign
// object is left where it is.
QString LockPath(const QTemporaryDir& dir) { return QDir(dir.path()).filePath(TFolderLock::FileName); }

// The id of a process that has ended.
qint64 EndedProcessId() {
  QProcess p;
  // The shell prints its own process id and exits. Waiting for its end matters, since the id must
  // no longer belong to a running process when it is written into a lock file.
  p.start("sh", {"-c", "echo $$"});
  EXPECT_TRUE(p.waitForFinished(30000));
  return QString::fromLatin1(p.readAllStandardOutput()).trimmed().toLongLong();
}

TEST(FolderLock, ASecondHolderIsRefusedAndToldWhoHoldsIt) {
  QTemporaryDir dir;
  TFolderLock first, second;
  // Both objects belong to this one process, so the lock also has to keep out a second holder with
  // the same process id.
  ASSERT_TRUE(first.Acquire(dir.path()));
  EXPECT_TRUE(first.IsHeld());
  EXPECT_TRUE(first.Holder().isEmpty());
  EXPECT_TRUE(QFileInfo::exists(LockPath(dir)));

  EXPECT_FALSE(second.Acquire(dir.path()));
  EXPECT_FALSE(second.IsHeld());
  // Reads like "Benutzer x auf Rechner pc1 (Prozess 4711)". The user is the owner of the lock
  // file, computer and process are those of this test.
  const QString expected = QStringLiteral("Benutzer %1 auf Rechner %2 (Prozess %3)")
                               .arg(QFileInfo(LockPath(dir)).owner(), QSysInfo::machineHostName(),
                                    QString::number(QCoreApplication::applicationPid()));
  EXPECT_EQ(second.Holder(), expected);

  first.Release();
  EXPECT_FALSE(first.IsHeld());
  EXPECT_FALSE(QFileInfo::exists(LockPath(dir)));
  // The object refused before can try again, and success has to wipe the holder it remembered.
  EXPECT_TRUE(second.Acquire(dir.path()));
  EXPECT_TRUE(second.Holder().isEmpty());
}

TEST(FolderLock, TheDestructorAndAnotherFolderReleaseTheLock) {
  QTemporaryDir a, b;
  {
    TFolderLock lock;
    ASSERT_TRUE(lock.Acquire(a.path()));
  }
  EXPECT_FALSE(QFileInfo::exists(LockPath(a)));

  TFolderLock lock;
  ASSERT_TRUE(lock.Acquire(a.path()));
  // Acquiring a second folder gives up the first one; one object never keeps two folders locked.
  ASSERT_TRUE(lock.Acquire(b.path()));
  EXPECT_FALSE(QFileInfo::exists(LockPath(a)));
  EXPECT_TRUE(QFileInfo::exists(LockPath(b)));
}

TEST(FolderLock, ALockLeftByAnEndedProcessOrWithoutContentIsTakenOver) {
  QTemporaryDir dir;
  QByteArray content;
  {
    TFolderLock model;
    // A real lock supplies the file format, so the test need not repeat it. Only the first line,
    // the process id, is exchanged below; the other lines still describe this computer.
    ASSERT_TRUE(model.Acquire(dir.path()));
    content = ReadBytes(LockPath(dir));
  }
  // Written as a crashed program on this computer would have left it.
  QList<QByteArray> lines = content.split('\n');
  ASSERT_GE(lines.size(), 3);
  lines[0] = QByteArray::number(EndedProcessId());
  const QByteArray crashed = lines.join('\n');

  // The empty content stands for a lock file that was created but never filled, so there is no
  // process id to look up.
  for (const QByteArray& leftover : {crashed, QByteArray()}) {
    SCOPED_TRACE(leftover.toStdString());
    WriteBytes(LockPath(dir), leftover);
    TFolderLock lock;
    EXPECT_TRUE(lock.Acquire(dir.path()));
    EXPECT_TRUE(lock.Holder().isEmpty());
    // The lock has to write its own content; adopting the leftover file as it is would name the
    // ended process to others.
    EXPECT_NE(ReadBytes(LockPath(dir)), leftover);
  }
}

TEST(FolderLock, WhereNoLockFileCanBeMadeNoHolderIsNamed) {
  QTemporaryDir dir;
  WriteBytes(dir.filePath("datei"), "kein Ordner");
  // One path is a file where a folder is needed, the other lies below a folder that does not
  // exist. Acquire returns false for both, and the empty holder tells this apart from a lock held
  // by someone else.
  for (const QString& folder : {dir.filePath("datei"), dir.filePath("fehlt/auch")}) {
    SCOPED_TRACE(folder.toStdString());
    TFolderLock lock;
    EXPECT_FALSE(lock.Acquire(folder));
    EXPECT_TRUE(lock.Holder().isEmpty());
  }
}

// What another program or a hostile share may leave at the lock's path instead of a lock file.
struct ForeignLockCase {
  const char* Name;
  // Returns false if the object could not be created, which ends the test before the lock is
  // tried.
  std::function<bool(const QString& path)> Make;
};

class ForeignLockTest : public ::testing::TestWithParam<ForeignLockCase> {};

TEST_P(ForeignLockTest, IsTheLockOfAnUnknownHolderAndNeitherOpenedNorRemoved) {
  QTemporaryDir dir;
  ASSERT_TRUE(GetParam().Make(LockPath(dir)));
  const QFileInfo before(LockPath(dir));
  TFolderLock lock;
  // Opening a FIFO would wait for a writer, reading /dev/zero for its end: both without limit.
  EXPECT_FALSE(lock.Acquire(dir.path()));
  EXPECT_FALSE(lock.IsHeld());
  EXPECT_EQ(lock.Holder(), "ein unbekanntes Programm (.rackora.lock ist keine gewöhnliche Sperrdatei)");
  const QFileInfo after(LockPath(dir));
  // exists() follows a link to its target, isSymLink() looks at the link itself, so a link counts
  // as present even without a target.
  EXPECT_TRUE(after.exists() || after.isSymLink());
  EXPECT_EQ(after.size(), before.size()) << "left as it was";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ForeignLockTest,
    ::testing::Values(
        ForeignLockCase{"Fifo", [](const QString& p) { return ::mkfifo(QFile::encodeName(p).constData(), 0600) == 0; }},
        ForeignLockCase{"LinkToDevZero", [](const QString& p) { return QFile::link("/dev/zero", p); }},
        ForeignLockCase{"LinkToALockFile",
                        [](const QString& p) {
                          // The target looks like a proper lock file, so the refusal has to come
                          // from the link and not from the content behind it.
                          WriteBytes(p + ".echt", "4711\nrackora\nrechner\n");
                          return QFile::link(p + ".echt", p);
                        }},
        ForeignLockCase{"Folder", [](const QString& p) { return QDir().mkdir(p); }},
        ForeignLockCase{"HugeFile",
                        [](const QString& p) {
                          // This one is a regular file, so a check of the file kind alone would
                          // let it through to be read, all 16 MB of it.
                          QFile file(p);
                          return file.open(QIODevice::WriteOnly) && file.resize(16 * 1024 * 1024);
                        }}),
    CaseName());
}  // namespace
