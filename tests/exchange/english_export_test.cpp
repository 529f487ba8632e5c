// rackora-export on an English system: its help, messages, page texts, port list and labels in
// English, and an English port list read back by the import of a German program without a change.
#ifdef RACKORA_EXPORT_EXE

#include "CaseName.h"
#include "PdfTools.h"
#include "PortImport.h"
#include "PortList.h"
#include "TestFiles.h"
#include "uSample.h"
#include "uWorkspace.h"

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The exporter as an English-speaking user's shell starts it: every variable that chooses the
// language says English, whatever the test's own environment says.
TProgramRun RunEnglish(const QStringList& args) {
  // The child starts from the full environment of the test, so paths and other settings it may
  // need to run stay as they are; only the language variables are replaced.
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove(QStringLiteral("LC_MESSAGES"));
  env.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
  // LC_ALL outranks LANG and the single LC_ variables, so a German LC_ setting inherited from the
  // test's shell cannot win.
  env.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_US.UTF-8"));
  env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en_US"));
  return RunCapturing(QStringLiteral(RACKORA_EXPORT_EXE), args, env);
}

QString WriteSample(const QTemporaryDir& dir) {
  const QString path = dir.filePath("Hauptsitz.kbsite");
  // The file lies in the caller's temporary folder, so the returned path is good only as long as
  // that QTemporaryDir lives.
  TWorkspace::WriteSiteFile(*BuildSampleSite(), path);
  return path;
}

// ---- Help and messages ---------------------------------------------------------------------------

struct TTextCase {
  const char* Name;
  // A function rather than a list, because the paths lie in a temporary folder that exists only
  // once the test runs. Cases without such paths ignore the argument.
  std::function<QStringList(const QTemporaryDir&)> Args;
  int ExitCode;
  // Fragments to look for, not whole outputs. An empty list checks nothing on that stream, though
  // the search for German words still covers both streams.
  QStringList OutContains, ErrContains;
};

class EnglishTextTest : public ::testing::TestWithParam<TTextCase> {};

TEST_P(EnglishTextTest, SaysItInEnglish) {
  QTemporaryDir dir;
  const TProgramRun run = RunEnglish(GetParam().Args(dir));
  // The cases expect 0 for success, 1 for an export that failed and 2 for a command line that was
  // not accepted.
  EXPECT_EQ(run.ExitCode, GetParam().ExitCode) << run.Err.toStdString();
  for (const QString& text : GetParam().OutContains) EXPECT_TRUE(run.Out.contains(text)) << run.Out.toStdString();
  for (const QString& text : GetParam().ErrContains) EXPECT_TRUE(run.Err.contains(text)) << run.Err.toStdString();
  // Not one German word that any of these texts has in German.
  for (const char* german : {"Aufruf", "Optionen", "Zeigt", "Ungültig", "fehlt", "Datei", "erlaubt"})
    EXPECT_FALSE((run.Out + run.Err).contains(QString::fromUtf8(german))) << german;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EnglishTextTest,
    ::testing::Values(
        TTextCase{"Help",
                  [](const QTemporaryDir&) { return QStringList{"--help"}; },
                  0,
                  {"Usage: rackora-export SITE TARGET [--width PX] [--labels KIND [--sheet SHEET] [--start N]]",
                   "Arguments:\n  SITE    a site file (.kbsite) or a data folder",
                   "or a file ending in .csv: the port list as CSV", "Options:\n", "  --labels KIND  Labels instead",
                   "70x37, 48.5x25.4, 38.1x21.2 or 105x48 (default 70x37; not for strips)",
                   "  -h, --help     Shows this help.\n", "  -V, --version  Shows the version number.\n"},
                  {}},
        TTextCase{"MissingFile",
                  [](const QTemporaryDir& d) {
                    // The site file is never created. The expected message is split in two
                    // fragments, since the folder printed between them differs from run to run.
                    return QStringList{d.filePath("gone.kbsite"), d.filePath("o")};
                  },
                  1,
                  {},
                  {"Export failed: The file \"", "gone.kbsite\" was not found."}},
        TTextCase{"WidthNotANumber",
                  [](const QTemporaryDir& d) {
                    // No a.kbsite exists here either, yet the case expects the complaint about the
                    // width and exit code 2. The options must therefore be checked before the site
                    // is opened; otherwise the missing file would be reported with 1.
                    return QStringList{"a.kbsite", d.path(), "--width", "wide"};
                  },
                  2,
                  {},
                  {"Invalid width \"wide\": allowed are 100 to 10000 pixels.\nUsage: rackora-export SITE TARGET"}},
        TTextCase{"ValueMissing",
                  [](const QTemporaryDir& d) {
                    return QStringList{"a.kbsite", d.path(), "--labels"};
                  },
                  2,
                  {},
                  {"The label kind is missing after --labels."}},
        TTextCase{"UnknownLabelKind",
                  [](const QTemporaryDir& d) {
                    return QStringList{"a.kbsite", d.filePath("l.pdf"), "--labels", "stickers"};
                  },
                  2,
                  {},
                  {"Unknown label kind \"stickers\": allowed are strips, outlets and cables."}},
        TTextCase{"UnknownOption",
                  [](const QTemporaryDir& d) {
                    return QStringList{"a.kbsite", d.path(), "--colour"};
                  },
                  2,
                  {},
                  {"Unknown option \"--colour\"."}}),
    CaseName());

// ---- Pages ---------------------------------------------------------------------------------------

TEST(EnglishExportTest, PdfPagesAndTheirListAreEnglish) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath("pages.pdf");
  const TProgramRun run = RunEnglish({WriteSample(dir), pdf});
  ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
  const QStringList lines = run.Out.split('\n', Qt::SkipEmptyParts);
  // Six page lines and one summary. This is an ASSERT because the lines are indexed up to 6 below.
  ASSERT_EQ(lines.size(), 7);
  EXPECT_EQ(lines[0], "Page 1 / 6: Floor plan: Erdgeschoss");
  EXPECT_EQ(lines[1], "Page 2 / 6: Rack: Rack A1");
  EXPECT_EQ(lines[2], "Page 3 / 6: Patch panel copper (RJ45): PP-A1-01");
  EXPECT_TRUE(lines[6].startsWith("6 pages written as PDF to \"")) << lines[6].toStdString();
  // The document title is the heading of the first page, without the page number.
  EXPECT_EQ(PdfInfo(pdf, "Title"), "Floor plan: Erdgeschoss");

  struct TPageCase {
    int Page;
    QStringList Texts;
  };
  const TPageCase pages[] = {
      {1, {"Floor plan: Erdgeschoss", "Site", "Short name / level", "Outlets on the plan", "Notes", "Page 1 / 6"}},
      {2,
       {"Rack: Rack A1", "Width / height", "42 U", "U in use", "Manufacturer / type", "Ports in use", "3 of 42", "U 42",
        "Label", "Type", "In use", "19\" Copper", "19\" Cable mgmt.", "Page 2 / 6"}},
      {3,
       {"Patch panel copper (RJ45): PP-A1-01", "Rack", "Position", "U 42 (1 U)", "Width / type", "16 of 24", "No.",
        "Destination / outlet", "Far end (switch/port)", "Cable", "Color", "Blue", "Page 3 / 6"}},
  };
  // The day and time change with each run, so only their form is checked: a date after "As of",
  // and a date with hours and minutes after "Printed:".
  const QRegularExpression stamp(R"(As of \d{4}-\d\d-\d\d)"), printed(R"(Printed: \d{4}-\d\d-\d\d \d\d:\d\d)");
  for (const TPageCase& c : pages) {
    // Pages count from 1 here, in step with the number in "Page 1 / 6".
    const QString text = PdfText(pdf, c.Page);
    for (const QString& wanted : c.Texts) EXPECT_TRUE(text.contains(wanted)) << c.Page << ": " << wanted.toStdString();
    EXPECT_TRUE(text.contains(stamp)) << text.toStdString();
    EXPECT_TRUE(text.contains(printed)) << text.toStdString();
    for (const char* german : {"Seite", "Stand:", "Gedruckt", "Bemerkung", "Netzwerkschrank", "Grundriss:", "Blau"})
      EXPECT_FALSE(text.contains(QString::fromUtf8(german))) << c.Page << ": " << german;
  }
}

TEST(EnglishExportTest, PngPagesAreListedInEnglish) {
  QTemporaryDir dir;
  // The width also fixes the height, as the pages are A4 landscape: 297 pixels across give 210
  // down, one pixel per millimetre, which the summary line has to repeat.
  const TProgramRun run = RunEnglish({WriteSample(dir), dir.filePath("png"), "--width", "297"});
  ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
  const QStringList lines = run.Out.split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 7);
  EXPECT_EQ(lines[1], "Page 2 / 6: Hauptsitz_02.png  Rack: Rack A1");
  EXPECT_TRUE(lines[6].startsWith("6 pages (297 × 210 pixels) written to \"")) << lines[6].toStdString();
  // Counts the files on disk, so a summary that names six pages is not believed on its own.
  EXPECT_EQ(FolderEntries(dir.filePath("png")).size(), 6);
}

// ---- Port list and labels ------------------------------------------------------------------------

const QStringList EnglishHeadings = {"Site",       "Building",    "Floor", "Room",  "Rack",
                                     "U",          "Device",      "Port",  "Label", "Destination / outlet",
                                     "Far end",    "Cable",       "Color", "VLAN",  "Notes",
                                     "Floor plan", "Connected to"};

TEST(EnglishExportTest, APortListHasEnglishHeadingsAndValuesAndReadsBackUnchanged) {
  QTemporaryDir dir;
  const QString site = WriteSample(dir), csv = dir.filePath("ports.csv");
  const TProgramRun run = RunEnglish({site, csv});
  ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
  EXPECT_TRUE(run.Out.startsWith("90 ports written as CSV to \"")) << run.Out.toStdString();

  const TTable table = ReadTableFile(csv);
  // One heading row and the 90 ports named in the output. The rows are read by index next, hence
  // the ASSERT.
  ASSERT_EQ(table.RowCount(), 91);
  EXPECT_EQ(table.Row(0), EnglishHeadings);
  const QStringList first = table.Row(1);  // PP-A1-01, port 1
  // The columns are picked by their pl constants below, so a short row has to stop the test here.
  ASSERT_EQ(first.size(), EnglishHeadings.size());
  EXPECT_EQ(first[plDevice], "PP-A1-01");
  EXPECT_EQ(first[plCable], "Cat6A");
  EXPECT_EQ(first[plColor], "Blue");
  EXPECT_EQ(first[plTarget], "Büro E.010 Dose 1");  // the documentation's own text, as stored

  // This process speaks German: to its import, the English headings and colours are the German ones.
  TProject root;
  // The site is loaded from the same file the exporter read. The import is thus compared with
  // exactly the state the list was written from, and each difference would come from the list
  // itself.
  root.AddChild(TWorkspace::LoadSiteFile(site));
  const TImportPlan plan = PlanPortImport(root, table, "ports.csv", true);
  EXPECT_TRUE(plan.UnknownColumns.isEmpty()) << plan.UnknownColumns.join(", ").toStdString();
  // The text after << is evaluated only if the check fails, that is, when the list has an entry.
  // So front() is never called on an empty list; the same holds for the changes below.
  EXPECT_TRUE(plan.Unmatched.empty()) << plan.Unmatched.front().Text.toStdString();
  ASSERT_EQ(plan.Changes.size(), 0u) << plan.Changes.front().Texts.front().New.toStdString();
  // No changes and no unmatched rows would also be true of a plan that skipped everything. The
  // count shows that each of the 90 rows found its port.
  EXPECT_EQ(plan.Unchanged, 90);
}

struct TLabelCase {
  const char* Name;
  QStringList Extra;
  // The ending decides the format: the same kinds of label become CSV or PDF by the name of the
  // target.
  const char* File;
  QString Out;        // the line it prints, up to the target's name
  QString FirstLine;  // of a CSV target
};

class EnglishLabelTest : public ::testing::TestWithParam<TLabelCase> {};

TEST_P(EnglishLabelTest, SaysWhatItWroteInEnglish) {
  QTemporaryDir dir;
  const QString target = dir.filePath(GetParam().File);
  const TProgramRun run = RunEnglish(QStringList{WriteSample(dir), target} + GetParam().Extra);
  ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
  // The appended quotation mark ties the expected text to the start of the path, so the wording
  // must match completely: after "36 labels written as CSV to" nothing but the quoted target may
  // follow.
  EXPECT_TRUE(run.Out.startsWith(GetParam().Out + " \"")) << run.Out.toStdString();
  if (!GetParam().FirstLine.isEmpty()) {
    const QByteArray bytes = ReadBytes(target);
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));  // as the German file, for spreadsheet programs
    // QString::fromUtf8 drops the byte order mark checked above, so the heading compares without
    // it. The section is all text before the first CR LF; with bare line feeds the whole file
    // would be compared and the test would fail.
    EXPECT_EQ(QString::fromUtf8(bytes).section("\r\n", 0, 0), GetParam().FirstLine);
  }
}

// The 90 cable labels fill 4 sheets because the default sheet has 24 slots: three sheets hold 72,
// and 18 labels are left for the fourth. The strips case also covers the singular "1 page".
INSTANTIATE_TEST_SUITE_P(
    Kinds, EnglishLabelTest,
    ::testing::Values(
        TLabelCase{"OutletCsv",
                   {"--labels", "outlets"},
                   "l.csv",
                   "36 labels written as CSV to",
                   "No.;Text;Line 2;Line 3;QR code"},
        TLabelCase{"CableSheets", {"--labels", "cables"}, "l.pdf", "90 labels on 4 sheets written as PDF to", {}},
        TLabelCase{"Strips", {"--labels", "strips"}, "l.pdf", "7 strips on 1 page written as PDF to", {}}),
    CaseName());

}  // namespace

#endif
