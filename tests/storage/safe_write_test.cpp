// The write-then-rename object: a committed write replaces the target, anything else leaves the
// target as it was and no temporary file behind.
#include "CaseName.h"
#include "SafeWrite.h"
#include "TestFiles.h"
#include "uModel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Writes `bytes` into the temporary file of a TSafeWrite for `target`; commits or throws.
void WriteThrough(const QString& target, const QByteArray& bytes, bool commit) {
  TSafeWrite file(target);
  EXPECT_EQ(file.TmpPath(), target + ".tmp");
  WriteBytes(file.TmpPath(), bytes);
  if (!commit) throw ERackoraError(QStringLiteral("Abbruch mitten im Schreiben"));
  file.Commit();
}

struct TSafeWriteCase {
  const char* Name;
  std::optional<QByteArray> Before;  // the target's content before the write; none = no file
  bool Commit;
  std::optional<QByteArray> After;
};

void WriteThroughLink(const QString& link) {
  TSafeWrite file(link);
  WriteBytes(file.TmpPath(), "neu");
  file.Commit();
}

class SafeWriteTest : public ::testing::TestWithParam<TSafeWriteCase> {};

TEST_P(SafeWriteTest, TargetHoldsTheCommittedBytesOrStaysAsItWas) {
  QTemporaryDir dir;
  const QString target = dir.filePath("ziel.kbsite");
  if (GetParam().Before) WriteBytes(target, *GetParam().Before);

  const QString error = RackoraErrorOf([&] { WriteThrough(target, "neuer Inhalt", GetParam().Commit); });
  EXPECT_EQ(error.isEmpty(), GetParam().Commit) << error.toStdString();

  EXPECT_EQ(QFileInfo::exists(target), GetParam().After.has_value());
  if (GetParam().After) {
    EXPECT_EQ(ReadBytes(target), *GetParam().After);
  }
  EXPECT_EQ(FolderEntries(dir.path()), GetParam().After ? QStringList{"ziel.kbsite"} : QStringList{});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SafeWriteTest,
    ::testing::Values(TSafeWriteCase{"CommitReplaces", QByteArray("alter Inhalt"), true, QByteArray("neuer Inhalt")},
                      TSafeWriteCase{"CommitCreates", std::nullopt, true, QByteArray("neuer Inhalt")},
                      TSafeWriteCase{"ExceptionKeepsTarget", QByteArray("alter Inhalt"), false,
                                     QByteArray("alter Inhalt")},
                      TSafeWriteCase{"ExceptionCreatesNothing", std::nullopt, false, std::nullopt}),
    CaseName());

TEST(SafeWrite, StartingCreatesTheFolderAndRemovesAStaleTmp) {
  QTemporaryDir dir;
  const QString target = dir.filePath("ziel.ini");
  WriteBytes(target + ".tmp", "Rest eines Absturzes");
  {
    TSafeWrite file(target);
    EXPECT_FALSE(QFileInfo::exists(file.TmpPath()));
  }

  const QString deeper = dir.filePath("neu/tief/ziel.ini");
  WriteThrough(deeper, "x", true);
  EXPECT_EQ(ReadBytes(deeper), "x");
}

TEST(SafeWrite, ATmpNameThatCannotBeFreedIsReportedAndLeftAlone) {
  QTemporaryDir dir;
  const QString target = dir.filePath("ziel.kbsite");
  QDir().mkpath(target + ".tmp");  // a folder under the temporary name
  EXPECT_EQ(RackoraErrorOf([&] { TSafeWrite file(target); }), "\"ziel.kbsite.tmp\" kann nicht gelöscht werden.");
  EXPECT_TRUE(QFileInfo(target + ".tmp").isDir());
}

// A site file in a shared folder may be a link to the real file, and is readable by a group of
// colleagues: a save replaces the file the link names and keeps the permissions and group.
TEST(SafeWrite, ALinkIsWrittenThroughAndTheReplacedFileKeepsItsPermissionsAndGroup) {
  QTemporaryDir dir;
  const QString real = dir.filePath("echt/Standort.kbsite");
  QDir().mkpath(dir.filePath("echt"));
  WriteBytes(real, "alt");
  ASSERT_TRUE(QFile::link("echt/Standort.kbsite", dir.filePath("Zwischen.kbsite")));
  ASSERT_TRUE(QFile::link(dir.filePath("Zwischen.kbsite"), dir.filePath("Link.kbsite")));
  // Another group than the process's own, where the system lets us choose one.
  const gid_t group = ::getegid() == 0 ? 100 : ::getegid();
  ASSERT_EQ(::chown(QFile::encodeName(real).constData(), static_cast<uid_t>(-1), group), 0);
  ASSERT_EQ(::chmod(QFile::encodeName(real).constData(), 0660), 0);

  {
    TSafeWrite file(dir.filePath("Link.kbsite"));
    EXPECT_EQ(file.Target(), real);
    WriteBytes(file.TmpPath(), "neu");
    file.Commit();
  }
  EXPECT_TRUE(QFileInfo(dir.filePath("Link.kbsite")).isSymLink());
  EXPECT_TRUE(QFileInfo(dir.filePath("Zwischen.kbsite")).isSymLink());
  EXPECT_EQ(ReadBytes(dir.filePath("Link.kbsite")), "neu");
  EXPECT_EQ(FolderEntries(dir.filePath("echt")), QStringList{"Standort.kbsite"});
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(real).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0660U);
  EXPECT_EQ(st.st_gid, group);

  // A link to a file not there yet creates that file.
  ASSERT_TRUE(QFile::link(dir.filePath("echt/Neu.kbsite"), dir.filePath("Neu.kbsite")));
  WriteThroughLink(dir.filePath("Neu.kbsite"));
  EXPECT_TRUE(QFileInfo(dir.filePath("Neu.kbsite")).isSymLink());
  EXPECT_EQ(ReadBytes(dir.filePath("echt/Neu.kbsite")), "neu");
}

}  // namespace
