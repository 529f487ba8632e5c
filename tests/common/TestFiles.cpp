#include "TestFiles.h"

#include "uModel.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

#include <sys/resource.h>

namespace {
// Runs python3 with the arguments; `what` names the run in failure messages.
QString RunProcess(const QString& program, const QStringList& args, int timeoutMs, const QString& what) {
  QProcess p;
  p.start(program, args);
  const bool finished = p.waitForFinished(timeoutMs);
  EXPECT_TRUE(finished) << what.toStdString() << ": " << p.errorString().toStdString();
  // After a timeout the process is killed and waited for again, so that its exit status and output
  // can be read below and no running child is left behind.
  if (!finished) {
    p.kill();
    p.waitForFinished();
  }
  const QString err = QString::fromUtf8(p.readAllStandardError());
  EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << what.toStdString();
  EXPECT_EQ(p.exitCode(), 0) << what.toStdString() << ": " << err.toStdString();
  return QString::fromUtf8(p.readAllStandardOutput());
}

QString RunPython3(const QStringList& args, int timeoutMs, const QString& what) {
  // The system interpreter when there is one: version-manager shims on PATH take a second to start.
  const QString python =
      QFileInfo::exists("/usr/bin/python3") ? QStringLiteral("/usr/bin/python3") : QStringLiteral("python3");
  return RunProcess(python, args, timeoutMs, what);
}
}  // namespace

QString RunProgram(const QString& program, const QStringList& args) {
  return RunProcess(program, args, 60000, program);
}

QByteArray ReadBytes(const QString& path) {
  QFile f(path);
  // EXPECT and not ASSERT, because ASSERT returns without a value and so fits void functions
  // alone; a file that does not open gives empty bytes.
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
  return f.readAll();
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
  f.write(bytes);
}

QByteArray EncodedImage(int w, int h, std::uint32_t color, const char* format) {
  // An opaque colour gets a format without alpha: 0xFFC0E0C0 becomes RGB32, 0x80C0E0C0 ARGB32, so
  // the alpha channel exists just where the colour needs it.
  QImage image(w, h, (color >> 24) == 0xFF ? QImage::Format_RGB32 : QImage::Format_ARGB32);
  image.fill(color);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(image.save(&buffer, format)) << format;
  return bytes;
}

QString RunPython(const QString& script, const QStringList& args) {
  return RunPython3(QStringList{QStringLiteral("-c"), script} + args, 60000, QStringLiteral("python3 -c"));
}

QStringList FolderEntries(const QString& folder) {
  // Subfolders are left out, hidden files are included, so leftover dot files show up as well.
  QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
  return names;
}

QString RunPythonFixture(const QString& script, const QStringList& args) {
  return RunPython3(QStringList{QStringLiteral(RACKORA_FIXTURES "/") + script} + args, 120000, script);
}

QString RackoraErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const ERackoraError& e) {
    // An empty result means that nothing was raised, so an error without a message needs a text of
    // its own to be told apart.
    return e.Message().isEmpty() ? QStringLiteral("<empty message>") : e.Message();
  } catch (const std::exception& e) {
    ADD_FAILURE() << "unexpected exception: " << e.what();
    return QStringLiteral("<other exception>");
  }
  return QString();
}

long PeakRssMB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives ru_maxrss in kilobytes. It is a peak and does not fall when memory is freed, so a
  // test can measure growth but not a decline.
  return usage.ru_maxrss / 1024;
}

TProgramRun RunCapturing(const QString& program, const QStringList& args, const QProcessEnvironment& env) {
  QProcess p;
  if (!env.isEmpty()) p.setProcessEnvironment(env);
  p.start(program, args);
  EXPECT_TRUE(p.waitForFinished(180000)) << program.toStdString();
  TProgramRun run;
  run.ExitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  run.Out = QString::fromUtf8(p.readAllStandardOutput());
  run.Err = QString::fromUtf8(p.readAllStandardError());
  return run;
}
