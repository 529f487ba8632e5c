#pragma once
// Small helpers for tests that work with real files: bytes, images, python3 and errors.

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <ostream>

// Failed expectations show texts as text, not as arrays of 2-byte objects.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

QByteArray ReadBytes(const QString& path);
void WriteBytes(const QString& path, const QByteArray& bytes);
// The bytes of a w × h image in one colour (0xAARRGGBB), encoded in the format Qt names so.
QByteArray EncodedImage(int w, int h, std::uint32_t color, const char* format = "PNG");
// Runs a program; returns its standard output, fails the test when it fails.
QString RunProgram(const QString& program, const QStringList& args);
// What a program said and how it ended, for tests of its failures.
struct TProgramRun {
  int ExitCode = -1;  // -1: it crashed or did not end
  QString Out, Err;
};
// Runs a program with the environment (the test's own when empty) and waits for its end.
TProgramRun RunCapturing(const QString& program, const QStringList& args,
                         const QProcessEnvironment& env = QProcessEnvironment());
// Runs python3 with the script and arguments; returns its standard output, fails the test on error.
QString RunPython(const QString& script, const QStringList& args = {});
// The file names of a folder, sorted.
QStringList FolderEntries(const QString& folder);
// Runs a python3 script of tests/fixtures with the arguments; returns its standard output.
QString RunPythonFixture(const QString& script, const QStringList& args = {});
// The most memory the process has held so far, in MB.
long PeakRssMB();
// The message of the ERackoraError the action raises; empty when it raises none. Any other
// exception fails the test.
QString RackoraErrorOf(const std::function<void()>& action);
