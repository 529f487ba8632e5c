#include "TestFiles.h"

#include "uModel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

QByteArray ReadBytes(const QString& path) {
  QFile f(path);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
  return f.readAll();
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
  f.write(bytes);
}

QString RunPython(const QString& script, const QStringList& args) {
  QProcess p;
  p.start("python3", QStringList{"-c", script} + args);
  EXPECT_TRUE(p.waitForFinished(60000));
  const QString err = QString::fromUtf8(p.readAllStandardError());
  EXPECT_EQ(p.exitCode(), 0) << err.toStdString();
  return QString::fromUtf8(p.readAllStandardOutput());
}

QStringList FolderEntries(const QString& folder) {
  QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
  return names;
}

QString RunPythonFixture(const QString& script, const QStringList& args) {
  // The system interpreter when there is one: version-manager shims on PATH take a second to start.
  const QString python = QFileInfo::exists("/usr/bin/python3") ? QStringLiteral("/usr/bin/python3") : QStringLiteral("python3");
  QProcess p;
  p.start(python, QStringList{QStringLiteral(RACKORA_FIXTURES "/") + script} + args);
  EXPECT_TRUE(p.waitForFinished(120000)) << script.toStdString();
  const QString err = QString::fromUtf8(p.readAllStandardError());
  EXPECT_EQ(p.exitCode(), 0) << script.toStdString() << ": " << err.toStdString();
  return QString::fromUtf8(p.readAllStandardOutput());
}

QString RackoraErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const ERackoraError& e) {
    return e.Message().isEmpty() ? QStringLiteral("<empty message>") : e.Message();
  } catch (const std::exception& e) {
    ADD_FAILURE() << "unexpected exception: " << e.what();
    return QStringLiteral("<other exception>");
  }
  return QString();
}
