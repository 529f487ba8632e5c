// Port lists written as CSV and XLSX: the rows of the sample site and of its parts, connected
// ports, the floor plan column, formula protection and quoting; the files as Python's csv module
// and openpyxl read them; refusals, a full disk, and the exporter program writing both formats.
#include "CaseName.h"
#include "Connections.h"
#include "PortImport.h"
#include "PortList.h"
#include "PortListCsv.h"
#include "PortListXlsx.h"
#include "SmallDisk.h"
#include "TestFiles.h"
#include "TestModel.h"
#include "uSample.h"
#include "uWorkspace.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The walk goes on after a match, and the test on found keeps the first one. With two sites under
// one root a name occurs twice, so callers pass the site they mean. The result is null when no
// panel has the name, which PortOf does not check.
TPatchPanel* DeviceNamed(TDocNode& root, const QString& name) {
  TPatchPanel* found = nullptr;
  ForEachNode<TDocNode>(root, [&](TDocNode& n) {
    if (auto* device = dynamic_cast<TPatchPanel*>(&n); device && device->Name == name && !found) found = device;
  });
  return found;
}

// Ports are counted from 1, as in the shown texts: number 1 is Ports()[0]. The device must exist
// under root and number must lie between 1 and its port count, as neither is checked. The pair
// holds plain pointers into the tree and must not outlive it.
TPortRef PortOf(TDocNode& root, const QString& device, int number) {
  TPatchPanel* d = DeviceNamed(root, device);
  return {d, d->Ports()[static_cast<std::size_t>(number - 1)].get()};
}

// Turns a row into a list that can be joined and compared with what Python read back.
QStringList Cells(const TPortListRow& row) { return QStringList(row.begin(), row.end()); }

// The heading and the rows as a file holds them.
std::vector<QStringList> FileRows(const TDocNode& element) {
  // Row 0 is the heading, so the port at index k of PortListRows stands at index k + 1 here.
  std::vector<QStringList> rows{Cells(PortListHeadings())};
  for (const TPortListRow& row : PortListRows(element)) rows.push_back(Cells(row));
  return rows;
}

// Row by row, each shown as its cells between "|", so that a difference is readable.
void ExpectSameRows(const std::vector<QStringList>& actual, const std::vector<QStringList>& expected) {
  // A wrong row count is reported without ending the test. The loop then runs to the end of the
  // shorter list, so the first differing rows are shown as well.
  EXPECT_EQ(actual.size(), expected.size());
  for (std::size_t r = 0; r < std::min(actual.size(), expected.size()); ++r)
    EXPECT_EQ(actual[r].join(u'|').toStdString(), expected[r].join(u'|').toStdString()) << "row " << r;
}

// A JSON value that is not a string becomes an empty text. A cell that a reader returned as a
// number therefore shows up as a difference instead of being converted silently.
std::vector<QStringList> RowsOf(const QJsonArray& array) {
  std::vector<QStringList> rows;
  for (const QJsonValue& row : array) {
    QStringList cells;
    for (const QJsonValue& cell : row.toArray()) cells << cell.toString();
    rows.push_back(cells);
  }
  return rows;
}

// When the text does not parse, the failure shows its first 500 characters and the result is a
// null document. Its array or object is then empty, so the caller's comparisons go on without a
// crash.
QJsonDocument JsonOf(const QString& text) {
  QJsonParseError error;
  const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
  EXPECT_EQ(error.error, QJsonParseError::NoError) << text.left(500).toStdString();
  return doc;
}

// The rows as Python's csv module reads the file, each cell's one protecting "'" taken off again.
std::vector<QStringList> CsvRowsByPython(const QString& path) {
  // newline='' keeps line breaks inside quoted cells as they were written, utf-8-sig takes off the
  // byte order mark, and strict makes broken quoting an error. The apostrophe goes only when one
  // of the protected characters follows: "'=1+2" becomes "=1+2" and "''5" becomes "'5". The test
  // of c[1:2] is needed because Python finds an empty string in every string.
  return RowsOf(JsonOf(RunPython("import csv, json, sys\n"
                                 "with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:\n"
                                 "    rows = list(csv.reader(f, delimiter=';', strict=True))\n"
                                 "def bare(c):\n"
                                 "    return c[1:] if c[:1] == \"'\" and c[1:2] and c[1:2] in \"=+-@\\t\\r'\" else c\n"
                                 "print(json.dumps([[bare(c) for c in r] for r in rows]))\n",
                                 {path}))
                    .array());
}

// What openpyxl reads from the workbook: its sheets, the first sheet's rows (texts decoded as a
// spreadsheet program decodes them), the cells' types, the heading row's boldness, the frozen
// pane, the filter and the column widths.
QJsonObject XlsxByOpenpyxl(const QString& path) {
  // The column count is fixed at 17, so trailing empty cells still come back and each row has the
  // full width; an empty cell, None in openpyxl, becomes "". unescape turns forms such as _x000D_
  // back into their characters. Values that are not strings are passed on unchanged, and RowsOf
  // then makes them empty, so a number cell cannot pass as a text.
  return JsonOf(RunPython("import json, sys, openpyxl\n"
                          "from openpyxl.utils import get_column_letter\n"
                          "from openpyxl.utils.escape import unescape\n"
                          "wb = openpyxl.load_workbook(sys.argv[1])\n"
                          "ws = wb.worksheets[0]\n"
                          "cells = list(ws.iter_rows(min_row=1, max_row=ws.max_row, max_col=17))\n"
                          "def text(v):\n"
                          "    return '' if v is None else unescape(v) if isinstance(v, str) else v\n"
                          "print(json.dumps({\n"
                          "    'sheets': wb.sheetnames,\n"
                          "    'rows': [[text(c.value) for c in row] for row in cells],\n"
                          "    'types': sorted({c.data_type for row in cells for c in row if c.value is not None}),\n"
                          "    'bold': all(c.font.b for c in cells[0]),\n"
                          "    'freeze': ws.freeze_panes,\n"
                          "    'filter': ws.auto_filter.ref,\n"
                          "    'widths': [ws.column_dimensions[get_column_letter(i + 1)].width for i in range(17)],\n"
                          "}))\n",
                          {path}))
      .object();
}

// The headings are spelled out here because the comparisons through FileRows take them from
// PortListHeadings on the expected side and would follow a change there.
TEST(PortListTest, HeadingsInTheirOrder) {
  ExpectSameRows({Cells(PortListHeadings())},
                 {{"Standort", "Gebäude", "Etage", "Raum", "Schrank", "HE", "Gerät", "Port", "Bezeichnung",
                   "Ziel / Dose", "Gegenstelle", "Kabel", "Farbe", "VLAN", "Bemerkung", "Grundriss", "Verbunden mit"}});
}

// ---- The sample site's rows ---------------------------------------------------------------------

struct TSampleRowCase {
  const char* Name;
  std::size_t Index;
  QStringList Cells;
};

// The cases share one list, built once for the suite, as they only read it.
class SampleRowTest : public ::testing::TestWithParam<TSampleRowCase> {
 protected:
  // The sample site is destroyed at the end of this statement, so the rows must own their texts
  // and may not refer to the tree.
  static void SetUpTestSuite() { Rows = new std::vector<TPortListRow>(PortListRows(*BuildSampleSite())); }
  static void TearDownTestSuite() { delete Rows; }
  static std::vector<TPortListRow>* Rows;
};
// A static member that is not inline needs this definition outside its class.
std::vector<TPortListRow>* SampleRowTest::Rows = nullptr;

TEST_P(SampleRowTest, IsThePortAsTheProgramShowsIt) {
  // This has to be an assertion that stops the test: the cases index up to 89, which exists only
  // when the list has its 90 rows.
  ASSERT_EQ(Rows->size(), 24u + 54u + 12u);  // the cable manager has no ports
  ExpectSameRows({Cells((*Rows)[GetParam().Index])}, {GetParam().Cells});
}

// The place cells of the rows from rack A1. The wall rack on the upper floor has its own places
// and spells them out.
const QString Ground[] = {"Hauptsitz", "Hauptgebäude", "Erdgeschoss", "Serverraum", "Rack A1"};

// The indexes count from 0 through the devices: 0 to 23 are PP-A1-01, 24 to 77 SW-Core-01 and 78
// to 89 PP-OG1-01. The cases stand at these borders and at the last outlet. Outlets come in pairs
// per office: port 1 is E.10-1, and port 16 is the second of the eighth pair, E.17-2.
INSTANTIATE_TEST_SUITE_P(
    Sample, SampleRowTest,
    ::testing::Values(TSampleRowCase{"FirstPortOfTheTopPanel",
                                     0,
                                     {Ground[0], Ground[1], Ground[2], Ground[3], Ground[4], "42", "PP-A1-01", "1",
                                      "E.10-1", "Büro E.010 Dose 1", "", "Cat6A", "Blau", "", "", "EG", ""}},
                      TSampleRowCase{"LastOutletOfThePanel",
                                     15,
                                     {Ground[0], Ground[1], Ground[2], Ground[3], Ground[4], "42", "PP-A1-01", "16",
                                      "E.17-2", "Büro E.017 Dose 2", "", "Cat6A", "Blau", "", "", "EG", ""}},
                      TSampleRowCase{"UnusedPortOfThePanel",
                                     23,
                                     {Ground[0], Ground[1], Ground[2], Ground[3], Ground[4], "42", "PP-A1-01", "24", "",
                                      "", "", "", "", "", "", "", ""}},
                      TSampleRowCase{"SwitchBelowTheCableManager",
                                     24,
                                     {Ground[0], Ground[1], Ground[2], Ground[3], Ground[4], "40", "SW-Core-01", "1",
                                      "", "", "", "", "", "", "", "", ""}},
                      TSampleRowCase{"LastRowIsTheUpperFloorsWallRack",
                                     89,
                                     {"Hauptsitz", "Hauptgebäude", "1. Obergeschoss", "Technik", "Wandverteiler 1.05",
                                      "9", "PP-OG1-01", "12", "", "", "", "", "", "", "", "", ""}}),
    CaseName());

// ---- Which rows an element gives ----------------------------------------------------------------

struct TElementCase {
  const char* Name;
  // A function instead of a node, because the tree is built anew for each test in SetUp, after the
  // case list was made.
  std::function<const TDocNode&(const TProject&)> Element;
  std::size_t Rows;
  // Written as device, blank and port number, for example "PP-OG1-01 12". These and FirstSite stay
  // empty when no rows are expected, as the test returns before it compares them.
  QString FirstDevice, LastDevice;  // with the first and last port's numbers
  QString FirstSite;
};

class ElementRowsTest : public ::testing::TestWithParam<TElementCase> {
 protected:
  // Two sites, the second first in the root; in rack A1 the switch comes first among the children.
  void SetUp() override {
    // The copy is renamed before it is added, so the root holds "Außenstelle" at index 0 and
    // "Hauptsitz" at index 1. The name would sort the same way, but the site added first is what
    // the root case expects at the front.
    auto second = BuildSampleSite();
    second->Name = "Außenstelle";
    root.AddChild(std::move(second));
    root.AddChild(BuildSampleSite());
    // The switch moves from index 2 to 0, which leaves the panel at 1 and the cable manager at 2.
    // Child order and height in the rack now disagree: a list in plain child order would begin
    // with the switch at 40 instead of the panel at 42.
    for (const TNodePtr& site : root.Children()) DeviceNamed(*site, "SW-Core-01")->Parent()->MoveChild(2, 0);
  }
  TProject root;
};

// Follows child indexes down from a node: {1, 0, 0} is the second site, its first building and
// that building's first floor. The indexes are not checked, so they must fit the tree that SetUp
// builds.
const TDocNode& ChildPath(const TDocNode& from, std::initializer_list<int> path) {
  const TDocNode* n = &from;
  for (const int i : path) n = n->Children()[static_cast<std::size_t>(i)].get();
  return *n;
}

TEST_P(ElementRowsTest, TakesThePortsAtOrBelowItInTreeOrder) {
  const TDocNode& element = GetParam().Element(root);
  const std::vector<TPortListRow> rows = PortListRows(element);
  // The count comes from a function of its own, which must agree with the list for every kind of
  // element, also when there are no ports.
  EXPECT_EQ(PortListRowCount(element), static_cast<qint64>(rows.size()));
  ASSERT_EQ(rows.size(), GetParam().Rows);
  // front and back may not be called on an empty list, so the device without ports ends here.
  if (rows.empty()) return;
  EXPECT_EQ(rows.front()[plDevice] + " " + rows.front()[plPort], GetParam().FirstDevice);
  EXPECT_EQ(rows.back()[plDevice] + " " + rows.back()[plPort], GetParam().LastDevice);
  EXPECT_EQ(rows.front()[plSite], GetParam().FirstSite);
}

// A sample site has 24 + 54 + 12 = 90 ports, two sites 180, and the ground floor 24 + 54 = 78. The
// paths begin with 1 for "Hauptsitz". In the rack, path end 0 is the switch and 2 the cable
// manager, as SetUp has moved them.
INSTANTIATE_TEST_SUITE_P(
    Elements, ElementRowsTest,
    ::testing::Values(TElementCase{"RootInItsOrder", [](const TProject& r) -> const TDocNode& { return r; }, 180,
                                   "PP-A1-01 1", "PP-OG1-01 12", "Außenstelle"},
                      TElementCase{"Site", [](const TProject& r) -> const TDocNode& { return ChildPath(r, {1}); }, 90,
                                   "PP-A1-01 1", "PP-OG1-01 12", "Hauptsitz"},
                      TElementCase{"Building",
                                   [](const TProject& r) -> const TDocNode& {
                                     return ChildPath(r, {1, 0});
                                   },
                                   90, "PP-A1-01 1", "PP-OG1-01 12", "Hauptsitz"},
                      TElementCase{"Floor",
                                   [](const TProject& r) -> const TDocNode& {
                                     return ChildPath(r, {1, 0, 0});
                                   },
                                   78, "PP-A1-01 1", "SW-Core-01 54", "Hauptsitz"},
                      TElementCase{"Room",
                                   [](const TProject& r) -> const TDocNode& {
                                     return ChildPath(r, {1, 0, 0, 0});
                                   },
                                   78, "PP-A1-01 1", "SW-Core-01 54", "Hauptsitz"},
                      TElementCase{"RackFromTheTopDown",
                                   [](const TProject& r) -> const TDocNode& {
                                     return ChildPath(r, {1, 0, 0, 0, 0});
                                   },
                                   78, "PP-A1-01 1", "SW-Core-01 54", "Hauptsitz"},
                      TElementCase{"Device",
                                   [](const TProject& r) -> const TDocNode& {
                                     return ChildPath(r, {1, 0, 0, 0, 0, 0});
                                   },
                                   54, "SW-Core-01 1", "SW-Core-01 54", "Hauptsitz"},
                      TElementCase{"DeviceWithoutPorts",
                                   [](const TProject& r) -> const TDocNode& {
                                     return ChildPath(r, {1, 0, 0, 0, 0, 2});
                                   },
                                   0, "", "", ""}),
    CaseName());

TEST(PortListTest, PlacesMissingAboveADeviceGiveEmptyCells) {
  TTestTree tree;
  // The panel hangs directly in the room, so the rack cell is empty while the places above it are
  // filled. Starting at 3 with a height of 2 it covers 3 and 4, shown as "3-4".
  TPatchPanel* inRoom = AddPanel(*tree.Room, 3, 2, pkCopper, 1, "Dose-Leiste");
  const std::vector<TPortListRow> inRoomRows = PortListRows(*inRoom);
  ASSERT_EQ(inRoomRows.size(), 1u);
  ExpectSameRows({Cells(inRoomRows[0])},
                 {QStringList({"Hauptsitz", "Hauptgebäude", "Erdgeschoss", "Serverraum", "", "3-4", "Dose-Leiste", "1",
                               "", "", "", "", "", "", "", "", ""})});

  // A device with no parent at all: the five place cells are empty. Its position was never set,
  // and the defaults show as "1", without a range.
  TPatchPanel alone;
  alone.Name = "Lose";
  alone.Kind = pkSwitch;
  alone.SetPortCount(1);
  alone.Ports()[0]->SetCaption("frei");
  const std::vector<TPortListRow> aloneRows = PortListRows(alone);
  ASSERT_EQ(aloneRows.size(), 1u);
  ExpectSameRows({Cells(aloneRows[0])},
                 {QStringList({"", "", "", "", "", "1", "Lose", "1", "frei", "", "", "", "", "", "", "", ""})});
}

// ---- Connections and the floor plan -------------------------------------------------------------

struct TCellCase {
  const char* Name;
  QString Device;
  int Port;
  TPortListColumn Column;
  QString Text;
};

// In the sample site: PP-A1-01 port 1 patched to switch port 5; port 2 patched to switch port 6
// and trunked to PP-OG1-01 port 3; PP-OG1-01 ports 1 and 2 placed on the upper floor, whose short
// name is then cleared, and port 4 on a floor that is not there.
class ConnectedCellTest : public ::testing::TestWithParam<TCellCase> {
 protected:
  // The links are made on the sample's own texts: the two panel ports have captions and a floor
  // from the start, the switch ports have no caption. The cases below depend on that difference.
  void SetUp() override {
    TSite& s = *site;
    Connect(s, lsPatch, PortOf(s, "PP-A1-01", 1), PortOf(s, "SW-Core-01", 5), nullptr);
    Connect(s, lsPatch, PortOf(s, "PP-A1-01", 2), PortOf(s, "SW-Core-01", 6), nullptr);
    Connect(s, lsTrunk, PortOf(s, "PP-A1-01", 2), PortOf(s, "PP-OG1-01", 3), nullptr);
    // The path is the first building and its second floor. The cast is unchecked, so the sample
    // must keep a floor in that place.
    auto* upper = static_cast<TFloor*>(s.Children()[0]->Children()[1].get());
    PortOf(s, "PP-OG1-01", 1).Port->SetPlanFloor(upper->Id);
    PortOf(s, "PP-OG1-01", 2).Port->SetPlanFloor(upper->Id);
    // Blanks instead of an empty text: a short name of blanks alone must count as missing, so that
    // the floor's name is shown. The ports refer to the floor by its id and are not touched by
    // this.
    upper->Level = "  ";
    PortOf(s, "PP-OG1-01", 4).Port->SetPlanFloor("gibt-es-nicht");
    // The list is read after all changes. Device names are unique within the sample, so device and
    // port number identify a row.
    for (const TPortListRow& row : PortListRows(s)) rows[{row[plDevice], row[plPort].toInt()}] = row;
  }
  std::unique_ptr<TSite> site = BuildSampleSite();
  std::map<std::pair<QString, int>, TPortListRow> rows;
};

TEST_P(ConnectedCellTest, ShowsTheOtherEnds) {
  const auto row = rows.find({GetParam().Device, GetParam().Port});
  // Stops the test before the end iterator would be read, should a case name a port that is not
  // there.
  ASSERT_NE(row, rows.end());
  EXPECT_EQ(row->second[GetParam().Column].toStdString(), GetParam().Text.toStdString());
}

// The links cell holds the patch end, then " / ", then the trunk end. With only a trunk the
// separator stays in front, " / PP-A1-01 · Port 2", so that the end is still known as a trunk. The
// remote and target cells name the far port by its caption if it has one, as "E.10-1", and
// otherwise by device and port, as "SW-Core-01 · Port 5".
INSTANTIATE_TEST_SUITE_P(
    Cells, ConnectedCellTest,
    ::testing::Values(TCellCase{"PatchedPanelPort", "PP-A1-01", 1, plLinks, "SW-Core-01 · Port 5"},
                      TCellCase{"PatchedPanelPortNamesTheSwitchAsRemote", "PP-A1-01", 1, plRemote,
                                "SW-Core-01 · Port 5"},
                      TCellCase{"SwitchPortNamesThePanelPort", "SW-Core-01", 5, plLinks, "PP-A1-01 · Port 1"},
                      TCellCase{"SwitchPortsRemoteIsTheOutletsCaption", "SW-Core-01", 5, plRemote, "E.10-1"},
                      TCellCase{"PatchAndTrunk", "PP-A1-01", 2, plLinks, "SW-Core-01 · Port 6 / PP-OG1-01 · Port 3"},
                      TCellCase{"TrunkedPortsTargetIsTheFarPanel", "PP-A1-01", 2, plTarget, "PP-OG1-01 · Port 3"},
                      TCellCase{"TrunkLosesThePlacement", "PP-A1-01", 2, plPlan, ""},
                      TCellCase{"OnlyATrunk", "PP-OG1-01", 3, plLinks, " / PP-A1-01 · Port 2"},
                      TCellCase{"OnlyATrunkTargetIsTheOutletsCaption", "PP-OG1-01", 3, plTarget, "E.10-2"},
                      TCellCase{"NotConnected", "PP-A1-01", 3, plLinks, ""},
                      TCellCase{"PlacedOnTheGroundFloorByItsShortName", "PP-A1-01", 3, plPlan, "EG"},
                      TCellCase{"FloorWithoutShortNameByItsName", "PP-OG1-01", 2, plPlan, "1. Obergeschoss"},
                      TCellCase{"PlacedOnAFloorThatIsNotThere", "PP-OG1-01", 4, plPlan, ""},
                      TCellCase{"NotPlaced", "PP-OG1-01", 5, plPlan, ""}),
    CaseName());

// The connected ends are found once per row for two columns; the table and the print pages show
// the texts by PortShownText, the import compares "Verbunden mit" with LinksCellText.
TEST(PortListTest, AgreesWithTheTableAndTheImport) {
  std::unique_ptr<TSite> site = BuildSampleSite();
  Connect(*site, lsPatch, PortOf(*site, "PP-A1-01", 1), PortOf(*site, "SW-Core-01", 5), nullptr);
  Connect(*site, lsPatch, PortOf(*site, "PP-A1-01", 2), PortOf(*site, "SW-Core-01", 6), nullptr);
  Connect(*site, lsTrunk, PortOf(*site, "PP-A1-01", 2), PortOf(*site, "PP-OG1-01", 3), nullptr);
  Connect(*site, lsPatch, PortOf(*site, "PP-OG1-01", 4), PortOf(*site, "SW-Core-01", 7), nullptr);
  PortOf(*site, "SW-Core-01", 7).Port->SetCaption("  ");  // a blank name: the end is named by device and port
  // Ends a damaged file may leave: a device that is not there, a port the device does not have.
  PortOf(*site, "PP-A1-01", 5).Port->SetLink(lsPatch, {"gibt-es-nicht", 1});
  // A stored text beside a link that leads nowhere: list and table must agree on what to show for
  // it. The same holds for the target set below, where the device exists but has no port 99.
  PortOf(*site, "PP-A1-01", 5).Port->SetRemote("alt");
  PortOf(*site, "PP-A1-01", 6).Port->SetLink(lsTrunk, {DeviceNamed(*site, "PP-OG1-01")->Id, 99});
  PortOf(*site, "PP-A1-01", 6).Port->SetTarget("auch alt");

  const std::vector<TPortListRow> rows = PortListRows(*site);
  ASSERT_EQ(rows.size(), 90u);
  for (const TPortListRow& row : rows) {
    // Finds the port again from the row's own cells, so a row whose cells belonged to another port
    // would fail here too.
    const TPortRef port = PortOf(*site, row[plDevice], row[plPort].toInt());
    const std::string where = (row[plDevice] + " " + row[plPort]).toStdString();
    // Fields 1 to 7 lie side by side in the row from plCaption on: field 1 is the caption, field 3
    // the remote and field 7 the notes. The sum works only while the columns keep this order
    // without gaps.
    for (int field = 1; field <= 7; ++field)
      EXPECT_EQ(row[plCaption + field - 1].toStdString(), PortShownText(*port.Panel, *port.Port, field).toStdString())
          << where << " field " << field;
    EXPECT_EQ(row[plLinks].toStdString(), LinksCellText(*site, *port.Port).toStdString()) << where;
  }
  // The loop shows only that two ways of making the text agree. This fixed text shows that the
  // value itself is right: the blank caption was passed over.
  EXPECT_EQ(rows[81][plRemote], "SW-Core-01 · Port 7");  // PP-OG1-01 comes last: its port 4 is row 81
}

// A site file copied to another name holds the same ids: each site names its own floors.
TEST(PortListTest, EachSiteNamesItsOwnFloors) {
  TProject root;
  std::unique_ptr<TSite> first = BuildSampleSite();
  const TDocNode* ground = first->Children()[0]->Children()[0].get();
  PortOf(*first, "PP-OG1-01", 12).Port->SetPlanFloor(ground->Id);  // the last row and the copy's first on one floor
  auto copy = std::make_unique<TSite>();
  // The copy goes through JSON so that it keeps the ids of the first site. Its ground floor then
  // differs from the original only by the short name set next.
  copy->FromJSON(first->ToJSON());
  static_cast<TFloor*>(copy->Children()[0]->Children()[0].get())->Level = "XG";
  root.AddChild(std::move(first));
  root.AddChild(std::move(copy));
  const std::vector<TPortListRow> rows = PortListRows(root);
  ASSERT_EQ(rows.size(), 180u);
  // Row 89 is the first site's last port and row 90 the copy's first, both on a floor with the
  // same id. A floor name remembered by id alone from one row to the next would give "EG" twice.
  EXPECT_EQ(rows[89][plPlan], "EG");
  EXPECT_EQ(rows[90][plPlan], "XG");
}

// ---- CSV cells ----------------------------------------------------------------------------------

struct TCsvCellCase {
  const char* Name;
  QString Text;
  QString Cell;
};

// The cases need no shared state: each is one text and the cell it becomes.
class CsvCellTest : public ::testing::TestWithParam<TCsvCellCase> {};

TEST_P(CsvCellTest, IsProtectedAndQuoted) {
  EXPECT_EQ(CsvCellText(GetParam().Text).toStdString(), GetParam().Cell.toStdString());
}

// Protection comes first and quoting second, so the apostrophe stands inside the quotes: ="x";1
// becomes '="x";1, then its quotes are doubled and the whole is enclosed. A text that begins with
// an apostrophe gets another, so that taking one off restores it. A sign later in the text or
// after a blank is left alone, and a separator, a quote or a line break calls for quotes.
INSTANTIATE_TEST_SUITE_P(
    Texts, CsvCellTest,
    ::testing::Values(
        TCsvCellCase{"Plain", "Büro E.010 Dose 1", "Büro E.010 Dose 1"}, TCsvCellCase{"Empty", "", ""},
        TCsvCellCase{"LeadingZeroStays", "01", "01"}, TCsvCellCase{"SlashesStay", "1/0/14", "1/0/14"},
        TCsvCellCase{"Formula", "=SUMME(A1:A9)", "'=SUMME(A1:A9)"}, TCsvCellCase{"Plus", "+49 30 1234", "'+49 30 1234"},
        TCsvCellCase{"Minus", "-5", "'-5"}, TCsvCellCase{"At", "@home", "'@home"}, TCsvCellCase{"Tab", "\tx", "'\tx"},
        TCsvCellCase{"CarriageReturnIsQuotedToo", "\rx", "\"'\rx\""},
        TCsvCellCase{"ApostropheGetsASecond", "'5", "''5"}, TCsvCellCase{"FormulaSignLaterStays", "A=B-C", "A=B-C"},
        TCsvCellCase{"BlankBeforeTheSignStays", " =1", " =1"}, TCsvCellCase{"Separator", "a;b", "\"a;b\""},
        TCsvCellCase{"QuotesDoubled", "sagt \"ja\"", "\"sagt \"\"ja\"\"\""},
        TCsvCellCase{"LineBreaks", "zwei\r\nZeilen\nund mehr", "\"zwei\r\nZeilen\nund mehr\""},
        TCsvCellCase{"CommaAndTabNeedNoQuotes", "a,b\tc", "a,b\tc"},
        TCsvCellCase{"ProtectionInsideTheQuotes", "=\"x\";1", "\"'=\"\"x\"\";1\""}),
    CaseName());

// ---- Files as other programs read them ----------------------------------------------------------

// The sample site with texts a file format must keep: separators, quotes, line breaks, formula
// signs, numbers that are text, escapes of the XLSX form, characters beyond the BMP, blanks.
std::unique_ptr<TSite> AwkwardSample() {
  std::unique_ptr<TSite> site = BuildSampleSite();
  TPatchPanel* panel = DeviceNamed(*site, "PP-OG1-01");
  const QString texts[] = {"a;b",     "sagt \"ja\"", "zwei\r\nZeilen", "nur\nLF",  "=1+2", "'zitiert",
                           "-5",      "@home",       "\tTab",          "\rCR",     "01",   "1/0/14",
                           "_x0041_", "x_x000D_y",   "Ölfeld 😀",       "  Rand  ", "Ende;"};
  // The 17 texts go round the panel's 12 ports and the 7 fields at the same time. Text 4 lands on
  // port 5, field 5. Text 12 comes back to port 1 but in field 6, where text 0 took field 1, so no
  // text overwrites another.
  int i = 0;
  for (const QString& text : texts) {
    TPort& port = *panel->Ports()[static_cast<std::size_t>(i % panel->PortCount())];
    port.SetText(i % 7 + 1, text);
    ++i;
  }
  // The connections put texts of the list's own making into the files too, among them the "·"
  // between device and port.
  Connect(*site, lsPatch, PortOf(*site, "PP-A1-01", 1), PortOf(*site, "SW-Core-01", 5), nullptr);
  Connect(*site, lsTrunk, PortOf(*site, "PP-A1-01", 2), PortOf(*site, "PP-OG1-01", 3), nullptr);
  return site;
}

TEST(PortListCsvTest, PythonsCsvModuleReadsTheRowsBack) {
  QTemporaryDir dir;
  const QString path = dir.filePath("Ports.csv");
  const std::unique_ptr<TSite> site = AwkwardSample();
  // The result counts the ports, without the heading row.
  EXPECT_EQ(WritePortListCsv(*site, path), 90);

  const QByteArray bytes = ReadBytes(path);
  // The bytes are checked directly because the Python reader would hide them: it drops the byte
  // order mark and accepts other line ends as well.
  const QByteArray heading =
      "\xEF\xBB\xBFStandort;Gebäude;Etage;Raum;Schrank;HE;Gerät;Port;Bezeichnung;Ziel / Dose;Gegenstelle;Kabel;"
      "Farbe;VLAN;Bemerkung;Grundriss;Verbunden mit\r\n";
  EXPECT_TRUE(bytes.startsWith(heading)) << bytes.left(300).toStdString();
  EXPECT_TRUE(bytes.endsWith("\r\n"));
  // The helper takes the apostrophe off again, so only the raw bytes show that the formula was
  // protected in the file.
  EXPECT_TRUE(bytes.contains(";'=1+2;"));

  ExpectSameRows(CsvRowsByPython(path), FileRows(*site));
  // Nothing but the target may remain in the folder, so a temporary file left by the writer would
  // fail here.
  EXPECT_EQ(FolderEntries(dir.path()), QStringList({"Ports.csv"}));
}

TEST(PortListCsvTest, AnEmptyListIsTheHeadingRow) {
  QTemporaryDir dir;
  TTestTree tree;
  // The test tree has places but no ports. The file is still written, and the count is 0.
  EXPECT_EQ(WritePortListCsv(*tree.Site, dir.filePath("leer.csv")), 0);
  ExpectSameRows(CsvRowsByPython(dir.filePath("leer.csv")), FileRows(*tree.Site));
}

TEST(PortListXlsxTest, OpenpyxlReadsTheRowsBackAsTexts) {
  QTemporaryDir dir;
  const QString path = dir.filePath("Ports.xlsx");
  std::unique_ptr<TSite> site = AwkwardSample();
  // Longer than the widest column allowed, so that the upper limit on the width is reached below.
  const QString longNote(100, u'n');
  PortOf(*site, "PP-A1-01", 5).Port->SetNotes(longNote);
  EXPECT_EQ(WritePortListXlsx(*site, path), 90);

  const QJsonObject book = XlsxByOpenpyxl(path);
  EXPECT_EQ(book["sheets"].toArray(), QJsonArray({"Ports"}));
  ExpectSameRows(RowsOf(book["rows"].toArray()), FileRows(*site));
  // "s" is openpyxl's type for texts. Had "01" been stored as a number or "=1+2" as a formula,
  // another type would appear in this list.
  EXPECT_EQ(book["types"].toArray(), QJsonArray({"s"}));
  EXPECT_TRUE(book["bold"].toBool());
  EXPECT_EQ(book["freeze"].toString(), "A2");
  // Q is the 17th column, and 91 is the heading plus 90 ports.
  EXPECT_EQ(book["filter"].toString(), "A1:Q91");

  // As wide as the longest text and a little more, up to the limit.
  const QJsonArray widths = book["widths"].toArray();
  // The loop below indexes the widths by column, so a wrong count ends the test here.
  ASSERT_EQ(widths.size(), PortListColumnCount);
  std::array<qsizetype, PortListColumnCount> longest{};
  // The heading counts as well, as FileRows begins with it: a column with short or empty cells
  // must still be wide enough for its title.
  for (const QStringList& row : FileRows(*site))
    for (int c = 0; c < PortListColumnCount; ++c) longest[c] = std::max(longest[c], row[c].size());
  for (int c = 0; c < PortListColumnCount; ++c) {
    // The notes column has a text of 100 characters, so 58 is wanted and 58 to 61.5 is accepted. A
    // column whose longest text has 10 characters may be 10 to 13.5 wide.
    const double wanted = std::min<double>(static_cast<double>(longest[c]), 58);
    EXPECT_GE(widths[c].toDouble(), wanted) << PortListHeadings()[c].toStdString();
    EXPECT_LE(widths[c].toDouble(), wanted + 3.5) << PortListHeadings()[c].toStdString();
  }
  EXPECT_EQ(FolderEntries(dir.path()), QStringList({"Ports.xlsx"}));
}

TEST(PortListXlsxTest, AListLongerThanASheetIsRefused) {
  QTemporaryDir dir;
  const QString path = dir.filePath("Liste.xlsx");
  // The old content stands in for an earlier export, which a refused one must leave untouched.
  WriteBytes(path, "alt");
  const std::unique_ptr<TSite> site = BuildSampleSite();
  // The limit is passed in, so the refusal can be tried without a list that fills a real sheet. It
  // counts ports, not the heading: 89 refuses the 90 rows, and 90 lets them through below.
  EXPECT_EQ(RackoraErrorOf([&] { WritePortListXlsx(*site, path, 89); }),
            "\"Liste.xlsx\" kann nicht gespeichert werden: Die Portliste hat 90 Zeilen, ein Tabellenblatt fasst "
            "höchstens 89. Bitte als CSV exportieren oder einen kleineren Teil wählen.");
  EXPECT_EQ(ReadBytes(path), "alt");
  EXPECT_EQ(WritePortListXlsx(*site, path, 90), 90);
  EXPECT_EQ(FolderEntries(dir.path()), QStringList({"Liste.xlsx"}));
}

TEST(PortListXlsxTest, ATextLongerThanACellIsRefusedByItsPlace) {
  QTemporaryDir dir;
  const QString path = dir.filePath("Liste.xlsx");
  WriteBytes(path, "alt");
  const std::unique_ptr<TSite> site = BuildSampleSite();
  // One character too many. The message must lead to the cell: port 3 of the switch comes after
  // the panel's 24 ports, which makes it port 27 of the list and row 28 under the heading.
  PortOf(*site, "SW-Core-01", 3).Port->SetNotes(QString(XlsxMaxCellChars + 1, u'x'));
  EXPECT_EQ(RackoraErrorOf([&] { WritePortListXlsx(*site, path); }),
            "\"Liste.xlsx\" kann nicht gespeichert werden: Der Text in Zeile 28, Spalte \"Bemerkung\" (SW-Core-01 · "
            "Port 3) ist länger als die 32.767 Zeichen, die eine Zelle fasst.");
  EXPECT_EQ(ReadBytes(path), "alt");
  EXPECT_EQ(FolderEntries(dir.path()), QStringList({"Liste.xlsx"}));

  PortOf(*site, "SW-Core-01", 3).Port->SetNotes(QString(XlsxMaxCellChars, u'x'));  // exactly what a cell holds
  EXPECT_EQ(WritePortListXlsx(*site, path), 90);
  // The text at the limit has to come back complete, not just be accepted.
  ExpectSameRows(RowsOf(XlsxByOpenpyxl(path)["rows"].toArray()), FileRows(*site));
}

// ---- Failures keep the old file -----------------------------------------------------------------

struct TFormatCase {
  const char* Name;
  QString File;
};

// Both formats run through the same steps, and the ending of the file name picks the writer.
class PortListDiskFullTest : public ::testing::TestWithParam<TFormatCase> {
 protected:
  QTemporaryDir dir;
  // Declared after dir because it lies inside it: members are built in this order and destroyed in
  // reverse, so the folder exists as long as the disk does.
  TSmallDisk Disk{dir.filePath("klein"), "300k"};
  void SetUp() override {
    // Skipping in SetUp also skips the test body, so nothing is written to a disk that was not
    // mounted.
    if (!Disk.Mounted()) GTEST_SKIP() << "no tmpfs can be mounted here (needs root); full disks not tried";
  }
};

TEST_P(PortListDiskFullTest, KeepsTheOldFileAndSaysWhyInGerman) {
  const QString path = Disk.Path(GetParam().File);
  WriteBytes(path, "alt");
  // The old file must be written before this, while there is still room for it.
  Disk.Fill();
  std::unique_ptr<TSite> site = BuildSampleSite();
  // More than the writer collects before its first write: the list stops at the first that fails.
  for (const auto& port : DeviceNamed(*site, "SW-Core-01")->Ports()) port->SetNotes(QString(6000, u'n'));
  EXPECT_EQ(RackoraErrorOf([&] { WritePortList(*site, path); }),
            "\"" + GetParam().File + "\" kann nicht gespeichert werden: Kein Speicherplatz mehr auf dem Datenträger");
  EXPECT_EQ(ReadBytes(path), "alt");
  // Hidden files are included, so a temporary file whose name begins with a dot is found too.
  EXPECT_EQ(QDir(Disk.Path(".")).entryList({"*.tmp*"}, QDir::Files | QDir::Hidden), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Formats, PortListDiskFullTest,
                         ::testing::Values(TFormatCase{"Csv", "Ports.csv"}, TFormatCase{"Xlsx", "Ports.XLSX"}),
                         CaseName());

// The ending counts in either case, and an ending that is not .xlsx, such as .txt, gives CSV. The
// first bytes tell the two apart: "PK" begins a ZIP file, which an XLSX workbook is, and the byte
// order mark begins the CSV.
TEST(PortListTest, TheFormatFollowsTheFileName) {
  QTemporaryDir dir;
  const std::unique_ptr<TSite> site = BuildSampleSite();
  for (const QString name : {"a.xlsx", "b.XLSX", "c.csv", "d.txt"})
    EXPECT_EQ(WritePortList(*site, dir.filePath(name)), 90);
  EXPECT_TRUE(ReadBytes(dir.filePath("a.xlsx")).startsWith("PK\x03\x04"));
  EXPECT_TRUE(ReadBytes(dir.filePath("b.XLSX")).startsWith("PK\x03\x04"));
  EXPECT_TRUE(ReadBytes(dir.filePath("c.csv")).startsWith("\xEF\xBB\xBFStandort;"));
  EXPECT_TRUE(ReadBytes(dir.filePath("d.txt")).startsWith("\xEF\xBB\xBFStandort;"));
}

// What the export writes, the import reads back as changing nothing.
class ExportImportTest : public ::testing::TestWithParam<TFormatCase> {};

TEST_P(ExportImportTest, ChangesNothing) {
  QTemporaryDir dir;
  const QString path = dir.filePath(GetParam().File);
  TProject root;
  // The root takes the site over, and the reference stays usable as long as root lives.
  TSite& site = *static_cast<TSite*>(root.AddChild(BuildSampleSite()));
  Connect(site, lsPatch, PortOf(site, "PP-A1-01", 1), PortOf(site, "SW-Core-01", 5), nullptr);
  Connect(site, lsPatch, PortOf(site, "PP-A1-01", 2), PortOf(site, "SW-Core-01", 6), nullptr);
  Connect(site, lsTrunk, PortOf(site, "PP-A1-01", 2), PortOf(site, "PP-OG1-01", 3), nullptr);
  // Texts that are easily changed on the way: a number with a leading zero, a formula sign
  // together with separator and quotes, and one that looks like a date.
  PortOf(site, "SW-Core-01", 1).Port->SetVLAN("01");
  PortOf(site, "SW-Core-01", 2).Port->SetNotes("=Uplink; \"Core\"");
  PortOf(site, "SW-Core-01", 3).Port->SetCaption("1/0/14");
  EXPECT_EQ(WritePortList(root, path), 90);

  // The last argument is true for the CSV file and false for the workbook. The comparison is
  // case-sensitive, so the case's file name has to end in lower case.
  const TImportPlan plan = PlanPortImport(root, ReadTableFile(path), GetParam().File, !path.endsWith(".xlsx"));
  // The text after << is evaluated only when the check fails, so front is not called on an empty
  // list. The same holds for the next check.
  EXPECT_TRUE(plan.Changes.empty()) << plan.Changes.front().Row;
  EXPECT_TRUE(plan.Unmatched.empty()) << plan.Unmatched.front().Text.toStdString();
  EXPECT_TRUE(plan.UnknownColumns.isEmpty());
  // Together with the empty lists above this shows that the 90 rows were matched with their ports,
  // and not passed over.
  EXPECT_EQ(plan.Unchanged, 90);
}

INSTANTIATE_TEST_SUITE_P(Formats, ExportImportTest,
                         ::testing::Values(TFormatCase{"Csv", "Ports.csv"}, TFormatCase{"Xlsx", "Ports.xlsx"}),
                         CaseName());

// ---- The exporter program -----------------------------------------------------------------------

#ifdef RACKORA_EXPORT_EXE

struct TRun {
  // Stays -1 unless the program ended normally, so it differs from the exit codes 0 and 1 that the
  // tests expect.
  int ExitCode = -1;
  QString Out, Err;
};

TRun RunExport(const QStringList& args) {
  QProcess p;
  p.start(QStringLiteral(RACKORA_EXPORT_EXE), args);
  // Two minutes instead of Qt's default of 30 seconds, for slow machines. The output is read only
  // after the end, when it is complete.
  EXPECT_TRUE(p.waitForFinished(120000));
  TRun run;
  // After a crash exitCode has no meaning, so -1 is reported in its place.
  run.ExitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  run.Out = QString::fromUtf8(p.readAllStandardOutput());
  run.Err = QString::fromUtf8(p.readAllStandardError());
  return run;
}

class ExporterTest : public ::testing::TestWithParam<TFormatCase> {
 protected:
  // A data folder of two sites: the sample, and a copy named so that it sorts first.
  void SetUp() override {
    // One site is written twice under two names, so both files hold 90 ports and differ in the
    // site's name.
    std::unique_ptr<TSite> sample = BuildSampleSite();
    TWorkspace::WriteSiteFile(*sample, data.filePath("Hauptsitz.kbsite"));
    sample->Name = "Außenstelle";
    TWorkspace::WriteSiteFile(*sample, data.filePath("Außenstelle.kbsite"));
  }
  // Picks the reader by the ending in lower case, and anything but .csv is opened as a workbook.
  // Both ways give the heading as row 0.
  std::vector<QStringList> Read(const QString& path) const {
    if (path.endsWith(".csv")) return CsvRowsByPython(path);
    return RowsOf(XlsxByOpenpyxl(path)["rows"].toArray());
  }
  QTemporaryDir data, out;
};

TEST_P(ExporterTest, WritesThePortListOfASiteFileOrAFolder) {
  const QString target = out.filePath(GetParam().File);
  const TRun one = RunExport({data.filePath("Hauptsitz.kbsite"), target});
  ASSERT_EQ(one.ExitCode, 0) << one.Err.toStdString();
  EXPECT_TRUE(one.Out.startsWith("90 Ports als " + QFileInfo(target).suffix().toUpper() + " nach"))
      << one.Out.toStdString();
  // The expected rows come from the site file loaded again, so the program is measured by what the
  // file holds.
  ExpectSameRows(Read(target), FileRows(*TWorkspace::LoadSiteFile(data.filePath("Hauptsitz.kbsite"))));

  // The folder is exported to the same target, which must replace the first list completely.
  const TRun all = RunExport({data.path(), target});
  ASSERT_EQ(all.ExitCode, 0) << all.Err.toStdString();
  const std::vector<QStringList> rows = Read(target);
  // One heading and two sites of 90 ports. Row 1 is thus the first port of the first site, and row
  // 91 = 1 + 90 the first of the second.
  ASSERT_EQ(rows.size(), 181u);
  EXPECT_EQ(rows[1][plSite], "Außenstelle");
  EXPECT_EQ(rows[91][plSite], "Hauptsitz");
}

TEST_P(ExporterTest, ATargetItCannotWriteNamesTheTarget) {
  // An ordinary file takes the place of the target's folder. Nothing can be created below it,
  // whatever rights the test runs with.
  WriteBytes(out.filePath("datei"), "x");
  const TRun run = RunExport({data.filePath("Hauptsitz.kbsite"), out.filePath("datei/") + GetParam().File});
  EXPECT_EQ(run.ExitCode, 1);
  EXPECT_TRUE(run.Err.contains("Export fehlgeschlagen: Der Ordner")) << run.Err.toStdString();
  EXPECT_TRUE(run.Err.contains("datei")) << run.Err.toStdString();
  // Reading the site succeeded, so the message may not name the source and send the user to the
  // wrong file.
  EXPECT_FALSE(run.Err.contains("Hauptsitz.kbsite")) << run.Err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Formats, ExporterTest,
                         ::testing::Values(TFormatCase{"Csv", "Ports.csv"}, TFormatCase{"Xlsx", "Ports.xlsx"}),
                         CaseName());

// The help must name both endings and count as a success, with its text on standard output.
TEST(ExporterHelpTest, NamesThePortListTargets) {
  const TRun run = RunExport({"--help"});
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_TRUE(run.Out.contains("oder eine Datei auf .csv: die Portliste")) << run.Out.toStdString();
  EXPECT_TRUE(run.Out.contains("oder eine Datei auf .xlsx: die Portliste")) << run.Out.toStdString();
}

#endif

}  // namespace
