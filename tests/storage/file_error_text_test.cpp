// German reasons for failed file operations: the English system texts that Qt, std::filesystem and
// libzip pass on are replaced, everything else stays as it was.
#include "CaseName.h"
#include "FileErrorText.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <ostream>
#include <system_error>

// Checks the translation of system error texts into German along three ways: a plain text, a QFile
// that has just failed, and an errno value. The table covers texts with a prefix, overlapping
// texts and texts that must pass unchanged. The other two tests provoke real failures and pass
// error numbers directly.
struct ReasonCase {
  const char* Name;
  QString Reason;  // as the system layer gives it
  QString German;
};
// GoogleTest finds this by argument type and prints the short name in place of the raw bytes of
// the struct.
void PrintTo(const ReasonCase& c, std::ostream* os) { *os << c.Name; }

class GermanFileErrorTest : public ::testing::TestWithParam<ReasonCase> {};

TEST_P(GermanFileErrorTest, SystemTextsBecomeGerman) {
  // Compared as std::string so that a failure prints readable text, umlauts included.
  EXPECT_EQ(GermanFileError(GetParam().Reason).toStdString(), GetParam().German.toStdString());
}

// "Too many open files" is the beginning of "Too many open files in system". Were the shorter text
// replaced first, "open: Zu viele geöffnete Dateien in system" would come out, half translated.
// The text before the colon is kept, as in "Can't open file: ". The ErrorCode case asks the
// standard library for its wording instead of spelling it out.
INSTANTIATE_TEST_SUITE_P(
    Reasons, GermanFileErrorTest,
    ::testing::Values(ReasonCase{"QtPermission", "Permission denied", "Zugriff verweigert"},
                      ReasonCase{"DiskFull", "No space left on device", "Kein Speicherplatz mehr auf dem Datenträger"},
                      ReasonCase{"LibzipPrefix", "Can't open file: Read-only file system",
                                 "Can't open file: Der Datenträger ist schreibgeschützt"},
                      ReasonCase{"ErrorCode",
                                 QString::fromStdString(std::make_error_code(std::errc::file_too_large).message()),
                                 "Die Datei ist zu groß"},
                      ReasonCase{"LongerTextFirst", "open: Too many open files in system",
                                 "open: Zu viele geöffnete Dateien im System"},
                      ReasonCase{"ShorterText", "open: Too many open files", "open: Zu viele geöffnete Dateien"},
                      ReasonCase{"AlreadyGerman", "Größe stimmt nicht", "Größe stimmt nicht"},
                      ReasonCase{"UnknownStaysAsItIs", "Unknown error", "Unknown error"}, ReasonCase{"Empty", "", ""}),
    CaseName());

TEST(GermanFileError, ReasonsOfRealFiles) {
  QTemporaryDir dir;
  QFile missing(dir.filePath("fehlt.kbsite"));
  // The failed open has to come first: it leaves in the QFile the error that is translated next.
  EXPECT_FALSE(missing.open(QIODevice::ReadOnly));
  EXPECT_EQ(GermanFileError(missing), QStringLiteral("Datei oder Ordner nicht gefunden"));
  QFile folder(dir.path());
  EXPECT_FALSE(folder.open(QIODevice::WriteOnly));
  EXPECT_EQ(GermanFileError(folder), QStringLiteral("Das ist ein Ordner"));
}

TEST(GermanFileError, ErrnoTexts) {
  EXPECT_EQ(GermanErrnoText(EACCES), QStringLiteral("Zugriff verweigert"));
  EXPECT_EQ(GermanErrnoText(ENOSPC), QStringLiteral("Kein Speicherplatz mehr auf dem Datenträger"));
  // Zero is no error and EINTR has no German text here; both give an empty string, not an English
  // one.
  EXPECT_TRUE(GermanErrnoText(0).isEmpty());
  EXPECT_TRUE(GermanErrnoText(EINTR).isEmpty());
}
