// The texts of the about dialog that need no window.
#include "AboutInfo.h"
#include "CaseName.h"

#include <QFile>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
// Checks the functions that build the about dialog's texts and judge its links, with plain strings
// and one temporary settings file, so that neither a window nor an application object is needed.
// Two tables drive the version and link checks; the other tests cover the compiler line, the maker
// values, the mail link and the system information. The link builder and the link check are also
// tested against each other, since both must agree on the one subject that is allowed.
struct AboutVersionCase {
  const char* Name;
  const char* Dotted;
  const char* Shown;
};

class AboutVersionTest : public ::testing::TestWithParam<AboutVersionCase> {};

TEST_P(AboutVersionTest, FourNumbersOrQuestionMark) { EXPECT_EQ(FourPartVersion(GetParam().Dotted), GetParam().Shown); }

// Missing parts are filled with 0, so "7" becomes 7.0.0.0. More than four parts, a part that is no
// number and an empty text all give "?" and not a shortened or guessed version.
INSTANTIATE_TEST_SUITE_P(Versions, AboutVersionTest,
                         ::testing::Values(AboutVersionCase{"Three", "2.0.0", "2.0.0.0"},
                                           AboutVersionCase{"One", "7", "7.0.0.0"},
                                           AboutVersionCase{"Four", "1.2.3.45", "1.2.3.45"},
                                           AboutVersionCase{"Five", "1.2.3.4.5", "?"},
                                           AboutVersionCase{"Empty", "", "?"}, AboutVersionCase{"Letters", "2.x", "?"}),
                         CaseName());

TEST(AboutInfoTest, ProgramVersionAndCompilerLine) {
  EXPECT_TRUE(QRegularExpression(R"(^\d+\.\d+\.\d+\.\d+$)").match(ProgramVersion()).hasMatch())
      << ProgramVersion().toStdString();
  const QString compiler = CompilerText();
  EXPECT_TRUE(compiler.contains(QRegularExpression(R"(^(GCC|Clang|MSVC) \d+)"))) << compiler.toStdString();
  // The line ends with processor and kernel in brackets, for example "(x86_64-linux)".
  EXPECT_TRUE(compiler.endsWith("(" + QSysInfo::buildCpuArchitecture() + "-" + QSysInfo::kernelType() + ")"));
  EXPECT_TRUE(ProgramFileDate().isValid());
  // A date can be valid and still be just the origin value, so both are checked.
  EXPECT_NE(ProgramFileDate(), DateTimeOrigin());
}

TEST(AboutInfoTest, MakerValuesFromTheFileOrBuiltIn) {
  QTemporaryDir dir;
  const QString ini = dir.filePath("Rackora.ini");
  EXPECT_EQ(MakerValue(ini, "Name"), DefaultMakerValue("Name"));  // no file
  QFile file(ini);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // The same key under [Allgemein] shows that the section counts, and the blanks around "Firma"
  // show the trimming.
  file.write("[Allgemein]\nName=Falsch\n[Hersteller]\nName=  Firma  \nTelefon=\n");
  // Closing writes the buffered text out; before that MakerValue could still find an empty file.
  file.close();
  EXPECT_EQ(MakerValue(ini, "Name"), "Firma");                  // the settings file's own trimming only
  EXPECT_EQ(MakerValue(ini, "Telefon"), "");                    // set empty: empty
  EXPECT_EQ(MakerValue(ini, "Fax"), DefaultMakerValue("Fax"));  // missing key: built in
  for (const char* key : {"Name", "Kurzname", "Anschrift", "Telefon", "Fax", "Web", "EMail"})
    EXPECT_FALSE(DefaultMakerValue(key).isEmpty()) << key;
}

TEST(AboutInfoTest, TheMailLinkCarriesTheProgramsSubject) {
  EXPECT_EQ(MailTarget("a@x.example"), "mailto:a@x.example?subject=Rackora%20" + ProgramVersion());
  // Ties the builder to the check: if only one of them changed the subject, the program's own mail
  // link would no longer open.
  EXPECT_TRUE(IsSafeLinkTarget(MailTarget("a@x.example")));
}

TEST(AboutInfoTest, SystemInformationEndsWithTheSummaryWithoutTrailingBlanks) {
  // The summary ends in an empty line, blanks and a tab. None of it may survive, which leaves 6
  // program lines + 2 summary lines = 8.
  const QString text = SystemInfoText("/x/Rackora.ini", "Zeile 1\r\nZeile 2\r\n\r\n  \t");
  const QStringList lines = text.split("\r\n");
  ASSERT_EQ(lines.size(), 8);
  EXPECT_EQ(lines[5], "Einstellungen : /x/Rackora.ini");
  EXPECT_EQ(lines[6], "Zeile 1");
  EXPECT_EQ(lines[7], "Zeile 2");
  // indexOf finds the first colon, so colons inside a value, as in a time, do not disturb the
  // check of the label width.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(lines[i].indexOf(':'), 14) << lines[i].toStdString();
}

struct AboutTargetCase {
  const char* Name;
  const char* Target;
  bool Safe;
};

class AboutTargetTest : public ::testing::TestWithParam<AboutTargetCase> {};

TEST_P(AboutTargetTest, OnlyWebMailAndPhoneLinksAreOpened) {
  EXPECT_EQ(IsSafeLinkTarget(QString::fromUtf8(GetParam().Target).replace("$V", ProgramVersion())), GetParam().Safe);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, AboutTargetTest,
    ::testing::Values(
        AboutTargetCase{"Https", "https://www.x.example/a?b=c", true},
        AboutTargetCase{"HttpCapitals", "HTTP://X", true},
        AboutTargetCase{"Mail", "mailto:a@x.example?subject=Rackora%20$V", true},
        AboutTargetCase{"MailWithoutFields", "mailto:a@x.example", true},
        AboutTargetCase{"MailWithAttachment", "mailto:a@x.example?subject=Rackora%20$V&attach=/etc/passwd", false},
        AboutTargetCase{"MailWithAttachmentInCapitals", "mailto:a@x.example?ATTACH=/etc/passwd", false},
        AboutTargetCase{"MailWithBody", "mailto:a@x.example?body=Hallo", false},
        AboutTargetCase{"MailWithOtherSubject", "mailto:a@x.example?subject=Hallo", false},
        AboutTargetCase{"MailWithTwoSubjects", "mailto:a@x.example?subject=Rackora%20$V&subject=Rackora%20$V", false},
        AboutTargetCase{"Phone", "tel:+49711", true}, AboutTargetCase{"LocalFile", "file:///etc/passwd", false},
        AboutTargetCase{"Program", "/usr/bin/xterm", false}, AboutTargetCase{"OtherScheme", "httpx:/bin/sh", false},
        AboutTargetCase{"WebWithoutHost", "https:///etc/passwd", false}, AboutTargetCase{"Empty", "", false}),
    CaseName());
}  // namespace
