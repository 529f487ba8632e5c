// The write-then-rename object: a committed write replaces the target, anything else leaves the
// target as it was and no temporary file behind.
#include "SafeWrite.h"
#include "TestFiles.h"
#include "uModel.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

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
    [](const auto& info) { return std::string(info.param.Name); });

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

}  // namespace
