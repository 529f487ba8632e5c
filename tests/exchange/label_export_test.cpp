// rackora-export --labels run as a program on site files it writes: strips, outlet and cable
// labels as PDF (pages and paper as pdfinfo reads them, the first label's place as pdftotext finds
// it) and as CSV (as Python's csv module reads it), the labels of a whole data folder, and the
// command lines it refuses without writing anything.
#ifdef RACKORA_EXPORT_EXE

#include "CaseName.h"
#include "Connections.h"
#include "LabelPages.h"
#include "PdfTools.h"
#include "TestFiles.h"
#include "TestModel.h"
#include "uSample.h"
#include "uWorkspace.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Starts the exporter as a separate process on site files written by the fixture and checks its
// exit code, its German output and the files it leaves behind. A run takes a site file or a
// folder, a target and the label options; the PDF is then examined with outside tools and the CSV
// with Python, so the result is not judged by the code that wrote it. The helpers build a sample
// with one patched connection, whose two ends show up in the expected cable labels. The label
// counts and page sums rest on the constants here, so a change to the sample site has to be
// followed up in them. The output folder is kept apart from the input, which lets the tests
// compare its complete contents.
constexpr int SamplePorts = 24 + 54 + 12;  // the cable manager has no ports
// The 54 ports counted above are missing here: they get cable labels but no outlet labels.
constexpr int SampleOutlets = 24 + 12;
// Slack in millimetres on each side when a word's box is compared with its slot.
constexpr double ToleranceMM = 0.2;

// The environment is passed on unchanged, and the expected texts in these tests are the German
// ones.
TProgramRun RunExport(const QStringList& args) { return RunCapturing(QStringLiteral(RACKORA_EXPORT_EXE), args); }

// The lines of the error output, without what Qt says about the environment.
QStringList ErrorLines(const TProgramRun& run) {
  // Empty lines and lines starting with "QStandardPaths: " go; everything else stays, so a test
  // that compares the whole list also notices an unexpected extra message.
  QStringList lines = run.Err.split('\n', Qt::SkipEmptyParts);
  lines.removeIf([](const QString& line) { return line.startsWith("QStandardPaths: "); });
  return lines;
}

// Returns the first device of that name, or null if there is none. The callers here pass the
// result straight on to PortOf, which dereferences it, so the name has to exist in the sample.
TPatchPanel* Device(TDocNode& root, const QString& name) {
  for (TPatchPanel* p : NodesOf<TPatchPanel>(root))
    if (p->Name == name) return p;
  return nullptr;
}

// The number is the one printed on labels, from 1 up to the device's port count; port 1 is index
// 0. The result holds plain pointers into the device and must not outlive the site that owns it.
TPortRef PortOf(TPatchPanel* device, int number) { return {device, device->Ports()[number - 1].get()}; }

// The sample site with its panel's first port patched to the switch's first port.
std::unique_ptr<TSite> PatchedSample() {
  std::unique_ptr<TSite> site = BuildSampleSite();
  // One connection gives both ports a far end. That is why the cable rows show PP-A1-01/1 pointing
  // to SW-Core-01/1 and also the reverse.
  Connect(*site, lsPatch, PortOf(Device(*site, "PP-A1-01"), 1), PortOf(Device(*site, "SW-Core-01"), 1), nullptr);
  return site;
}

// The rows as Python's csv module reads the file, each row's cells joined by "|".
QStringList CsvRowsByPython(const QString& path) {
  // newline='' leaves the line ends to the csv module, utf-8-sig removes the byte order mark so
  // that it does not stick to the first heading, and strict=True makes bad quoting an error.
  // json.dumps writes non-ASCII characters as escapes, so umlauts and arrows survive whatever
  // encoding Python's output has.
  const QJsonArray rows =
      QJsonDocument::fromJson(RunPython("import csv, json, sys\n"
                                        "with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:\n"
                                        "    rows = list(csv.reader(f, delimiter=';', strict=True))\n"
                                        "print(json.dumps(['|'.join(r) for r in rows]))\n",
                                        {path})
                                  .toUtf8())
          .array();
  QStringList texts;
  for (const QJsonValue& row : rows) texts << row.toString();
  return texts;
}

// The program prints the full path with the system's separators, so an expected path has to be
// brought into the same form before comparing.
QString Absolute(const QString& path) { return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()); }

// Site files in `data`: the patched sample, and for the folder a copy under a name and short name
// that sort it first. `out` is where the labels go; it holds nothing else.
class LabelExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::unique_ptr<TSite> site = PatchedSample();
    // The same object is written twice, and only name and short name change in between. Both sites
    // thus hold the same devices and the same connection, and the labels can be told apart only by
    // the prefix in the QR text, HS/ or AS/.
    TWorkspace::WriteSiteFile(*site, data.filePath("Hauptsitz.kbsite"));
    site->Name = "Außenstelle";
    site->ShortName = "AS";
    TWorkspace::WriteSiteFile(*site, data.filePath("Außenstelle.kbsite"));
  }
  QString Sample() const { return data.filePath("Hauptsitz.kbsite"); }

  // The fixture is built anew for each test, so each gets two empty folders, which are deleted
  // with it. A file left by one run cannot satisfy the next.
  QTemporaryDir data, out;
};

// ---- PDF ----------------------------------------------------------------------------------------

struct TPdfCase {
  const char* Name;
  bool Folder;  // both sites, else the sample alone
  // The test reads the kind of label from index 1, so each list has to begin with --labels and the
  // kind.
  QStringList Options;
  int Labels, Sheets;  // none for strips: they come from the library's cutting
};

// The pieces of strip of the sample, `copies` times, and the plain A4 pages they take.
std::pair<int, int> SampleStrips(int copies) {
  const std::vector<TStripPiece> one = PanelStrips(*BuildSampleSite(), TLabelChoice(), TStripPages::MaxPieceWidth());
  std::vector<TStripPiece> all;
  for (int i = 0; i < copies; ++i) all.insert(all.end(), one.begin(), one.end());
  // The pages are counted for all pieces together, not per copy and multiplied: pieces of the
  // second site may fill up a page the first one began.
  return {static_cast<int>(all.size()), TStripPages(all).Count()};
}

// LabelExportTest already derives from ::testing::Test, so only the parameter interface is added.
// TestWithParam would bring in Test a second time.
class LabelPdfTest : public LabelExportTest, public ::testing::WithParamInterface<TPdfCase> {};

TEST_P(LabelPdfTest, WritesTheLabelsOfTheSitesOnA4) {
  const TPdfCase& c = GetParam();
  const QString pdf = out.filePath("Etiketten.pdf");
  const TProgramRun run = RunExport(QStringList{c.Folder ? data.path() : Sample(), pdf} + c.Options);
  ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
  const bool strips = c.Options[1] == "strips";
  // Strip numbers come from the library for one or two copies of the sample; labels use the
  // numbers written in the case.
  const auto [labels, pages] = strips ? SampleStrips(c.Folder ? 2 : 1) : std::pair{c.Labels, c.Sheets};
  const QString summary =
      strips ? QStringLiteral("%1 Streifen auf %2 Seiten") : QStringLiteral("%1 Etiketten auf %2 Bögen");
  // The output is compared as a whole, so any additional line would fail the test.
  EXPECT_EQ(run.Out, summary.arg(labels).arg(pages) + " als PDF nach \"" + Absolute(pdf) + "\" geschrieben.\n");
  EXPECT_EQ(PdfPageCount(pdf), pages);
  // A4 in points, at 72 to the inch: 210 mm / 25.4 * 72 is about 595 and 297 mm about 842. Strips
  // lie across the page, so their width comes first as the larger number.
  EXPECT_EQ(PdfInfo(pdf, "Page size"), strips ? "842 x 595 pts (A4)" : "595 x 842 pts (A4)");
  EXPECT_EQ(PdfInfo(pdf, "Title"), strips ? "Patchpanel-Streifen" : "Etiketten");
  EXPECT_EQ(FolderEntries(out.path()), QStringList{"Etiketten.pdf"});
}

// Sheets are rounded up: 90 cable labels need 4 sheets of 24 or 2 of 65, and 36 outlets need 2 of
// 24. Starting at slot 10 leaves 9 empty, and 99 slots need a fifth sheet. Two sites have 72
// outlets, exactly 6 sheets of 12. One case writes --sheet=105x48 to cover the form with an equals
// sign.
INSTANTIATE_TEST_SUITE_P(
    Kinds, LabelPdfTest,
    ::testing::Values(
        // 24 labels to the default sheet, 65 to the small, 12 to the large one.
        TPdfCase{"Cables", false, {"--labels", "cables"}, SamplePorts, 4},
        TPdfCase{"Outlets", false, {"--labels", "outlets"}, SampleOutlets, 2},
        TPdfCase{"SmallLabels", false, {"--labels", "cables", "--sheet", "38.1x21.2"}, SamplePorts, 2},
        TPdfCase{"FromSlotTen", false, {"--labels", "cables", "--start", "10"}, SamplePorts, 5},  // 9 + 90 slots
        TPdfCase{"BothSitesOnOneRunOfSheets", true, {"--labels", "outlets", "--sheet=105x48"}, 2 * SampleOutlets, 6},
        TPdfCase{"Strips", false, {"--labels", "strips"}, 0, 0},
        // Strips go on plain paper: a sheet given makes no difference.
        TPdfCase{"StripsWithASheet", false, {"--labels", "strips", "--sheet", "105x48", "--start", "3"}, 0, 0},
        TPdfCase{"StripsOfBothSites", true, {"--labels", "strips"}, 0, 0}),
    CaseName());

// ---- The start slot -----------------------------------------------------------------------------

// A sheet's geometry in millimetres as its maker gives it, and the slot the labels start at.
struct TStartCase {
  const char* Name;
  const char* Sheet;
  int Columns;
  // The pitch is the distance from one slot's edge to the same edge of the next. It is larger than
  // the label where the sheet has gaps: 40.6 against 38.1 leaves 2.5 mm between columns.
  double Left, Top, PitchX, PitchY, Width, Height;
  int PerSheet, Start;  // Start 1-based
};

class LabelStartTest : public LabelExportTest, public ::testing::WithParamInterface<TStartCase> {};

TEST_P(LabelStartTest, TheFirstLabelLiesInTheStartSlotAndTheSlotsBeforeStayEmpty) {
  const TStartCase& c = GetParam();
  const QString pdf = out.filePath("Etiketten.pdf");
  const TProgramRun run =
      RunExport({Sample(), pdf, "--labels", "cables", "--sheet", c.Sheet, "--start", QString::number(c.Start)});
  ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
  // Rounds up in whole numbers: the skipped slots count as used. Start 5 on 24 slots gives (4 + 90
  // + 23) / 24 = 4 pages; start 65 on 65 slots gives (64 + 90 + 64) / 65 = 3.
  EXPECT_EQ(PdfPageCount(pdf), (c.Start - 1 + SamplePorts + c.PerSheet - 1) / c.PerSheet);
  const auto slot = [&](int n) {  // 1-based
    // The slots run row by row. With 3 columns, slot 5 has the remainder 4 % 3 = 1 and the row 4 /
    // 3 = 1, so it begins at 70 and 37.5 mm. The row must be divided in whole numbers before it is
    // multiplied by the pitch; the other order would give places between rows.
    return QRectF(c.Left + (n - 1) % c.Columns * c.PitchX, c.Top + (n - 1) / c.Columns * c.PitchY, c.Width, c.Height);
  };
  const auto inside = [](const QRectF& inner, const QRectF& outer) {
    return inner.left() >= outer.left() - ToleranceMM && inner.top() >= outer.top() - ToleranceMM &&
           inner.right() <= outer.right() + ToleranceMM && inner.bottom() <= outer.bottom() + ToleranceMM;
  };
  const std::vector<TPdfWord> words = PdfWords(pdf);
  // The same port is also the far end on the label of the switch port, which comes second. Taking
  // the first hit in the list is what selects the label in the start slot.
  const auto first = std::find_if(words.begin(), words.end(), [](const TPdfWord& w) { return w.Text == "PP-A1-01/1"; });
  // An ASSERT, because the iterator is dereferenced next.
  ASSERT_NE(first, words.end());
  // Pages count from 0 in the word list. For a start in the last slot this matters most: only the
  // first label is on this page, and the second opens the next one.
  EXPECT_EQ(first->Page, 0);
  EXPECT_TRUE(inside(first->BoxMM, slot(c.Start))) << "at " << first->BoxMM.left() << ", " << first->BoxMM.top()
                                                   << " – " << first->BoxMM.right() << ", " << first->BoxMM.bottom();
  // Only the first sheet has skipped slots; on later pages the same places are filled. With start
  // 1 the inner loop does not run at all.
  for (const TPdfWord& word : words)
    for (int n = 1; n < c.Start && word.Page == 0; ++n)
      EXPECT_FALSE(word.BoxMM.intersects(slot(n))) << word.Text.toStdString() << " in slot " << n;
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, LabelStartTest,
    ::testing::Values(TStartCase{"First", "70x37", 3, 0, 0.5, 70, 37, 70, 37, 24, 1},
                      TStartCase{"SecondRow", "70x37", 3, 0, 0.5, 70, 37, 70, 37, 24, 5},
                      TStartCase{"FourAcross", "48.5x25.4", 4, 8, 21.5, 48.5, 25.4, 48.5, 25.4, 40, 7},
                      TStartCase{"LastSlotOfSmallLabels", "38.1x21.2", 5, 4.75, 10.7, 40.6, 21.2, 38.1, 21.2, 65, 65},
                      TStartCase{"LastSlotOfLargeLabels", "105x48", 2, 0, 4.5, 105, 48, 105, 48, 12, 12}),
    CaseName());

// ---- CSV ----------------------------------------------------------------------------------------

struct TCsvCase {
  const char* Name;
  bool Folder;
  QString Kind;
  int Labels;
  // Samples, not the full table: the number of rows is checked separately, and only the rows named
  // here are compared cell by cell.
  std::vector<std::pair<int, QString>> Rows;  // row (0: the heading) and its cells joined by "|"
};

class LabelCsvTest : public LabelExportTest, public ::testing::WithParamInterface<TCsvCase> {};

TEST_P(LabelCsvTest, WritesOneRowPerLabelUnderTheHeading) {
  const TCsvCase& c = GetParam();
  const QString csv = out.filePath("Etiketten.csv");
  // The sheet and the start slot are for paper only.
  const TProgramRun run = RunExport({c.Folder ? data.path() : Sample(), csv, "--labels", c.Kind, "--start", "3"});
  ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
  EXPECT_EQ(run.Out,
            QStringLiteral("%1 Etiketten als CSV nach \"%2\" geschrieben.\n").arg(c.Labels).arg(Absolute(csv)));
  const QStringList rows = CsvRowsByPython(csv);
  // The heading counts as a row, so row n is label n. The rows are indexed below, so a wrong
  // number has to end the test.
  ASSERT_EQ(rows.size(), c.Labels + 1);
  EXPECT_EQ(rows[0], "Nr.|Text|Zeile 2|Zeile 3|QR-Code");
  for (const auto& [row, cells] : c.Rows) EXPECT_EQ(rows[row], cells) << "row " << row;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, LabelCsvTest,
    ::testing::Values(TCsvCase{"Cables",
                               false,
                               "cables",
                               SamplePorts,
                               {{1, "1|PP-A1-01/1|→ SW-Core-01/1|Cat6A · Blau|HS/PP-A1-01/1>HS/SW-Core-01/1"},
                                {2, "2|SW-Core-01/1|→ PP-A1-01/1||HS/SW-Core-01/1>HS/PP-A1-01/1"},
                                {3, "3|PP-A1-01/2|Cat6A · Blau||HS/PP-A1-01/2"}}},
                      // In the order the folder's sites load: by name.
                      TCsvCase{"CablesOfBothSites",
                               true,
                               "cables",
                               2 * SamplePorts,
                               {{1, "1|PP-A1-01/1|→ SW-Core-01/1|Cat6A · Blau|AS/PP-A1-01/1>AS/SW-Core-01/1"},
                                {SamplePorts + 1,
                                 "91|PP-A1-01/1|→ SW-Core-01/1|Cat6A · Blau|HS/PP-A1-01/1>HS/SW-Core-01/1"}}},
                      TCsvCase{"Outlets", false, "outlets", SampleOutlets, {{1, "1|E.10-1|||"}}},
                      TCsvCase{"Strips", false, "strips", SamplePorts, {{1, "1|E.10-1|PP-A1-01 · Port 1||"}}}),
    CaseName());

// ---- Nothing to label ---------------------------------------------------------------------------

TEST(LabelExport, ASiteWithoutDevicesWritesNothingAndSaysSo) {
  QTemporaryDir dir;
  TSite empty;
  empty.Name = "Leer";
  // The building makes the site more than an empty shell, yet without a device there is no port to
  // label.
  empty.AddChild(std::make_unique<TBuilding>())->Name = "Haus";
  const QString site = dir.filePath("Leer.kbsite");
  TWorkspace::WriteSiteFile(empty, site);
  for (const char* kind : {"strips", "outlets", "cables"})
    for (const char* target : {"Etiketten.pdf", "Etiketten.csv"}) {
      const TProgramRun run = RunExport({site, dir.filePath(target), "--labels", kind});
      // Having nothing to label is not a failure: the exit code is 0, and the reason goes to the
      // normal output.
      EXPECT_EQ(run.ExitCode, 0) << kind << " " << target << ": " << run.Err.toStdString();
      EXPECT_EQ(run.Out, "Es gibt keine Etiketten; es wurde nichts geschrieben.\n") << kind << " " << target;
      // Target and site share this folder, so the site file as the only entry proves that not even
      // an empty target was created.
      EXPECT_EQ(FolderEntries(dir.path()), QStringList{"Leer.kbsite"}) << kind << " " << target;
    }
}

// ---- Refusals -----------------------------------------------------------------------------------

struct TRefusalCase {
  const char* Name;
  QString Target;  // in the output folder
  QStringList Options;
  QString Message;  // the first line of the error output; %1: the target as given
};

class LabelRefusalTest : public LabelExportTest, public ::testing::WithParamInterface<TRefusalCase> {};

TEST_P(LabelRefusalTest, SaysWhyAndWritesNothing) {
  const TRefusalCase& c = GetParam();
  const QString target = out.filePath(c.Target);
  const TProgramRun run = RunExport(QStringList{Sample(), target} + c.Options);
  EXPECT_EQ(run.ExitCode, 2);
  // Only a message with a placeholder gets the target, since QString::arg warns when there is no
  // place to fill. The path is expected as given, with the system's separators.
  const QString message = c.Message.contains("%1") ? c.Message.arg(QDir::toNativeSeparators(target)) : c.Message;
  // The whole error output has to be these two entries: the reason first, then the usage line.
  EXPECT_EQ(ErrorLines(run),
            (QStringList{message,
                         "Aufruf: rackora-export STANDORT ZIEL [--width PX] [--labels ART [--sheet BOGEN] "
                         "[--start N]]"}));
  EXPECT_EQ(run.Out, "");
  EXPECT_EQ(FolderEntries(out.path()), QStringList{});
}

// Ends with "und" before the last key, just as the message lists them.
const QString SheetKeys = "70x37, 48.5x25.4, 38.1x21.2 und 105x48";

// The start slot is checked against the sheet in force: 25 is too high for the default of 24, and
// 13 for a sheet of 12 even though --sheet comes after --start, so the check has to wait until all
// options are read. The value -1 must be taken as the value of --start and not as another option.
// It is refused for a CSV target too, although slots play no part there.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, LabelRefusalTest,
    ::testing::Values(
        TRefusalCase{"UnknownKind",
                     "E.pdf",
                     {"--labels", "x"},
                     "Unbekannte Etikettenart \"x\": erlaubt sind strips, outlets und cables."},
        TRefusalCase{"KindMissing", "E.pdf", {"--labels"}, "Nach --labels fehlt die Etikettenart."},
        TRefusalCase{"UnknownSheet",
                     "E.pdf",
                     {"--labels", "cables", "--sheet", "70x38"},
                     "Unbekannter Etikettenbogen \"70x38\": erlaubt sind " + SheetKeys + "."},
        TRefusalCase{
            "SheetMissing", "E.pdf", {"--labels", "cables", "--sheet"}, "Nach --sheet fehlt der Etikettenbogen."},
        TRefusalCase{"StartZero",
                     "E.pdf",
                     {"--labels", "cables", "--start", "0"},
                     "Ungültiger Startplatz \"0\": Der Bogen 70x37 hat die Plätze 1 bis 24."},
        // The default sheet has 24 slots; a larger sheet allows more, a smaller one fewer.
        TRefusalCase{"StartBeyondTheDefaultSheet",
                     "E.pdf",
                     {"--labels", "outlets", "--start", "25"},
                     "Ungültiger Startplatz \"25\": Der Bogen 70x37 hat die Plätze 1 bis 24."},
        TRefusalCase{"StartBeyondTheSheetGiven",
                     "E.pdf",
                     {"--labels", "cables", "--start", "13", "--sheet", "105x48"},
                     "Ungültiger Startplatz \"13\": Der Bogen 105x48 hat die Plätze 1 bis 12."},
        TRefusalCase{"StartNotANumber",
                     "E.pdf",
                     {"--labels", "cables", "--start", "erste"},
                     "Ungültiger Startplatz \"erste\": Der Bogen 70x37 hat die Plätze 1 bis 24."},
        TRefusalCase{"StartNegative",
                     "E.csv",
                     {"--labels", "cables", "--start", "-1"},
                     "Ungültiger Startplatz \"-1\": Der Bogen 70x37 hat die Plätze 1 bis 24."},
        TRefusalCase{"StartMissing",
                     "E.pdf",
                     {"--labels", "cables", "--start"},
                     "Nach --start fehlt der Platz des ersten Etiketts."},
        TRefusalCase{"SpreadsheetTarget",
                     "E.xlsx",
                     {"--labels", "cables"},
                     "Etiketten werden in eine Datei auf .pdf oder .csv geschrieben, nicht nach \"%1\"."},
        TRefusalCase{"FolderTarget",
                     "bilder",
                     {"--labels", "strips"},
                     "Etiketten werden in eine Datei auf .pdf oder .csv geschrieben, nicht nach \"%1\"."},
        TRefusalCase{"SheetWithoutLabels", "E.pdf", {"--sheet", "70x37"}, "--sheet gilt nur zusammen mit --labels."},
        TRefusalCase{"StartWithoutLabels", "E.csv", {"--start", "2"}, "--start gilt nur zusammen mit --labels."}),
    CaseName());

// The targets in a file instead of a folder: the reason names the target's folder, not the site.
TEST_F(LabelExportTest, ATargetItCannotWriteNamesTheTarget) {
  // A plain file stands where the target's folder should be. Nothing can be created below it,
  // whatever rights the user running the test has.
  WriteBytes(out.filePath("datei"), "x");
  for (const char* target : {"datei/E.pdf", "datei/E.csv"}) {
    const TProgramRun run = RunExport({Sample(), out.filePath(target), "--labels", "cables"});
    // The command line itself is valid, so this is a failed export with 1, and the single error
    // line below comes without the usage text.
    EXPECT_EQ(run.ExitCode, 1) << target;
    const QStringList lines = ErrorLines(run);
    ASSERT_EQ(lines.size(), 1) << run.Err.toStdString();
    EXPECT_TRUE(lines[0].startsWith("Export fehlgeschlagen: ")) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains(QDir::toNativeSeparators(out.filePath("datei")))) << lines[0].toStdString();
    EXPECT_FALSE(lines[0].contains("Hauptsitz.kbsite")) << lines[0].toStdString();
    // The blocking file has to be the only entry: the failed run has left nothing beside it.
    EXPECT_EQ(FolderEntries(out.path()), QStringList{"datei"});
  }
}

TEST(LabelExport, HelpNamesTheLabelOptions) {
  // Help needs neither a site nor a target, and it ends with 0.
  const TProgramRun run = RunExport({"--help"});
  EXPECT_EQ(run.ExitCode, 0);
  for (const char* text : {"--labels ART", "--sheet BOGEN", "--start N", "strips", "outlets", "cables", "38.1x21.2",
                           "mit --labels eine Datei auf .pdf"})
    EXPECT_TRUE(run.Out.contains(QString::fromUtf8(text))) << text;
}

}  // namespace

#endif
