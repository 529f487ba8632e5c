// Both programs run in sessions without a runtime folder (cron, ssh, containers) without a
// warning: they make a private one, and refuse one that someone else prepared.
#include "RuntimeFolder.h"
#include "TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Checks how a missing runtime folder is replaced, once from outside by starting the exporter and
// once by calling ProvideRuntimeFolder in the test's own process. Both point TMPDIR at a fresh
// folder, where a folder named after the user id is expected. The second test changes its own
// environment and therefore sets the variables again at its end.
struct TRun {
  int Code;
  QString Err;
};

// Starts from the inherited environment, so libraries are still found. A program still running
// after 30 seconds yields -1, which fails the caller's check for 0.
TRun RunWithoutRuntimeFolder(const QString& program, const QStringList& args, const QString& temp) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove("XDG_RUNTIME_DIR");
  env.insert("TMPDIR", temp);
  env.insert("HOME", temp);
  QProcess process;
  process.setProcessEnvironment(env);
  process.start(program, args);
  if (!process.waitForFinished(30000)) return {-1, "did not end"};
  return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
}

TEST(RuntimeFolder, TheExporterRunsWithoutAWarning) {
  QTemporaryDir temp;
  const TRun run = RunWithoutRuntimeFolder(RACKORA_EXPORT_EXE, {"--version"}, temp.path());
  EXPECT_EQ(run.Code, 0);
  EXPECT_EQ(run.Err, "");
  const QFileInfo made(QDir(temp.path()).filePath(QStringLiteral("rackora-runtime-%1").arg(getuid())));
  EXPECT_TRUE(made.isDir());
  // Mode 0700 leaves 0 under this mask, while 0755 would leave the read and enter bits of group
  // and others.
  EXPECT_EQ(made.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeGroup | QFile::ExeOther), 0);
}

TEST(RuntimeFolder, AFolderOthersMayEnterIsNotTaken) {
  QTemporaryDir temp;
  const QString folder = QDir(temp.path()).filePath(QStringLiteral("rackora-runtime-%1").arg(getuid()));
  ASSERT_EQ(mkdir(QFile::encodeName(folder).constData(), 0777), 0);
  // The umask trims the mode given to mkdir, for example 0777 to 0755 under 022; chmod sets it in
  // full.
  chmod(QFile::encodeName(folder).constData(), 0777);
  qunsetenv("XDG_RUNTIME_DIR");
  const QByteArray oldTemp = qgetenv("TMPDIR");
  qputenv("TMPDIR", QFile::encodeName(temp.path()));
  EXPECT_EQ(ProvideRuntimeFolder(), "");
  EXPECT_TRUE(qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"));
  // rmdir only removes an empty folder, so this also shows that nothing was put into the refused
  // one.
  ASSERT_EQ(rmdir(QFile::encodeName(folder).constData()), 0);
  const QString made = ProvideRuntimeFolder();  // now it makes its own
  EXPECT_EQ(made, folder);
  EXPECT_EQ(qEnvironmentVariable("XDG_RUNTIME_DIR"), folder);
  qputenv("TMPDIR", oldTemp);
  qunsetenv("XDG_RUNTIME_DIR");
}

}  // namespace
