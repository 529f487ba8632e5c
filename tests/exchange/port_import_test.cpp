// Reading spreadsheet tables (CSV in its encodings and separators) and planning what a port list
// changes in the sample site: matching rows to ports, the reasons rows match nothing, duplicates,
// formula protection, connections by "Verbunden mit".
#include "CaseName.h"
#include "PortImport.h"
#include "PortList.h"
#include "TestFiles.h"
#include "uSample.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct TCsvCase {
  const char* Name;
  // Raw bytes, so that a case fixes its encoding exactly.
  QByteArray Bytes;
  std::vector<QStringList> Rows;
};

class ReadCsvTest : public ::testing::TestWithParam<TCsvCase> {};

TEST_P(ReadCsvTest, GivesTheRowsOfTheFile) {
  // The file name serves only for messages; separator and encoding come from the bytes.
  EXPECT_EQ(ReadCsvBytes(GetParam().Bytes, "Liste.csv").Rows(), GetParam().Rows);
}

// The Windows-1252 literal is split after \xDF because the following "e" would otherwise be read
// as part of the hex escape. The tab case ends without a line break and its last row still counts.
// In the last case both separators occur in the first line and the semicolon wins, so the comma
// stays in the cell.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadCsvTest,
    ::testing::Values(TCsvCase{"SemicolonsWithByteOrderMark",
                               "\xEF\xBB\xBFGer\xC3\xA4t;Port\r\nPP;1\r\n",
                               {{"Gerät", "Port"}, {"PP", "1"}}},
                      TCsvCase{"Commas", "Gerät,Port\nPP,1\n", {{"Gerät", "Port"}, {"PP", "1"}}},
                      TCsvCase{"Tabs", "Gerät\tPort\nPP\t1", {{"Gerät", "Port"}, {"PP", "1"}}},
                      TCsvCase{"Windows1252WhenNotUtf8",
                               "Ger\xE4t;Stra\xDF"
                               "e \x80\r\n",
                               {{"Gerät", "Straße €"}}},
                      TCsvCase{"QuotedSeparatorQuoteAndLineBreak",
                               "a;\"b;c\";\"sagt \"\"ja\"\"\";\"zwei\r\nZeilen\"\r\n",
                               {{"a", "b;c", "sagt \"ja\"", "zwei\r\nZeilen"}}},
                      TCsvCase{"TheFirstLineDecidesTheSeparator", "a;b,c\r\nd;e,f\r\n", {{"a", "b,c"}, {"d", "e,f"}}}),
    CaseName());

TEST(ReadCsvLimitsTest, HostileFilesAreRefusedByName) {
  TTableLimits limits;
  limits.Columns = 50;
  limits.CellChars = 100;
  limits.Rows = 10;
  // 60 separators make 61 cells, more than the 50 allowed.
  EXPECT_EQ(RackoraErrorOf([&] { ReadCsvBytes(QByteArray(60, ';'), "Breit.csv", limits); }),
            "\"Breit.csv\": Zeile 1 hat mehr als 50 Spalten.");
  // The quote is never closed, so without a limit the rest of the file would become one cell.
  EXPECT_EQ(RackoraErrorOf([&] { ReadCsvBytes("\"" + QByteArray(1000, 'x'), "Lang.csv", limits); }),
            "\"Lang.csv\": Eine Zelle in Zeile 1 ist länger als 100 Zeichen.");
  EXPECT_EQ(RackoraErrorOf([&] { ReadCsvBytes(QByteArray("a\n").repeated(20), "Viel.csv", limits); }),
            "\"Viel.csv\": Die Datei hat mehr als 10 Zeilen.");
  // The length is given because the bytes contain zeros, where a plain literal would end. They
  // start like a ZIP archive, as a workbook renamed to .csv would.
  EXPECT_EQ(RackoraErrorOf([&] { ReadCsvBytes(QByteArray("PK\x03\x04\0\0", 6), "Bild.csv", limits); }),
            "\"Bild.csv\": Die Datei ist keine Textdatei (CSV).");
}

// The sample site's port list, planned against the sample site.
class PortImportTest : public ::testing::Test {
 protected:
  // The project takes over the sample site. Each test gets its own, so no test sees what another
  // one changed.
  void SetUp() override { root.AddChild(BuildSampleSite()); }
  // Takes the text the way a file would go, from bytes to table to plan. The changes point to
  // devices in root and are valid only as long as it is. With protection on, the apostrophe that
  // guards a formula in a CSV is taken off again.
  TImportPlan Plan(const QString& csv, bool protection = true) {
    return PlanPortImport(root, ReadCsvBytes(csv.toUtf8(), "Liste.csv"), "Liste.csv", protection);
  }
  TProject root;
};

// The rows below may stop early: "Zweigstelle;PP-A1-01;1" fills only three of the seven columns
// and is still read.
const QString Heading = QStringLiteral("Standort;Gerät;Port;Bezeichnung;Kabel;Bemerkung;Verbunden mit\r\n");

TEST_F(PortImportTest, RowsAsTheyStandChangeNothing) {
  const TImportPlan plan = Plan(Heading +
                                "Hauptsitz;PP-A1-01;1;E.10-1;Cat6A;;\r\n"
                                "hauptsitz;pp-a1-01;2;E.10-2;Cat6A;;\r\n");  // names as the program compares
  EXPECT_TRUE(plan.Changes.empty());
  // Rows that match a port but bring nothing new are counted and not listed, so the plan accounts
  // for both rows.
  EXPECT_EQ(plan.Unchanged, 2);
  EXPECT_TRUE(plan.Unmatched.empty());
}

TEST_F(PortImportTest, ChangedFieldsAreListedOldAndNew) {
  const TImportPlan plan = Plan(Heading + "Hauptsitz;PP-A1-01;3;E.11-1;Cat7;neu;\r\n");
  ASSERT_EQ(plan.Changes.size(), 1u);
  const TImportChange& change = plan.Changes.front();
  // Rows are counted as a spreadsheet shows them: the heading is row 1, the first port row 2.
  EXPECT_EQ(change.Row, 2);
  EXPECT_EQ(change.Device->Name, "PP-A1-01");
  EXPECT_EQ(change.Port, 3);
  // Only the cable and the note differ. The label E.11-1 is what the port already has, so it is
  // not listed.
  ASSERT_EQ(change.Texts.size(), 2u);
  // Field is the number of the property and not the column's position: the note is field 7
  // although it stands in the sixth column of this heading.
  EXPECT_EQ(change.Texts[0].Field, 4);
  EXPECT_EQ(change.Texts[0].Old, "Cat6A");
  EXPECT_EQ(change.Texts[0].New, "Cat7");
  EXPECT_EQ(change.Texts[1].Field, 7);
  EXPECT_EQ(change.Texts[1].New, "neu");
}

// Reason is compared in full with the message, so a change to its wording has to be made here too.
struct TUnmatchedCase {
  const char* Name;
  QString Row;
  QString Reason;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in ::testing::Test a
// second time, next to the one from PortImportTest.
class PortImportUnmatchedTest : public PortImportTest, public ::testing::WithParamInterface<TUnmatchedCase> {};

TEST_P(PortImportUnmatchedTest, SaysWhyARowNamesNoPort) {
  const TImportPlan plan = Plan(Heading + GetParam().Row + "\r\n");
  ASSERT_EQ(plan.Unmatched.size(), 1u);
  EXPECT_EQ(plan.Unmatched.front().Row, 2);
  EXPECT_EQ(plan.Unmatched.front().Text, GetParam().Reason);
  // A row that is refused must not be applied in part, even if its device and port were found and
  // only the connection was wrong.
  EXPECT_TRUE(plan.Changes.empty());
}

// A device without ports gets the same message as an unknown one. The trunk case has a patch that
// can be resolved before the slash and a trunk after it; the trunk alone makes the row fail,
// because a switch has no rear side.
INSTANTIATE_TEST_SUITE_P(
    Rows, PortImportUnmatchedTest,
    ::testing::Values(
        TUnmatchedCase{"UnknownSite", "Zweigstelle;PP-A1-01;1", "Standort \"Zweigstelle\" gibt es nicht"},
        TUnmatchedCase{"UnknownDevice", "Hauptsitz;PP-X;1",
                       "Gerät \"PP-X\" gibt es an dieser Stelle in \"Hauptsitz\" nicht"},
        TUnmatchedCase{"PortBeyondTheDevice", "Hauptsitz;PP-A1-01;25", "Port 25 gibt es an PP-A1-01 nicht (24 Ports)"},
        TUnmatchedCase{"PortNoNumber", "Hauptsitz;PP-A1-01;fünf", "Port \"fünf\" ist keine Nummer"},
        TUnmatchedCase{"DeviceWithoutPorts", "Hauptsitz;KM-01;1",
                       "Gerät \"KM-01\" gibt es an dieser Stelle in \"Hauptsitz\" nicht"},
        TUnmatchedCase{"ConnectionToNothing", "Hauptsitz;PP-A1-01;1;E.10-1;Cat6A;;SW-X · Port 1",
                       "\"Verbunden mit\": ein Gerät \"SW-X\" gibt es in diesem Standort nicht"},
        TUnmatchedCase{"TrunkOnASwitch", "Hauptsitz;SW-Core-01;1;;;;PP-A1-01 · Port 1 / PP-OG1-01 · Port 1",
                       "\"Verbunden mit\": SW-Core-01 hat keine Rückseite für einen Trunk"}),
    CaseName());

TEST_F(PortImportTest, ALaterRowForTheSamePortIsADuplicate) {
  // The first row for a port wins. The row with Cat5e is reported with the number of the earlier
  // one, and the plan keeps Cat7.
  const TImportPlan plan = Plan(Heading + "Hauptsitz;PP-A1-01;4;;Cat7;;\r\nHauptsitz;PP-A1-01;4;;Cat5e;;\r\n");
  ASSERT_EQ(plan.Duplicates.size(), 1u);
  EXPECT_EQ(plan.Duplicates.front().Text, "Port 4 von PP-A1-01 steht schon in Zeile 2");
  ASSERT_EQ(plan.Changes.size(), 1u);
  // Taken from the end of the list, as the empty label in that row may be listed as a change
  // before the cable.
  EXPECT_EQ(plan.Changes.front().Texts.back().New, "Cat7");
}

TEST_F(PortImportTest, FormulaProtectionComesOffOnceAndOnlyForCsv) {
  // Label and cable repeat what port 5 has, so the note is the only change and front() is sure to
  // be it.
  const QString row = Heading + "Hauptsitz;PP-A1-01;5;E.12-1;Cat6A;'=1+1;\r\n";
  ASSERT_EQ(Plan(row).Changes.size(), 1u);
  EXPECT_EQ(Plan(row).Changes.front().Texts.front().New, "=1+1");
  // Without protection, as for a workbook, the apostrophe belongs to the text and stays.
  EXPECT_EQ(Plan(row, false).Changes.front().Texts.front().New, "'=1+1");
  // The apostrophe comes off only in front of a formula sign. Before an ordinary word it was typed
  // by the user and must be kept.
  EXPECT_EQ(Plan(Heading + "Hauptsitz;PP-A1-01;5;E.12-1;Cat6A;'Text;\r\n").Changes.front().Texts.front().New, "'Text");
}

TEST_F(PortImportTest, VerbundenMitConnectsAndItsGegenstelleFollows) {
  // Works without a site column, as the device name is enough to find the port here. The remote
  // text "irgendwas" gives way to the connection named in the same row.
  const TImportPlan plan = Plan("Gerät;Port;Gegenstelle;Verbunden mit\r\nPP-A1-01;6;irgendwas;SW-Core-01 · Port 6\r\n");
  ASSERT_EQ(plan.Changes.size(), 1u);
  const TImportChange& change = plan.Changes.front();
  ASSERT_TRUE(change.Patch.has_value());
  EXPECT_EQ(change.Patch->Port, 6);
  // There is no slash in the cell, so it says nothing about a trunk.
  EXPECT_FALSE(change.Trunk.has_value());
  EXPECT_TRUE(change.Texts.empty());  // the connected end's name is no text to set
}

TEST_F(PortImportTest, ATrunkAloneIsReadAfterTheSlash) {
  // The part before the slash is the patch and the part after it the trunk. An empty first part
  // means that only the trunk is given.
  const TImportPlan plan = Plan("Gerät;Port;Verbunden mit\r\nPP-A1-01;3; / PP-OG1-01 · Port 2\r\n");
  // Stops the test before front() is called on an empty list. The message checks Unmatched first,
  // because a plan without changes need not have unmatched rows either.
  ASSERT_EQ(plan.Changes.size(), 1u) << (plan.Unmatched.empty() ? "" : plan.Unmatched.front().Text.toStdString());
  ASSERT_TRUE(plan.Changes.front().Trunk.has_value());
  EXPECT_EQ(plan.Changes.front().Trunk->Port, 2);
  EXPECT_FALSE(plan.Changes.front().Patch.has_value());
}

TEST_F(PortImportTest, UnknownColumnsAreNamedAndAListWithoutDeviceIsRefused) {
  // "Farbe" is a known column and is not reported; only the heading the import cannot place is.
  EXPECT_EQ(Plan("Gerät;Port;Farbe;Lieblingsfarbe\r\nPP-A1-01;1;Blau;Rot\r\n").UnknownColumns,
            QStringList{"Lieblingsfarbe"});
  // Device and port are the two columns no list can do without, and the message names both when
  // they are missing.
  EXPECT_EQ(RackoraErrorOf([&] { Plan("Name;Wert\r\na;b\r\n"); }),
            "\"Liste.csv\" ist keine Portliste: es fehlen die Spalten \"Gerät\" und \"Port\".");
}

// A list an English program wrote: its headings name the same columns, and its cable types and
// colours are the stored German ones, in whatever case they were typed.
struct TEnglishCase {
  const char* Name;
  QString Csv;
  std::vector<TImportChange::TText> Texts;  // of the one port the row names; none: unchanged
};

class PortImportEnglishTest : public PortImportTest, public ::testing::WithParamInterface<TEnglishCase> {};

TEST_P(PortImportEnglishTest, TakesTheColumnsAndValuesOfAnEnglishList) {
  const TImportPlan plan = Plan(GetParam().Csv);
  EXPECT_TRUE(plan.UnknownColumns.isEmpty()) << plan.UnknownColumns.join(", ").toStdString();
  // Here front() needs no check of its own: the message is only put together when the list is not
  // empty.
  ASSERT_TRUE(plan.Unmatched.empty()) << plan.Unmatched.front().Text.toStdString();
  // An empty expectation means the row matches the port as it stands. It has to return here, since
  // the checks below require exactly one change.
  if (GetParam().Texts.empty()) {
    EXPECT_TRUE(plan.Changes.empty());
    EXPECT_EQ(plan.Unchanged, 1);
    return;
  }
  ASSERT_EQ(plan.Changes.size(), 1u);
  const std::vector<TImportChange::TText>& texts = plan.Changes.front().Texts;
  // The loop indexes both lists together, so their sizes have to agree first.
  ASSERT_EQ(texts.size(), GetParam().Texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(texts[i].Field, GetParam().Texts[i].Field) << i;
    EXPECT_EQ(texts[i].Old, GetParam().Texts[i].Old) << i;
    EXPECT_EQ(texts[i].New, GetParam().Texts[i].New) << i;
  }
}

// All 17 columns of an English list. The first case fills them with the sample's own values and
// expects no change.
const QString EnglishHeading = QStringLiteral(
    "Site;Building;Floor;Room;Rack;U;Device;Port;Label;Destination / outlet;Far end;Cable;Color;VLAN;Notes;"
    "Floor plan;Connected to\r\n");

// "Blue" equals the stored "Blau" and so is no change. Values are translated only in the columns
// for cable and colour: "Blue" as a label stays as typed, and so does "Bluish", which is not in
// the list of colours. Mixed headings show that each column is recognised on its own.
INSTANTIATE_TEST_SUITE_P(
    Lists, PortImportEnglishTest,
    ::testing::Values(TEnglishCase{"AsWritten",
                                   EnglishHeading +
                                       "Hauptsitz;Hauptgebäude;Erdgeschoss;Serverraum;Rack A1;42;PP-A1-01;1;E.10-1;"
                                       "Büro E.010 Dose 1;;Cat6A;Blue;;;EG;\r\n",
                                   {}},
                      TEnglishCase{"HeadingsInAnyCaseAndOrder",
                                   "port;DEVICE;COLOR;notes\r\n1;PP-A1-01;blue;new\r\n",
                                   {{7, "", "new"}}},
                      TEnglishCase{"ListValuesBecomeTheGermanOnes",
                                   "Device;Port;Cable;Color\r\nPP-A1-01;2;fiber om4;Turquoise\r\n",
                                   {{4, "Cat6A", "LWL OM4"}, {5, "Blau", "Türkis"}}},
                      TEnglishCase{"OtherTextsStayAsTheyAre",
                                   "Device;Port;Label;Color\r\nPP-A1-01;3;Blue;Bluish\r\n",
                                   {{1, "E.11-1", "Blue"}, {5, "Blau", "Bluish"}}},
                      TEnglishCase{"GermanAndEnglishHeadingsMixed",
                                   "Gerät;Port;Color;Bemerkung\r\nPP-A1-01;4;Blau;neu\r\n",
                                   {{7, "", "neu"}}}),
    CaseName());

TEST_F(PortImportTest, AnEnglishConnectedToColumnConnects) {
  // Only the heading is English; the cell has the same form as under "Verbunden mit".
  const TImportPlan plan = Plan("Device;Port;Connected to\r\nPP-A1-01;6;SW-Core-01 · Port 6\r\n");
  ASSERT_EQ(plan.Changes.size(), 1u) << (plan.Unmatched.empty() ? "" : plan.Unmatched.front().Text.toStdString());
  ASSERT_TRUE(plan.Changes.front().Patch.has_value());
  EXPECT_EQ(plan.Changes.front().Patch->Port, 6);
}

}  // namespace

namespace {

// Workbooks a hostile or broken program may leave: each is refused with a message naming it.
struct THostileWorkbookCase {
  // Also part of the workbook's file name, so it has to be unique and usable in a path.
  const char* Name;
  const char* Script;  // python: writes the workbook to sys.argv[1]
  const char* Reason;  // what the message says after the file's name
};

class HostileWorkbookTest : public ::testing::TestWithParam<THostileWorkbookCase> {};

TEST_P(HostileWorkbookTest, IsRefusedByName) {
  // The case name in the file name keeps the cases from overwriting each other's workbook in the
  // shared temporary folder.
  const QString file = QDir::temp().filePath(QStringLiteral("Mappe-%1.xlsx").arg(GetParam().Name));
  // Puts a common beginning before each script: a relationship and a workbook that are in order,
  // so that a case spoils only the part it is about.
  RunPython(QStringLiteral(
                "import sys, zipfile\n"
                "rels = '<Relationships><Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/></Relationships>'\n"
                "book = '<workbook><sheets><sheet name=\"P\" r:id=\"rId1\" xmlns:r=\"x\"/></sheets></workbook>'\n") +
                QString::fromUtf8(GetParam().Script),
            {file});
  TTableLimits limits;
  // 1 MiB. The 64 MiB of blanks in the "Bomb" case pack down to far less than that, so the size
  // has to be noticed while unpacking. The 10000 cells take about 150 kB and stay below it, which
  // leaves that case to the column limit.
  limits.FileBytes = 1 << 20;
  limits.Columns = 100;
  const QString message = RackoraErrorOf([&] { ReadTableFile(file, limits); });
  // The message has to begin with the quoted file name without its folder, so the user knows which
  // file was refused.
  EXPECT_TRUE(message.startsWith(QStringLiteral("\"%1\": ").arg(QFileInfo(file).fileName()))) << message.toStdString();
  EXPECT_TRUE(message.contains(QString::fromUtf8(GetParam().Reason))) << message.toStdString();
  // Reached even when a check above fails, because those checks are EXPECT and not ASSERT;
  // otherwise the workbook would stay in the temporary folder.
  QFile::remove(file);
}

// A ZIP archive keeps its directory at the end, so half a file has none and cannot be opened. The
// sheet outside the workbook is refused by its target path, and "NoSheet" has a readable workbook
// that lists nothing.
INSTANTIATE_TEST_SUITE_P(
    Workbooks, HostileWorkbookTest,
    ::testing::Values(
        THostileWorkbookCase{"Truncated",
                             "import io\n"
                             "b = io.BytesIO()\n"
                             "with zipfile.ZipFile(b, 'w', zipfile.ZIP_DEFLATED) as z:\n"
                             "  z.writestr('xl/workbook.xml', book); z.writestr('xl/_rels/workbook.xml.rels', rels)\n"
                             "  z.writestr('xl/worksheets/sheet1.xml', '<worksheet><sheetData>' + '<row><c "
                             "t=\"inlineStr\"><is><t>x</t></is></c></row>' * 2000 + '</sheetData></worksheet>')\n"
                             "open(sys.argv[1], 'wb').write(b.getvalue()[: len(b.getvalue()) // 2])\n",
                             "keine gültige Excel-Arbeitsmappe"},
        THostileWorkbookCase{
            "Bomb",
            "with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED) as z:\n"
            "  z.writestr('xl/workbook.xml', book); z.writestr('xl/_rels/workbook.xml.rels', rels)\n"
            "  z.writestr('xl/worksheets/sheet1.xml', '<worksheet>' + ' ' * (64 << 20) + '</worksheet>')\n",
            "sheet1.xml"},
        THostileWorkbookCase{"TenThousandColumns",
                             "with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED) as z:\n"
                             "  z.writestr('xl/workbook.xml', book); z.writestr('xl/_rels/workbook.xml.rels', rels)\n"
                             "  z.writestr('xl/worksheets/sheet1.xml', '<worksheet><sheetData><row>' + "
                             "'<c><v>1</v></c>' * 10000 + '</row></sheetData></worksheet>')\n",
                             "Zeile 1 hat mehr als 100 Spalten."},
        THostileWorkbookCase{"BrokenXml",
                             "with zipfile.ZipFile(sys.argv[1], 'w') as z:\n"
                             "  z.writestr('xl/workbook.xml', book); z.writestr('xl/_rels/workbook.xml.rels', rels)\n"
                             "  z.writestr('xl/worksheets/sheet1.xml', '<worksheet><sheetData><row><c>')\n",
                             "\"xl/worksheets/sheet1.xml\" in der Arbeitsmappe ist beschädigt"},
        THostileWorkbookCase{
            "SheetOutsideTheWorkbook",
            "with zipfile.ZipFile(sys.argv[1], 'w') as z:\n"
            "  z.writestr('xl/workbook.xml', book)\n"
            "  z.writestr('xl/_rels/workbook.xml.rels', rels.replace('worksheets/sheet1.xml', '../../etc/passwd'))\n",
            "ungültiges Blatt"},
        THostileWorkbookCase{
            "NoSheet",
            "with zipfile.ZipFile(sys.argv[1], 'w') as z:\n"
            "  z.writestr('xl/workbook.xml', '<workbook/>'); z.writestr('xl/_rels/workbook.xml.rels', rels)\n",
            "kein Tabellenblatt"}),
    CaseName());

TEST(ReadCsvMixedTest, MixedEncodingsReadAsWindows1252WithoutLosingTheRows) {
  // UTF-8 and Windows-1252 in one file: not valid UTF-8, so every byte is one character.
  const TTable table = ReadCsvBytes("Ger\xC3\xA4t;Port\r\nB\xFCro;1\r\n", "Gemischt.csv");
  // Heading and data row are both there: a byte that is not valid UTF-8 must not end the reading
  // early.
  ASSERT_EQ(table.RowCount(), 2);
  EXPECT_EQ(table.Cell(1, 0), "Büro");
  // The expected text is itself written in UTF-8: C3 83 is "Ã" and C2 A4 is "¤", the characters
  // that the single bytes C3 and A4 stand for in Windows-1252.
  EXPECT_EQ(table.Cell(0, 0), QString::fromUtf8("Ger\xC3\x83\xC2\xA4t"));  // "GerÃ¤t", as the bytes say in 1252
}

}  // namespace

namespace {

// Texts a workbook has to escape come back as they were: line breaks, a literal "_x0041_", a
// trunk alone in "Verbunden mit".
TEST(PortListRoundTripTest, EscapedTextsAndATrunkAloneChangeNothing) {
  TProject root;
  // The project owns the site from here on; the reference is only a view of it, and the sample's
  // root is known to be a TSite.
  TSite& site = *static_cast<TSite*>(root.AddChild(BuildSampleSite()));
  TPatchPanel* panel = nullptr;
  TPatchPanel* upper = nullptr;
  // The cast is unchecked and relies on both names belonging to patch panels in the sample.
  ForEachNode<TDocNode>(site, [&](TDocNode& n) {
    if (n.Name == "PP-A1-01") panel = static_cast<TPatchPanel*>(&n);
    if (n.Name == "PP-OG1-01") upper = static_cast<TPatchPanel*>(&n);
  });
  ASSERT_TRUE(panel && upper);
  // A line break and a tab inside one cell: the CSV has to quote them, and the workbook has to
  // keep the carriage return, which XML would otherwise turn into a plain line feed.
  panel->Ports()[0]->SetNotes("Zeile 1\r\nZeile 2\tmit Tab");
  // In a workbook _x0041_ stands for the character with that code, "A", and _x005F_ for the
  // underscore. Written without escaping, the note would come back as different text.
  panel->Ports()[1]->SetNotes("wörtlich _x0041_ und _x005F_");
  // Port 3 gets a trunk and no patch, so its cell starts with the slash and has to be read back
  // that way.
  Connect(site, lsTrunk, {panel, panel->Ports()[2].get()}, {upper, upper->Ports()[0].get()}, nullptr);
  QTemporaryDir dir;
  for (const char* name : {"Ports.xlsx", "Ports.csv"}) {
    const QString path = dir.filePath(name);
    WritePortList(root, path);
    // Planned against the project the list was just written from, so any difference comes from
    // writing or reading. Formula protection is expected only in the CSV, as a workbook stores
    // texts as texts.
    const TImportPlan plan = PlanPortImport(root, ReadTableFile(path), name, !path.endsWith(".xlsx"));
    EXPECT_TRUE(plan.Changes.empty()) << name << ": row " << (plan.Changes.empty() ? 0 : plan.Changes.front().Row);
    EXPECT_TRUE(plan.Unmatched.empty()) << name << ": "
                                        << (plan.Unmatched.empty() ? "" : plan.Unmatched.front().Text.toStdString());
  }
}

}  // namespace
