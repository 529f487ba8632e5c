// One window per user, with the real program: a second start hands its site file to the window
// that runs and ends; a socket left by a crashed program does not stop the next one.
#include "TestFiles.h"
#include "uSample.h"
#include "uWorkspace.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// Runs the real program as separate processes against a throwaway home folder and checks what
// happens when it is started again, finds a leftover at its socket path or gets a wrong argument.
// Environment sends home, configuration and runtime folder into that folder, so both starts meet
// at the same socket and the user's own settings stay out of it. The hand-over tests call
// StartFirst before StartAgain, because a later start is expected to end by itself once a window
// runs. Results are read from outside: exit codes, error output and files.
class InstanceLinkTest : public ::testing::Test {
 protected:
  QTemporaryDir FHome;
  QProcess FFirst;

  // Runs before the members are destroyed, so the window is gone before FHome removes the folder
  // it works in. In a test that started no window both calls do nothing.
  void TearDown() override {
    FFirst.kill();
    FFirst.waitForFinished();
  }
  QString Runtime() const { return FHome.filePath("run"); }
  QString Socket() const { return QDir(Runtime()).filePath("rackora.socket"); }
  QString DataFolder() const { return FHome.filePath("Documents/Rackora/Standorte"); }

  QProcessEnvironment Environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", FHome.path());
    env.insert("XDG_CONFIG_HOME", FHome.filePath(".config"));
    env.insert("XDG_RUNTIME_DIR", Runtime());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    return env;
  }
  void SetUp() override {
    ASSERT_TRUE(QDir().mkpath(Runtime()));
    // The runtime folder has to belong to its owner alone (0700); mkpath leaves the mode to the
    // umask.
    QFile::setPermissions(Runtime(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  void StartFirst() {
    FFirst.setProcessEnvironment(Environment());
    FFirst.start(RACKORA_EXE, {});
    ASSERT_TRUE(FFirst.waitForStarted());
    // A regular file at that path does not count as open, otherwise the leftover one test puts
    // there would end this wait before the program has replaced it.
    ASSERT_TRUE(WaitFor([&] { return QFileInfo(Socket()).exists() && !QFileInfo(Socket()).isFile(); }))
        << "the first start opens no socket";
  }
  // A later start: its exit code, or -1 when it does not end by itself.
  int StartAgain(const QStringList& args) {
    QProcess second;
    second.setProcessEnvironment(Environment());
    second.start(RACKORA_EXE, args);
    // A start that opened a window of its own would run on; the limit turns that into -1 instead
    // of a hanging test.
    if (!second.waitForFinished(15000)) {
      second.kill();
      second.waitForFinished();
      return -1;
    }
    return second.exitCode();
  }
  static bool WaitFor(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    // The condition is tested before the clock, so one that already holds costs no wait. No event
    // loop runs here, so it may only look at things that change from outside, such as files.
    while (!done()) {
      if (clock.elapsed() > 15000) return false;
      QThread::msleep(50);
    }
    return true;
  }
};

TEST_F(InstanceLinkTest, ASecondStartHandsItsSiteFileToTheRunningWindow) {
  StartFirst();
  auto site = BuildSampleSite();
  site->Name = "Außenstelle Nord";
  site->Id = "{0A0A0A0A-0000-0000-0000-00000000000A}";
  const QString file = FHome.filePath("Nord.kbsite");
  TWorkspace::WriteSiteFile(*site, file);

  EXPECT_EQ(StartAgain({file}), 0);
  // The running window stores the site in its own time, hence the polling. The stored file is
  // named after the site, not after Nord.kbsite.
  EXPECT_TRUE(WaitFor([&] { return QFileInfo::exists(QDir(DataFolder()).filePath("Außenstelle Nord.kbsite")); }))
      << FolderEntries(DataFolder()).join(", ").toStdString();
  EXPECT_EQ(StartAgain({}), 0);  // without a file: the window comes to the front
  EXPECT_EQ(FFirst.state(), QProcess::Running);
}

TEST_F(InstanceLinkTest, ASocketLeftByACrashedProgramIsReplaced) {
  WriteBytes(Socket(), "left over");  // no program listens there
  StartFirst();
  EXPECT_EQ(StartAgain({}), 0);
}

TEST_F(InstanceLinkTest, AWrongCommandLineIsRefusedWithoutADisplayInTheChosenLanguage) {
  const std::pair<const char*, const char*> cases[] = {{"Deutsch", "Aufruf: rackora"}, {"English", "Usage: rackora"}};
  ASSERT_TRUE(QDir().mkpath(FHome.filePath(".config/Rackora")));
  for (const auto& [language, usage] : cases) {
    WriteBytes(FHome.filePath(".config/Rackora/Rackora.ini"), QByteArray("[Allgemein]\nSprache=") + language + "\n");
    QProcess bad;
    QProcessEnvironment env = Environment();
    // With neither a display nor the offscreen platform, a program that set up its window system
    // before reading the arguments would fail over the display instead of printing its usage.
    env.remove("QT_QPA_PLATFORM");
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    bad.setProcessEnvironment(env);
    bad.start(RACKORA_EXE, {"--bogus"});
    ASSERT_TRUE(bad.waitForFinished(15000));
    EXPECT_EQ(bad.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(bad.exitCode(), 2);
    const QString err = QString::fromUtf8(bad.readAllStandardError());
    EXPECT_TRUE(err.contains(usage)) << err.toStdString();
    EXPECT_TRUE(err.contains("--bogus")) << err.toStdString();
    EXPECT_FALSE(err.contains("display")) << err.toStdString();
  }
}

}  // namespace
