// rackora-export run as a program: the sample site's pages as PNG files, and hostile input.
#ifdef RACKORA_EXPORT_EXE

#include "CaseName.h"
#include "PageOutput.h"
#include "PdfTools.h"
#include "TestFiles.h"
#include "uPrint.h"
#include "uSample.h"
#include "uWorkspace.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The exit code starts at -1, which also stands for a crash, so an unfilled result cannot pass for
// a success.
struct TRun {
  int ExitCode = -1;
  QString Out, Err;
};

// `fileLimitKb` > 0: no file of the run may grow beyond it, as if the disk were that full. The
// shell ignores SIGXFSZ for the exporter, so a write past it fails with EFBIG instead of killing it.
TRun RunExport(const QStringList& args, int fileLimitKb = 0) {
  QProcess p;
  // With sh -c, the first argument after the script becomes $0 and the rest "$@". The program path
  // and its arguments thus reach exec as they are, with no quoting of blanks or umlauts. Because
  // exec replaces the shell, the exit status read below is the exporter's own. An ignored signal
  // stays ignored across exec, which the trap relies on.
  if (fileLimitKb > 0)
    p.start("sh", QStringList{"-c", QStringLiteral("trap '' XFSZ; ulimit -f %1; exec \"$0\" \"$@\"").arg(fileLimitKb),
                              QStringLiteral(RACKORA_EXPORT_EXE)} +
                      args);
  else
    p.start(QStringLiteral(RACKORA_EXPORT_EXE), args);
  // Waits up to three minutes. The exit status and the remaining output are read only afterwards.
  EXPECT_TRUE(p.waitForFinished(180000));
  TRun run;
  // Qt's exit code means something only after a normal exit, so the status is asked first.
  run.ExitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;  // -1: crashed
  run.Out = QString::fromUtf8(p.readAllStandardOutput());
  run.Err = QString::fromUtf8(p.readAllStandardError());
  return run;
}

// The optional change is applied to the site before it is written, so a test can alter the sample
// without a file of its own. The returned path lies in the caller's temporary folder and
// disappears with it.
QString WriteSample(const QTemporaryDir& dir, const std::function<void(TSite&)>& change = {}) {
  std::unique_ptr<TSite> site = BuildSampleSite();
  // Calling an empty std::function would throw, and most tests pass no change.
  if (change) change(*site);
  const QString path = dir.filePath("Hauptsitz.kbsite");
  TWorkspace::WriteSiteFile(*site, path);
  return path;
}

struct TSampleCase {
  const char* Name;
  QStringList Extra;
  QSize Size;
  QString Resolution;  // the PNG's pHYs chunk: pixels per metre across, down, unit (1 = metre)
};

// The pHYs chunk of a PNG file, read independently of Qt.
QString PngResolution(const QString& path) {
  // Starts behind the 8 signature bytes and steps from chunk to chunk: 4 bytes of length, 4 of
  // type, the data and 4 of checksum, hence 12 + length. The 9 data bytes of pHYs hold two
  // big-endian 32-bit numbers and the unit byte. A file without this chunk gives an empty text.
  return RunPython(
             "import struct, sys\n"
             "data = open(sys.argv[1], 'rb').read()\n"
             "pos = 8\n"
             "while pos < len(data):\n"
             "    length, kind = struct.unpack('>I4s', data[pos:pos + 8])\n"
             "    if kind == b'pHYs': print(*struct.unpack('>IIB', data[pos + 8:pos + 17]))\n"
             "    pos += 12 + length\n",
             {path})
      .trimmed();
}

class ExportSampleTest : public ::testing::TestWithParam<TSampleCase> {};

// Checks the folder, the picture sizes and the printed lines of one run against each other, once
// for each width.
TEST_P(ExportSampleTest, EveryPageAsPng) {
  QTemporaryDir dir;
  const QString site = WriteSample(dir);
  const QString out = dir.filePath("seiten");
  const TRun run = RunExport(QStringList{site, out} + GetParam().Extra);
  ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();

  // Floor plan page; rack A1 with its panel and switch; the wall rack with its panel.
  const std::unique_ptr<TSite> loaded = TWorkspace::LoadSiteFile(site);
  // Counts the pages from the file as loaded again, the same input the exporter had, and not from
  // the site in memory.
  const TPageList pages = BuildPages(loaded.get(), true);
  ASSERT_EQ(pages.size(), 6u);
  QStringList expected;
  // Numbering starts at 1 and uses at least two digits, so the first file is Hauptsitz_01.png.
  for (int i = 1; i <= 6; ++i) expected << QStringLiteral("Hauptsitz_%1.png").arg(ZeroPad(i, 2));
  EXPECT_EQ(FolderEntries(out), expected);
  for (const QString& name : expected) EXPECT_EQ(QImageReader(QDir(out).filePath(name)).size(), GetParam().Size);
  EXPECT_EQ(PngResolution(QDir(out).filePath(expected[0])), GetParam().Resolution);

  const QStringList lines = run.Out.split('\n', Qt::SkipEmptyParts);
  // One line per page and a summary: 6 + 1 = 7. Asserted because the lines are read by index.
  ASSERT_EQ(lines.size(), 7);
  EXPECT_EQ(lines[0], "Seite 1 / 6: Hauptsitz_01.png  Grundriss: Erdgeschoss");
  EXPECT_EQ(lines[1], "Seite 2 / 6: Hauptsitz_02.png  Netzwerkschrank: Rack A1");
  EXPECT_EQ(lines[3], "Seite 4 / 6: Hauptsitz_04.png  Switch: SW-Core-01");
  EXPECT_TRUE(lines[6].startsWith("6 Seiten")) << lines[6].toStdString();
}

// The page is A4 landscape, 297 mm wide, so the resolution follows from the width: 3508 / 0.297 =
// 11811 pixels per metre, 1754 / 0.297 = 5906 and 297 / 0.297 = 1000. The height keeps the ratio
// 210 to 297. The option is accepted with its value as the next argument or after an equals sign.
INSTANTIATE_TEST_SUITE_P(
    Widths, ExportSampleTest,
    ::testing::Values(TSampleCase{"Default", {}, QSize(3508, 2480), "11811 11811 1"},  // 300 dpi
                      TSampleCase{"Preview", {"--width", "1754"}, QSize(1754, 1240), "5906 5906 1"},
                      TSampleCase{"WidthWithEquals", {"--width=297"}, QSize(297, 210), "1000 1000 1"}),
    CaseName());

TEST(Export, AnUndecodablePlanStillGivesItsPage) {
  QTemporaryDir dir;
  const QString site = WriteSample(dir, [](TSite& s) {
    // The sample's first building and its first floor, the one whose plan makes page 1.
    auto* floor = static_cast<TFloor*>(s.Children()[0]->Children()[0].get());
    floor->SetPlan(QByteArray::fromHex("89504e470d0a1a0a0000000d49484452000075300000753008060000"), ".png");
  });
  const TRun run = RunExport({site, dir.filePath("out"), "--width", "297"});
  EXPECT_EQ(run.ExitCode, 0) << run.Err.toStdString();
  // Still six files: the plan that cannot be drawn does not cost its page or the pages after it.
  EXPECT_EQ(FolderEntries(dir.filePath("out")).size(), 6);
}

// A site whose plan is an MNG once aborted the exporter (heap corruption in the MNG decoder); one
// whose plan is a progressive JPEG claiming 20000 × 20000 pixels took it to 2.6 GB.
TEST(Export, HostilePlanPicturesStillGiveThePlanPage) {
  for (const char* name : {"export-site-mng-plan-abort.kbsite", "memory-site-progressive-jpeg-plan-20000.kbsite"}) {
    // A new folder for each fixture, so the second run cannot be judged by the first one's PDF.
    QTemporaryDir dir;
    const TRun run = RunExport({QStringLiteral(RACKORA_FIXTURES "/hostile/") + name, dir.filePath("x.pdf")});
    EXPECT_EQ(run.ExitCode, 0) << name << ": " << run.Err.toStdString();
    EXPECT_EQ(PdfPageCount(dir.filePath("x.pdf")), 1) << name;
  }
}

TEST(Export, PdfTargetWritesOneDocumentWithThePreviewsPages) {
  QTemporaryDir dir;
  const QString site = WriteSample(dir);
  // The capitals are deliberate: the ending selects PDF output whatever its letter case.
  const QString pdf = dir.filePath("Seiten.PDF");
  const TRun run = RunExport({site, pdf});
  ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
  EXPECT_EQ(PdfPageCount(pdf), 6);
  // A4 in landscape, given in points of 1/72 inch: 297 mm are 842 and 210 mm are 595.
  EXPECT_EQ(PdfInfo(pdf, "Page size"), "842 x 595 pts (A4)");
  const QStringList lines = run.Out.split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 7);
  // Unlike the PNG output, the line names no file, since the pages share one document.
  EXPECT_EQ(lines[1], "Seite 2 / 6: Netzwerkschrank: Rack A1");
  EXPECT_TRUE(lines[6].startsWith("6 Seiten als PDF")) << lines[6].toStdString();

  // The same pages as the program's own PDF of the site.
  const std::unique_ptr<TSite> loaded = TWorkspace::LoadSiteFile(site);
  // The site must stay loaded until the PDF is written, because the page list points into it.
  const QString own = dir.filePath("eigen.pdf");
  WritePagesPdf(BuildPages(loaded.get(), true), own);
  // Compares the text page by page, so a difference in content or in page order shows up with its
  // page number.
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(PdfText(pdf, i), PdfText(own, i)) << "page " << i;
  // Nothing else may remain beside the site and the two documents, such as a temporary file.
  EXPECT_EQ(FolderEntries(dir.path()), QStringList({"Hauptsitz.kbsite", "Seiten.PDF", "eigen.pdf"}));
}

// A data folder: every site, sorted by name; a damaged file is named and skipped, and sites with
// the same name keep their own pages.
TEST(Export, DataFolderExportsEverySite) {
  QTemporaryDir dir;
  const QString data = dir.filePath("Standorte");
  QDir().mkpath(data);
  std::unique_ptr<TSite> site = BuildSampleSite();
  TWorkspace::WriteSiteFile(*site, data + "/a.kbsite");
  // A new id makes the second file a different site that merely shares its name with the first.
  site->Id = NewId();
  TWorkspace::WriteSiteFile(*site, data + "/b.kbsite");  // also "Hauptsitz"
  site->Name = "Außenstelle";
  site->DeleteChild(site->Children()[0].get());
  site->Id = NewId();
  TWorkspace::WriteSiteFile(*site, data + "/c.kbsite");  // no pages
  WriteBytes(data + "/kaputt.kbsite", "kein ZIP");

  const TRun png = RunExport({data, dir.filePath("out"), "--width", "297"});
  // One unreadable file is enough for exit code 1, even though the other sites were exported.
  EXPECT_EQ(png.ExitCode, 1);
  EXPECT_TRUE(png.Err.contains("kaputt.kbsite")) << png.Err.toStdString();
  const QStringList files = FolderEntries(dir.filePath("out"));
  // Six pages from each of the two sites named Hauptsitz; the third site adds none.
  EXPECT_EQ(files.size(), 12);
  // The second site of the same name gets " (2)" in its file names, so its pages do not overwrite
  // those of the first.
  EXPECT_TRUE(files.contains("Hauptsitz_06.png") && files.contains("Hauptsitz (2)_06.png"))
      << files.join(' ').toStdString();
  EXPECT_TRUE(png.Out.contains("12 Seiten")) << png.Out.toStdString();

  const TRun pdf = RunExport({data, dir.filePath("alle.pdf")});
  EXPECT_EQ(pdf.ExitCode, 1);
  EXPECT_EQ(PdfPageCount(dir.filePath("alle.pdf")), 12);
  // In a shared PDF the page numbers run through all sites instead of starting again at 1 for
  // each.
  EXPECT_TRUE(PdfText(dir.filePath("alle.pdf"), 12).contains("Seite 12 / 12"));
  EXPECT_FALSE(QFileInfo::exists(data + "/Gerätetypen.kbtypes"));  // the folder is only read
}

// Pages that do not fit: the German reason and a failure code, never a summary of pages written,
// and no half file under a target name (a PNG page that fitted would stay).
TEST(Export, FilesThatDoNotFitAreReportedAsNotWritten) {
  QTemporaryDir dir;
  const QString site = WriteSample(dir);
  // Covers both kinds of output: one document, and a folder with a file per page.
  for (const QString& target : {dir.filePath("Seiten.pdf"), dir.filePath("png")}) {
    const TRun run = RunExport({site, target}, 100);  // every page needs more than 100 KB
    EXPECT_EQ(run.ExitCode, 1) << run.Out.toStdString();
    EXPECT_TRUE(run.Err.contains("Die Datei ist zu groß")) << run.Err.toStdString();
    EXPECT_FALSE(run.Out.contains("geschrieben")) << run.Out.toStdString();
  }
  // The site file was written by the test process itself, outside the limit, and is the one entry
  // that may be left.
  EXPECT_EQ(FolderEntries(dir.path()), QStringList({"Hauptsitz.kbsite"}));
  EXPECT_EQ(FolderEntries(dir.filePath("png")), QStringList());
}

struct TBadCase {
  const char* Name;
  // Prepares the folder and returns the arguments.
  std::function<QStringList(const QTemporaryDir&)> Args;
  int ExitCode;
  QString ErrContains;
};

class ExportFailureTest : public ::testing::TestWithParam<TBadCase> {};

// Errors go to the error stream alone. The normal output must stay empty, so a script reading it
// never sees a page line from a failed run.
TEST_P(ExportFailureTest, GermanReasonAndExitCode) {
  QTemporaryDir dir;
  const TRun run = RunExport(GetParam().Args(dir));
  EXPECT_EQ(run.ExitCode, GetParam().ExitCode) << run.Err.toStdString();
  EXPECT_TRUE(run.Err.contains(GetParam().ErrContains)) << run.Err.toStdString();
  EXPECT_TRUE(run.Out.isEmpty()) << run.Out.toStdString();
}

QString ZipWith(const QTemporaryDir& dir, const QString& name, const QString& entry, const QByteArray& content) {
  const QString path = dir.filePath(name);
  // The content travels as hexadecimal text, because a command line argument cannot carry
  // arbitrary bytes such as zero.
  RunPython(
      "import sys, zipfile\nwith zipfile.ZipFile(sys.argv[1], 'w') as z: z.writestr(sys.argv[2], "
      "bytes.fromhex(sys.argv[3]))",
      {path, entry, QString::fromLatin1(content.toHex())});
  return path;
}

// Exit code 1 stands for files and targets that cannot be used, 2 for a wrong command line. The
// option cases name a site file that they do not create and still expect 2, so the arguments are
// checked before the site is opened. The expected text is a fragment: the file name where the
// exact reason may vary, otherwise part of the message.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExportFailureTest,
    ::testing::Values(
        TBadCase{"MissingFile",
                 [](const QTemporaryDir& d) {
                   return QStringList{d.filePath("fehlt.kbsite"), d.filePath("o")};
                 },
                 1, "fehlt.kbsite\" wurde nicht gefunden."},
        TBadCase{"NotAZip",
                 [](const QTemporaryDir& d) {
                   WriteBytes(d.filePath("kaputt.kbsite"), QByteArray(5000, '\x5A'));
                   return QStringList{d.filePath("kaputt.kbsite"), d.filePath("o")};
                 },
                 1, "kaputt.kbsite"},
        TBadCase{"ZipWithoutSiteJson",
                 [](const QTemporaryDir& d) {
                   // A valid archive without the entry the loader needs, so reading fails one step
                   // later than for a file that is no archive.
                   return QStringList{ZipWith(d, "leer.kbsite", "readme.txt", "hallo"), d.filePath("o")};
                 },
                 1, "leer.kbsite"},
        TBadCase{"SiteJsonNotJson",
                 [](const QTemporaryDir& d) {
                   // The entry has the right name, but its JSON breaks off inside the array.
                   return QStringList{ZipWith(d, "text.kbsite", "site.json", "{\"site\": [1, 2"), d.filePath("o")};
                 },
                 1, "text.kbsite"},
        TBadCase{"TargetIsAFile",
                 [](const QTemporaryDir& d) {
                   // An existing file stands where the output folder would have to be created.
                   WriteBytes(d.filePath("datei"), "x");
                   return QStringList{WriteSample(d), d.filePath("datei")};
                 },
                 1, "Zielordner"},
        TBadCase{"EmptyFolder",
                 [](const QTemporaryDir& d) {
                   return QStringList{d.path(), d.filePath("o")};
                 },
                 1, "gibt es keine Standort-Dateien"},
        TBadCase{"PdfInMissingFolderIsAFile",
                 [](const QTemporaryDir& d) {
                   WriteBytes(d.filePath("datei"), "x");
                   // "datei" is a file and cannot serve as a folder, so the PDF below it cannot be
                   // created.
                   return QStringList{WriteSample(d), d.filePath("datei/s.pdf")};
                 },
                 1, "s.pdf"},
        TBadCase{"NoArguments", [](const QTemporaryDir&) { return QStringList{}; }, 2, "Aufruf: rackora-export"},
        TBadCase{"OneArgument", [](const QTemporaryDir& d) { return QStringList{d.filePath("a.kbsite")}; }, 2,
                 "Aufruf: rackora-export"},
        TBadCase{"WidthNotANumber",
                 [](const QTemporaryDir& d) {
                   return QStringList{"a.kbsite", d.path(), "--width", "breit"};
                 },
                 2, "Ungültige Breite \"breit\""},
        TBadCase{"WidthTooLarge",
                 [](const QTemporaryDir& d) {
                   return QStringList{"a.kbsite", d.path(), "--width", "99999"};
                 },
                 2, "Ungültige Breite"},
        TBadCase{"WidthMissing",
                 [](const QTemporaryDir& d) {
                   return QStringList{"a.kbsite", d.path(), "--width"};
                 },
                 2, "--width"},
        TBadCase{"UnknownOption",
                 [](const QTemporaryDir& d) {
                   return QStringList{"a.kbsite", d.path(), "--farbe"};
                 },
                 2, "Unbekannte Option"}),
    CaseName());

struct TInfoCase {
  const char* Name;
  QString Option;
  QStringList OutContains;
};

class ExportInfoTest : public ::testing::TestWithParam<TInfoCase> {};

// These options take precedence over the export: the named site file does not exist, yet the run
// succeeds and creates no target.
TEST_P(ExportInfoTest, PrintsItsTextAndExportsNothing) {
  QTemporaryDir dir;
  const TRun run = RunExport({GetParam().Option, dir.filePath("a.kbsite"), dir.filePath("o")});
  EXPECT_EQ(run.ExitCode, 0) << run.Err.toStdString();
  for (const QString& text : GetParam().OutContains) EXPECT_TRUE(run.Out.contains(text)) << run.Out.toStdString();
  EXPECT_FALSE(QFileInfo::exists(dir.filePath("o")));
}

// Searched for one by one, so the layout between these parts of the help may change without
// breaking the test.
const QStringList HelpTexts = {"Aufruf: rackora-export STANDORT ZIEL",
                               ".pdf",
                               "Datenordner",
                               "Optionen:",
                               "--width PX",
                               "-h, --help",
                               "Zeigt diese Hilfe an.",
                               "-V, --version"};
// Ends after the major number, so the digits behind it are left open.
const QStringList VersionTexts = {"rackora-export 2."};

INSTANTIATE_TEST_SUITE_P(Options, ExportInfoTest,
                         ::testing::Values(TInfoCase{"Help", "--help", HelpTexts}, TInfoCase{"H", "-h", HelpTexts},
                                           TInfoCase{"Version", "--version", VersionTexts},
                                           TInfoCase{"V", "-V", VersionTexts}),
                         CaseName());

// The number has as many digits as the page count, but at least two: page 7 of 9 is 07 and page 1
// of 100 is 001. With bare numbers, page 10 would sort before page 2.
TEST(Export, PageNumbersAreAsWideAsThePageCountSoNamesSort) {
  struct TCase {
    int Index, Count;
    const char* Name;
  };
  const TCase cases[] = {{1, 1, "S_01.png"},      {7, 9, "S_07.png"},        {99, 99, "S_99.png"},
                         {1, 100, "S_001.png"},   {100, 100, "S_100.png"},   {42, 999, "S_042.png"},
                         {1, 1000, "S_0001.png"}, {1000, 1000, "S_1000.png"}};
  for (const TCase& c : cases) EXPECT_EQ(PageFileName("S", c.Index, c.Count), c.Name) << c.Index << " / " << c.Count;
}

}  // namespace

#endif
