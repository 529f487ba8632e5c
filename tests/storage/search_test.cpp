// The search across all sites: what a query finds in the sample site and a second one, in which
// order and how many, where the hits say the words are, how the kept texts follow the edits of the
// documentation, and hostile queries and texts.
#include "Search.h"
#include "CaseName.h"
#include "Connections.h"
#include "TestModel.h"
#include "uSample.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

// Takes any node as root, so it can search one site or the whole project. It returns the first
// device of that name, or nullptr if there is none.
TPatchPanel* Device(TDocNode& root, const QString& name) {
  for (TPatchPanel* p : NodesOf<TPatchPanel>(root))
    if (p->Name == name) return p;
  return nullptr;
}

// Port numbers count from 1 and the port list from 0, so port 5 is entry 4. The device must exist
// and the number must lie between 1 and its port count.
TPortRef PortOf(TDocNode& root, const QString& device, int port) {
  TPatchPanel* d = Device(root, device);
  return {d, d->Ports()[static_cast<std::size_t>(port - 1)].get()};
}

// Control characters of a hit's text as \xNN, so that a failing comparison stays readable.
QString Visible(const QString& text) {
  // Characters below 0x20 become a backslash, an x and two hex digits, so a line break reads \x0a
  // and NUL reads \x00. Everything else passes through unchanged, halves of an emoji included.
  QString out;
  for (const QChar c : text)
    out += c.unicode() < 0x20 ? QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QChar(u'0')) : QString(c);
  return out;
}

// Where the hit is without its field: "HS: PP-A1-01 · Port 1", "Typ Keystone-Modul 24".
std::string Where(const TSearchHit& hit) {
  // A hit on a device type is recognised first, since it belongs to no site. For the others the
  // site is looked up from the element; a hit on a site shows its own short name, as in "HS:
  // Hauptsitz". Port 0 means the element itself.
  if (hit.Type) return ("Typ " + hit.Type->Name).toStdString();
  if (!hit.Element) return "(nichts)";
  const auto* site = static_cast<const TSite*>(hit.Element->Ancestor(ntSite));
  QString where = (site ? site->ShortName : QStringLiteral("?")) + ": " + hit.Element->Name;
  if (hit.Port > 0) where += QStringLiteral(" · Port ") + QString::number(hit.Port);
  return where.toStdString();
}

// "HS: PP-A1-01 · Port 1 / Bezeichnung / [E.10]-1": where, the field, its text with the match in
// brackets; a match that does not lie inside the text shows as such.
std::string Describe(const TSearchHit& hit) {
  QString text = hit.Text;
  // Start and length count UTF-16 units of the hit's raw text. The test must come before the
  // inserts, which would otherwise move a position outside the text into it.
  const bool inside = hit.MatchStart >= 0 && hit.MatchLength > 0 && hit.MatchStart + hit.MatchLength <= text.size();
  if (inside) {
    // The closing bracket goes in first, because the opening one would shift the end of the match
    // by one. With start 0 and length 4, "E.10-1" becomes "E.10]-1" and then "[E.10]-1".
    text.insert(hit.MatchStart + hit.MatchLength, u']');
    text.insert(hit.MatchStart, u'[');
  }
  // Control characters are made visible after the brackets are set, since \x0a is four units long
  // where the text had one and would shift the positions.
  return Where(hit) + " / " + hit.Field.toStdString() + " / " + Visible(text).toStdString() +
         (inside
              ? ""
              : " (Treffer außerhalb: " + std::to_string(hit.MatchStart) + "+" + std::to_string(hit.MatchLength) + ")");
}

// Turns the hits into plain strings in their order, so that one comparison checks place, field,
// text and match together and a failure prints them readably.
std::vector<std::string> Described(const TSearchResult& result) {
  std::vector<std::string> out;
  for (const TSearchHit& hit : result.Hits) out.push_back(Describe(hit));
  return out;
}

// Like Described but without field and match, for tests that care about which places are found and
// in what order.
std::vector<std::string> Places(const TSearchResult& result) {
  std::vector<std::string> out;
  for (const TSearchHit& hit : result.Hits) out.push_back(Where(hit));
  return out;
}

// A second site beside the sample, with one caption the sample has too and a rack by the same maker.
std::unique_ptr<TSite> BranchSite() {
  // Only ports 1 and 2 of the eight are filled. Caption "E.10-1" also occurs in the sample, so a
  // query for it shows the order of the sites and the effect of the site filter.
  auto site = std::make_unique<TSite>();
  site->Name = QStringLiteral("Außenstelle");
  site->ShortName = QStringLiteral("AS");
  site->Address = QStringLiteral("Nebenweg 2, 54321 Nordstadt");
  auto* floor = AddNew<TFloor>(*AddNew<TBuilding>(*site, QStringLiteral("Lagerhalle")), QStringLiteral("Halle"));
  auto* rack = AddNew<TRack>(*AddNew<TRoom>(*floor, QStringLiteral("Lager")), QStringLiteral("Rack B1"));
  rack->Manufacturer = QStringLiteral("Beispiel 600x600");
  TPatchPanel* panel = AddPanel(*rack, 20, 1, pkCopper, 8, QStringLiteral("PP-B1-01"));
  panel->Ports()[0]->SetCaption(QStringLiteral("E.10-1"));
  panel->Ports()[0]->SetTarget(QStringLiteral("Halle Platz 1"));
  panel->Ports()[1]->SetCaption(QStringLiteral("L.2"));
  return site;
}

// Names the filter combinations that SampleSearch::Find builds: everything, ports of all sites, or
// one site with its elements and ports.
enum TScope { scAll, scPortsOnly, scMainSite, scBranchSite };

// The sample site "Hauptsitz" (HS) and the branch (AS) in the root; PP-A1-01 port 1 is patched to
// SW-Core-01 port 5, and the library holds one device type.
struct SampleSearch {
  // Root must be declared first: members are initialised in declaration order, and the two site
  // pointers come from adding children to it. Root owns the sites, so a pointer is good until its
  // site is deleted. Index lives as long as the fixture, so later searches can answer from texts
  // kept by earlier ones.
  TProject Root;
  TSite* Main = static_cast<TSite*>(Root.AddChild(BuildSampleSite()));
  TSite* Branch = static_cast<TSite*>(Root.AddChild(BranchSite()));
  TSearchIndex Index;

  // The patch gives two ports a far end to be found by, and the type goes to the library instead
  // of Root, so it is reachable only when the filter leaves types in.
  SampleSearch() {
    Connect(*Main, lsPatch, PortOf(*Main, "PP-A1-01", 1), PortOf(*Main, "SW-Core-01", 5), nullptr);
    auto type = std::make_unique<TDeviceType>();
    type->Name = QStringLiteral("Keystone-Modul 24");
    type->Manufacturer = QStringLiteral("Beispiel Technik");
    TypeLibrary().Add(std::move(type));
  }

  // Builds the filter from the scope and searches the whole Root. A null site means all sites,
  // which holds for scAll and scPortsOnly alike.
  TSearchResult Find(const QString& query, TScope scope = scAll, int limit = 100) {
    TSearchFilter filter;
    filter.PortsOnly = scope == scPortsOnly;
    filter.Site = scope == scMainSite ? Main : scope == scBranchSite ? Branch : nullptr;
    return Index.Find(Root, query, filter, limit);
  }
};

// One query with its exact hits in order. Total counts all matches whatever the limit, so it may
// exceed the number of hits listed.
struct TQueryCase {
  const char* Name;
  QString Query;
  TScope Scope;
  int Limit;
  std::vector<std::string> Hits;
  int Total;
};

// gtest prints a parameter through this operator when a case fails; without it the struct would
// appear as a dump of its bytes.
std::ostream& operator<<(std::ostream& os, const TQueryCase& c) { return os << c.Name; }

// Words match as parts of fields: for "PP-A1-01 5" the 5 lies in port numbers 5 and 15, in
// captions "E.15-1" and "E.15-2" of ports 11 and 12, and in the far end "Port 5" of port 1. The
// marked word need not be the query's first: for "Musterstadt IT-Abteilung" it is the second.
// "PP-OG1" totals 13, the device and its 12 ports, and 12 with ports only. "Blau" totals 16, one
// for each filled port, though the limit keeps one hit.
const TQueryCase QueryCases[] = {
    {"OneWordInOneField", "E.11-1", scAll, 100, {"HS: PP-A1-01 · Port 3 / Bezeichnung / [E.11-1]"}, 1},
    {"WordsInDifferentFieldsOfOnePort",
     "E.11-1 Dose Blau",
     scAll,
     100,
     {"HS: PP-A1-01 · Port 3 / Bezeichnung / [E.11-1]"},
     1},
    {"EveryWordMustOccur", "E.11-1 Rot", scAll, 100, {}, 0},
    {"WordsInDifferentFieldsOfASite",
     "Musterstadt IT-Abteilung",
     scAll,
     100,
     {"HS: Hauptsitz / Ansprechpartner / [IT-Abteilung]"},
     1},
    // The device's name and the port's number are fields of every port; the connected switch
    // port names PP-A1-01 port 1 as its other end, and port 1 names "SW-Core-01 · Port 5".
    {"DeviceNameAndPortNumber",
     "PP-A1-01 5",
     scAll,
     100,
     {"HS: PP-A1-01 · Port 1 / Gerät / [PP-A1-01]", "HS: PP-A1-01 · Port 5 / Gerät / [PP-A1-01]",
      "HS: PP-A1-01 · Port 11 / Gerät / [PP-A1-01]", "HS: PP-A1-01 · Port 12 / Gerät / [PP-A1-01]",
      "HS: PP-A1-01 · Port 15 / Gerät / [PP-A1-01]", "HS: SW-Core-01 · Port 5 / Verbunden mit / [PP-A1-01] · Port 1"},
     6},
    {"ConnectedPortByTheOtherDevicesName",
     "SW-Core-01 Büro",
     scAll,
     100,
     {"HS: PP-A1-01 · Port 1 / Gegenstelle / [SW-Core-01] · Port 5"},
     1},
    {"ConnectedPortByTheOtherEndsCaption",
     "E.10-1",
     scAll,
     100,
     {"HS: PP-A1-01 · Port 1 / Bezeichnung / [E.10-1]", "HS: SW-Core-01 · Port 5 / Gegenstelle / [E.10-1]",
      "AS: PP-B1-01 · Port 1 / Bezeichnung / [E.10-1]"},
     3},
    {"LowerCaseFindsCapitals",
     "büro e.010",
     scAll,
     100,
     {"HS: PP-A1-01 · Port 1 / Ziel / Dose / [Büro] E.010 Dose 1",
      "HS: PP-A1-01 · Port 2 / Ziel / Dose / [Büro] E.010 Dose 2"},
     2},
    {"CapitalsFindLowerCase", "HAUPTSITZ", scAll, 100, {"HS: Hauptsitz / Name / [Hauptsitz]"}, 1},
    {"OnlyAToZAreFolded", "BÜRO", scAll, 100, {}, 0},
    {"CapitalsBesideASharpS",
     "MUSTERSTRAßE",
     scAll,
     100,
     {"HS: Hauptsitz / Adresse / [Musterstraße] 1, 12345 Musterstadt", "HS: Hauptgebäude / Adresse / [Musterstraße] 1"},
     2},
    // "Büro " is five UTF-16 units but six UTF-8 bytes before the match.
    {"MatchCountedInTextUnits",
     "E.010",
     scAll,
     100,
     {"HS: PP-A1-01 · Port 1 / Ziel / Dose / Büro [E.010] Dose 1",
      "HS: PP-A1-01 · Port 2 / Ziel / Dose / Büro [E.010] Dose 2"},
     2},
    {"NothingMatches", "Glasfaser", scAll, 100, {}, 0},
    {"BlanksOnly", " \t\r\n ", scAll, 100, {}, 0},
    {"Empty", "", scAll, 100, {}, 0},
    {"ElementsAndPorts",
     "PP-OG1",
     scAll,
     2,
     {"HS: PP-OG1-01 / Name / [PP-OG1]-01", "HS: PP-OG1-01 · Port 1 / Gerät / [PP-OG1]-01"},
     13},
    {"PortsOnly",
     "PP-OG1",
     scPortsOnly,
     2,
     {"HS: PP-OG1-01 · Port 1 / Gerät / [PP-OG1]-01", "HS: PP-OG1-01 · Port 2 / Gerät / [PP-OG1]-01"},
     12},
    {"TheSecondSiteOnly", "E.10-1", scBranchSite, 100, {"AS: PP-B1-01 · Port 1 / Bezeichnung / [E.10-1]"}, 1},
    {"TheFirstSiteOnly",
     "E.10-1",
     scMainSite,
     100,
     {"HS: PP-A1-01 · Port 1 / Bezeichnung / [E.10-1]", "HS: SW-Core-01 · Port 5 / Gegenstelle / [E.10-1]"},
     2},
    {"TypesAfterEverySite",
     "Beispiel",
     scAll,
     100,
     {"HS: Rack A1 / Hersteller / Typ / [Beispiel] 800x1000", "AS: Rack B1 / Hersteller / Typ / [Beispiel] 600x600",
      "Typ Keystone-Modul 24 / Hersteller / [Beispiel] Technik"},
     3},
    {"NoTypesForOneSite", "Beispiel", scMainSite, 100, {"HS: Rack A1 / Hersteller / Typ / [Beispiel] 800x1000"}, 1},
    {"NoTypesForPortsOnly", "Beispiel", scPortsOnly, 100, {}, 0},
    // The room "Technik" has one of the words, the type both.
    {"TypeByNameAndMaker",
     "Keystone Technik",
     scAll,
     100,
     {"Typ Keystone-Modul 24 / Gerätetyp / [Keystone]-Modul 24"},
     1},
    {"LimitKeepsTheTotal", "Blau", scAll, 1, {"HS: PP-A1-01 · Port 1 / Farbe / [Blau]"}, 16},
    {"LimitZeroStillCounts", "Cat6A", scAll, 0, {}, 16},
};

// Inheriting the sample gives each case its own project and an index that has not searched yet, so
// the first Find of a test starts without kept texts.
class SearchQueryTest : public ::testing::TestWithParam<TQueryCase>, public SampleSearch {};

}  // namespace

TEST_P(SearchQueryTest, FindsTheHitsInTreeOrderAndCountsThemAll) {
  const TQueryCase& c = GetParam();
  const TSearchResult result = Find(c.Query, c.Scope, c.Limit);
  EXPECT_EQ(Described(result), c.Hits);
  EXPECT_EQ(result.Total, c.Total);
  // The same query again answers from the kept texts.
  const TSearchResult again = Find(c.Query, c.Scope, c.Limit);
  // Compared with the expected hits rather than with the first result, so the second answer must
  // be right in itself.
  EXPECT_EQ(Described(again), c.Hits);
  EXPECT_EQ(again.Total, c.Total);
}

INSTANTIATE_TEST_SUITE_P(Sample, SearchQueryTest, ::testing::ValuesIn(QueryCases), CaseName());

// ---- Order and limit --------------------------------------------------------------------------

namespace {

// Marks the device and each of its ports, so a call adds 1 + ports hits: three for a device with
// two ports.
TPatchPanel* AddMarked(TRack& rack, const QString& name, int pos, int ports) {
  TPatchPanel* device = AddPanel(rack, pos, 1, pkCopper, ports, name);
  device->Notes = QStringLiteral("Messpunkt");
  for (const auto& port : device->Ports()) port->SetNotes(QStringLiteral("Messpunkt"));
  return device;
}

// Only the rack carries the marker, in its location. The room made for it stays unmarked and must
// not appear among the hits.
TRack* AddRack(TDocNode& floor, const QString& room, const QString& name) {
  auto* rack = AddNew<TRack>(*AddNew<TRoom>(floor, room), name);
  rack->Location = QStringLiteral("Messpunkt");
  return rack;
}

// Sites "Nord" and "Süd" whose racks got their devices in another order than their height units';
// every rack, device and port says "Messpunkt", and so does a device type.
struct OrderedSearch {
  // Root and the sites must keep this order of declaration: AddSite adds to Root while the members
  // are being initialised, and North has to be the first child for the expected order to hold.
  TProject Root;
  TSite* North = AddSite("Nord", "N");
  TSite* South = AddSite("Süd", "S");
  TSearchIndex Index;

  // Devices are added at units 10, 30 and 20, so the order of insertion is C, A, B while the order
  // from the top down is A, B, C. In all there are 3 racks, 6 devices, 11 ports and 1 type, which
  // gives the 21 hits expected below.
  OrderedSearch() {
    auto* house = AddNew<TBuilding>(*North, "Haus 1");
    TRack* first = AddRack(*AddNew<TFloor>(*house, "EG"), "R1", "Schrank 1");
    AddMarked(*first, "Gerät C", 10, 2);
    AddMarked(*first, "Gerät A", 30, 2);
    AddMarked(*first, "Gerät B", 20, 2);
    AddMarked(*AddRack(*AddNew<TFloor>(*house, "OG"), "R2", "Schrank 2"), "Gerät D", 5, 1);
    TRack* third = AddRack(*AddNew<TFloor>(*AddNew<TBuilding>(*South, "Haus 2"), "EG"), "R3", "Schrank 3");
    AddMarked(*third, "Gerät F", 1, 2);
    AddMarked(*third, "Gerät E", 40, 2);
    auto type = std::make_unique<TDeviceType>();
    type->Name = QStringLiteral("Messpunkt-Set");
    TypeLibrary().Add(std::move(type));
  }

  // The names arrive as UTF-8 bytes and "Süd" is not plain ASCII, hence the explicit conversion.
  TSite* AddSite(const char* name, const char* shortName) {
    auto* site = AddNew<TSite>(Root, QString::fromUtf8(name));
    site->ShortName = QString::fromUtf8(shortName);
    return site;
  }
};

// Each rack is followed by its devices from the highest unit down, each device by its ports, and
// the type closes the list. This must stay defined before OrderCases, which copies from it while
// the file's globals are initialised in order.
const std::vector<std::string> AllInTreeOrder = {
    "N: Schrank 1",        "N: Gerät A",          "N: Gerät A · Port 1", "N: Gerät A · Port 2", "N: Gerät B",
    "N: Gerät B · Port 1", "N: Gerät B · Port 2", "N: Gerät C",          "N: Gerät C · Port 1", "N: Gerät C · Port 2",
    "N: Schrank 2",        "N: Gerät D",          "N: Gerät D · Port 1", "S: Schrank 3",        "S: Gerät E",
    "S: Gerät E · Port 1", "S: Gerät E · Port 2", "S: Gerät F",          "S: Gerät F · Port 1", "S: Gerät F · Port 2",
    "Typ Messpunkt-Set"};

// The first count entries of the full order; count must not exceed its 21 entries.
std::vector<std::string> FirstOfAll(std::size_t count) {
  return {AllInTreeOrder.begin(), AllInTreeOrder.begin() + static_cast<std::ptrdiff_t>(count)};
}

// Hits holds what the limit lets through and Total what there is; the two are checked separately.
struct TOrderCase {
  const char* Name;
  bool PortsOnly;
  int Limit;
  std::vector<std::string> Hits;
  int Total;
};

std::ostream& operator<<(std::ostream& os, const TOrderCase& c) { return os << c.Name; }

// The limits are set at boundaries. The first site supplies 13 hits, so 15 ends at the second
// device of the walk into "Süd", its rack and "Gerät E". A limit of 20 cuts off just the type,
// which must still be counted. A negative limit gives no hits but the full total, as a limit of
// zero would.
const TOrderCase OrderCases[] = {
    {"EverythingInTreeOrder", false, 100, AllInTreeOrder, 21},
    {"LimitFiveOfAll", false, 5, FirstOfAll(5), 21},
    {"LimitReachesIntoTheSecondSite", false, 15, FirstOfAll(15), 21},
    {"TypeCountedBeyondTheLimit", false, 20, FirstOfAll(20), 21},
    {"LimitOfOne", false, 1, {"N: Schrank 1"}, 21},
    {"PortsOnlyFirstThree", true, 3, {"N: Gerät A · Port 1", "N: Gerät A · Port 2", "N: Gerät B · Port 1"}, 11},
    {"PortsOnlyAll",
     true,
     100,
     {"N: Gerät A · Port 1", "N: Gerät A · Port 2", "N: Gerät B · Port 1", "N: Gerät B · Port 2", "N: Gerät C · Port 1",
      "N: Gerät C · Port 2", "N: Gerät D · Port 1", "S: Gerät E · Port 1", "S: Gerät E · Port 2", "S: Gerät F · Port 1",
      "S: Gerät F · Port 2"},
     11},
    {"NegativeLimit", false, -1, {}, 21},
};

// Each case searches a project and index of its own, so no texts carry over from another limit.
class SearchOrderTest : public ::testing::TestWithParam<TOrderCase>, public OrderedSearch {};

}  // namespace

TEST_P(SearchOrderTest, HitsUpToTheLimitAndTheTotal) {
  const TOrderCase& c = GetParam();
  TSearchFilter filter;
  filter.PortsOnly = c.PortsOnly;
  // The query is in lower case while the texts say "Messpunkt", so each case also depends on
  // capitals being folded.
  const TSearchResult result = Index.Find(Root, "messpunkt", filter, c.Limit);
  EXPECT_EQ(Places(result), c.Hits);
  EXPECT_EQ(result.Total, c.Total);
}

INSTANTIATE_TEST_SUITE_P(TwoSites, SearchOrderTest, ::testing::ValuesIn(OrderCases), CaseName());

namespace {
// Searches ports only, in all sites, which leaves 11 possible hits and keeps positions in the list
// easy to work out.
struct SearchOrderEdits : ::testing::Test, OrderedSearch {
  std::vector<std::string> Hits() { return Places(Index.Find(Root, "Messpunkt", {true, nullptr}, 100)); }
};
}  // namespace

TEST_F(SearchOrderEdits, SitesFollowTheRootsOrder) {
  // The result is dropped on purpose: this search fills the index, so that the next one has to
  // notice the new order instead of meeting the sites for the first time.
  Hits();
  Root.MoveChild(1, 0);
  const std::vector<std::string> hits = Hits();
  ASSERT_EQ(hits.size(), 11u);
  EXPECT_EQ(hits.front(), "S: Gerät E · Port 1");
  // "Süd" has two devices with two ports each, hits 0 to 3, so the first port of "Nord" is hit 4.
  EXPECT_EQ(hits[4], "N: Gerät A · Port 1");
}

TEST_F(SearchOrderEdits, DevicesFollowTheirHeightUnits) {
  Hits();
  TPatchPanel* c = Device(*North, "Gerät C");
  // Unit 35 lies above the 30 of "Gerät A", so the two ports of C take hits 0 and 1 and those of A
  // begin at hit 2. The change is marked before the next search.
  c->PosHE = 35;  // now the top device of its rack
  MarkModified(c);
  const std::vector<std::string> hits = Hits();
  ASSERT_GE(hits.size(), 3u);
  EXPECT_EQ(hits[0], "N: Gerät C · Port 1");
  EXPECT_EQ(hits[2], "N: Gerät A · Port 1");
}

// ---- The index follows the documentation ------------------------------------------------------

namespace {
// A fresh sample for each test. The tests below search once, edit, then search again, so that the
// edit meets an index that already holds texts.
struct SearchEdits : ::testing::Test, SampleSearch {};
}  // namespace

TEST_F(SearchEdits, RenamedCaptionIsFoundUnderItsNewTextAtBothEnds) {
  // These checks do two jobs: they prove that the old caption was findable, and they fill the
  // index with the text that must disappear.
  ASSERT_EQ(Find("E.11-1").Total, 1);
  ASSERT_EQ(Find("E.10-1", scMainSite).Total, 2);
  TPatchPanel* panel = Device(*Main, "PP-A1-01");
  panel->Ports()[2]->SetCaption(QStringLiteral("E.99-1"));
  panel->Ports()[0]->SetCaption(QStringLiteral("E.77-1"));  // the switch port shows it as its other end
  // Only the panel is marked, yet the text of the switch port changes as well, because it shows
  // the caption of its other end. Reading just the marked device again would leave "E.10-1" at the
  // switch.
  MarkModified(panel);

  EXPECT_EQ(Described(Find("E.99-1")), std::vector<std::string>{"HS: PP-A1-01 · Port 3 / Bezeichnung / [E.99-1]"});
  EXPECT_EQ(Find("E.11-1").Total, 0);
  EXPECT_EQ(Described(Find("E.77-1")), (std::vector<std::string>{"HS: PP-A1-01 · Port 1 / Bezeichnung / [E.77-1]",
                                                                 "HS: SW-Core-01 · Port 5 / Gegenstelle / [E.77-1]"}));
  EXPECT_EQ(Find("E.10-1", scMainSite).Total, 0);
}

TEST_F(SearchEdits, TouchedSiteIsReadAgain) {
  ASSERT_EQ(Find("Nordstadt").Total, 1);
  Branch->Address = QStringLiteral("Nebenweg 2, 54321 Südstadt");
  // Touch alone, without MarkModified, must be enough for the index to drop the site's kept texts.
  Branch->Touch();
  EXPECT_EQ(Find("Nordstadt").Total, 0);
  EXPECT_EQ(Described(Find("Südstadt")),
            std::vector<std::string>{"AS: Außenstelle / Adresse / Nebenweg 2, 54321 [Südstadt]"});
}

TEST_F(SearchEdits, RenamedDeviceIsFoundInItsPortsAndAtTheOtherEnd) {
  ASSERT_EQ(Find("SW-Core-01 Büro").Total, 1);
  TPatchPanel* core = Device(*Main, "SW-Core-01");
  core->Name = QStringLiteral("SW-Kern-01");
  MarkModified(core);
  // "SW-Core" was in the device's name, in its 54 ports and in the far end of PP-A1-01 port 1; a
  // total of zero shows that none of them kept it.
  EXPECT_EQ(Find("SW-Core").Total, 0);
  const TSearchResult result = Find("SW-Kern-01", scPortsOnly, 2);
  EXPECT_EQ(Described(result), (std::vector<std::string>{"HS: PP-A1-01 · Port 1 / Gegenstelle / [SW-Kern-01] · Port 5",
                                                         "HS: SW-Kern-01 · Port 1 / Gerät / [SW-Kern-01]"}));
  // The 54 ports of the switch and the one port of PP-A1-01 connected to it. The limit of 2
  // shortens the hits but not this count.
  EXPECT_EQ(result.Total, 55);
}

TEST_F(SearchEdits, DeletedDeviceLeavesNoHits) {
  ASSERT_EQ(Find("PP-OG1").Total, 13);
  TPatchPanel* device = Device(*Main, "PP-OG1-01");
  // The parent is fetched before the deletion, since the device must not be touched afterwards.
  TDocNode* rack = device->Parent();
  rack->DeleteChild(device);
  // Hits built from the kept texts would name the freed device and its ports.
  const TSearchResult result = Find("PP-OG1");
  EXPECT_EQ(result.Total, 0);
  EXPECT_TRUE(result.Hits.empty());
  const TSearchResult walls = Find("Wandverteiler");
  ASSERT_EQ(walls.Hits.size(), 1u);
  // The rack survives its device, so the hit must name the same object that was fetched before the
  // edit.
  EXPECT_EQ(walls.Hits[0].Element, rack);
}

TEST_F(SearchEdits, DeletedFloorTakesItsElementsAndPorts) {
  ASSERT_EQ(Find("OG1").Total, 14);  // the floor's level, the device and its 12 ports
  // The path from the device upwards finds the floor without relying on its position in the
  // building.
  TDocNode* upper = Device(*Main, "PP-OG1-01")->Ancestor(ntFloor);
  upper->Parent()->DeleteChild(upper);
  EXPECT_EQ(Find("OG1").Total, 0);
  // Restricted to the main site because the device type is made by "Beispiel Technik" and would
  // still match. The room "Technik" went with the floor.
  EXPECT_EQ(Find("Technik", scMainSite).Total, 0);
}

TEST_F(SearchEdits, RemovedSiteIsNotSearchedAndItsTextsAreDropped) {
  ASSERT_EQ(Find("E.10-1").Total, 3);
  // Taken after a search over both sites, so the figure includes the texts of the branch.
  const std::size_t bothSites = Index.TextBytes();
  Root.DeleteChild(Branch);
  // The object is gone with its removal from Root; clearing the pointer keeps later code in the
  // fixture from using it.
  Branch = nullptr;

  const TSearchResult result = Find("E.10-1");
  EXPECT_EQ(Places(result), (std::vector<std::string>{"HS: PP-A1-01 · Port 1", "HS: SW-Core-01 · Port 5"}));
  EXPECT_EQ(result.Total, 2);
  // Measured after the next Find, since it is the search that has to let go of the removed site's
  // texts. Skipping the site in the results would not be enough to pass.
  EXPECT_LT(Index.TextBytes(), bothSites);
  EXPECT_EQ(Find("Außenstelle").Total, 0);
}

// An index that knew a site by its address alone could answer with the removed site's texts. New
// name and caption make the two sites distinguishable.
TEST_F(SearchEdits, SiteInPlaceOfARemovedOneIsSearchedByItsOwnTexts) {
  ASSERT_EQ(Find("E.10-1").Total, 3);
  Root.DeleteChild(Branch);
  // Made right after the removed one, the new site may well take its memory.
  auto replacement = BranchSite();
  replacement->Name = QStringLiteral("Neue Außenstelle");
  Device(*replacement, "PP-B1-01")->Ports()[0]->SetCaption(QStringLiteral("E.10-9"));
  Branch = static_cast<TSite*>(Root.AddChild(std::move(replacement)));

  // The two hits left are those of the main site. "E.10-9" does not contain "E.10-1", so a third
  // hit could come only from old texts.
  EXPECT_EQ(Find("E.10-1").Total, 2);
  EXPECT_EQ(Described(Find("E.10-9")), std::vector<std::string>{"AS: PP-B1-01 · Port 1 / Bezeichnung / [E.10-9]"});
  EXPECT_EQ(Described(Find("Neue")), std::vector<std::string>{"AS: Neue Außenstelle / Name / [Neue] Außenstelle"});
}

TEST_F(SearchEdits, BuildingMovedToAnotherSiteIsFoundThere) {
  ASSERT_EQ(Find("Lagerhalle").Total, 1);
  TDocNode* hall = Branch->Children()[0].get();
  // ExtractChild hands the building over with everything below it and AddChild takes it in, so the
  // objects stay the same while both sites change.
  Main->AddChild(Branch->ExtractChild(hall));

  EXPECT_EQ(Places(Find("E.10-1")),
            (std::vector<std::string>{"HS: PP-A1-01 · Port 1", "HS: SW-Core-01 · Port 5", "HS: PP-B1-01 · Port 1"}));
  EXPECT_EQ(Find("Lagerhalle", scBranchSite).Total, 0);
  EXPECT_EQ(Find("Lagerhalle", scMainSite).Total, 1);
}

TEST_F(SearchEdits, TypesAreReadAsTheyAreNow) {
  ASSERT_EQ(Find("Keystone").Total, 1);
  // Nothing is marked or touched after the rename, so the types' names must be read afresh at each
  // search and not from kept texts.
  TypeLibrary().Items().front()->Name = QStringLiteral("Modul 48");
  EXPECT_EQ(Find("Keystone").Total, 0);
  TypeLibrary().Clear();
  EXPECT_EQ(Places(Find("Beispiel")), (std::vector<std::string>{"HS: Rack A1", "AS: Rack B1"}));
}

// The kept texts answer as a plain walk over the fields would: every word of the sample's texts,
// pairs of them and the words in capitals find the same elements and ports as ContainsText does.
TEST_F(SearchEdits, IndexFindsWhatAPlainScanFinds) {
  // The plain scan below walks the tree and knows nothing of types, so a type hit would count as a
  // difference.
  TypeLibrary().Clear();
  using TPlace = std::pair<const TDocNode*, int>;
  std::vector<TPlace> places;
  // Lists the places in the order hits must have: the element as port 0, then its ports from 1.
  // The project node is left out, since it is no place a search can find.
  ForEachNode<const TDocNode>(Root, [&](const TDocNode& n) {
    if (n.NodeType() == ntProject) return;
    places.emplace_back(&n, 0);
    if (const auto* device = dynamic_cast<const TPatchPanel*>(&n); device && device->HasPorts())
      for (int port = 1; port <= device->PortCount(); ++port) places.emplace_back(&n, port);
  });
  QStringList words;
  for (const TPlace& place : places)
    for (const auto& field : SearchFields(*place.first, place.second)) words << SearchWords(field.second);
  words.removeDuplicates();
  ASSERT_GT(words.size(), 50);
  QStringList queries = words;
  // Pairs words seven apart in the list, so that many of them come from different fields or
  // elements and some pairs match nothing; both ways must agree on that too.
  for (int i = 0; i + 7 < words.size(); ++i) queries << words[i] + " " + words[i + 7];
  // toUpper also changes letters beyond A to Z: "ü" becomes "Ü" and "ß" becomes "SS". Such queries
  // may find nothing, but then the scan must find nothing either.
  for (const QString& word : words) queries << word.toUpper();

  for (const QString& query : queries) {
    const QStringList queryWords = SearchWords(query);
    std::vector<TPlace> scanned;
    for (const TPlace& place : places) {
      const auto fields = SearchFields(*place.first, place.second);
      // A place matches when every query word occurs in some field, and the words may lie in
      // different fields.
      const bool all = std::all_of(queryWords.begin(), queryWords.end(), [&](const QString& word) {
        return std::any_of(fields.begin(), fields.end(), [&](const auto& f) { return ContainsText(f.second, word); });
      });
      if (all) scanned.push_back(place);
    }
    // The limit has to exceed the number of places, a little over a hundred here, or the found
    // list would be cut short and differ from the scan.
    const TSearchResult result = Find(query, scAll, 1000);
    std::vector<TPlace> found;
    for (const TSearchHit& hit : result.Hits) {
      found.emplace_back(hit.Element, hit.Port);
      const QString matched = hit.Text.mid(hit.MatchStart, hit.MatchLength);
      // The marked part must be one of the query's words apart from case, which catches offsets
      // that are in range but point to the wrong letters.
      EXPECT_TRUE(
          std::any_of(queryWords.begin(), queryWords.end(), [&](const QString& w) { return SameText(w, matched); }))
          << query.toStdString() << ": " << Describe(hit);
    }
    // Vectors are compared, so the order of the hits must agree with the tree walk and not just
    // the set of places.
    EXPECT_EQ(found, scanned) << query.toStdString();
    EXPECT_EQ(result.Total, static_cast<int>(scanned.size())) << query.toStdString();
  }
}

// ---- Hostile queries and texts ----------------------------------------------------------------

namespace {

// A third site whose ports hold line breaks, tabs, NUL, the index's own separators, a combining
// diaeresis, an emoji and a long run of one letter.
std::unique_ptr<TSite> HostileSite() {
  // Each port carries one kind of difficult text, so a hit's port number tells which kind was
  // found.
  auto site = std::make_unique<TSite>();
  site->Name = QStringLiteral("Prüfstand");
  site->ShortName = QStringLiteral("PS");
  auto* rack = AddNew<TRack>(*AddNew<TRoom>(*AddNew<TFloor>(*AddNew<TBuilding>(*site, "Labor"), "Keller"), "K.1"),
                             QStringLiteral("Messschrank"));
  TPatchPanel* panel = AddPanel(*rack, 1, 1, pkCopper, 6, QStringLiteral("PP-X"));
  const auto& ports = panel->Ports();
  ports[0]->SetCaption(QStringLiteral("Zeile 1\nZeile 2\tEnde"));
  ports[1]->SetTarget(QStringLiteral("Bu\u0308ro 3"));
  ports[2]->SetNotes(QStringLiteral("📞 Telefon"));
  ports[3]->SetCaption(QStringLiteral("links\u001fmitte\u001erechts"));
  // The NUL is added as a single character between two literals, so the text goes on after it with
  // "Byte".
  ports[4]->SetNotes(QStringLiteral("Nul") + QChar(u'\0') + QStringLiteral("Byte"));
  // Longer than the 256 units a query word is cut to, so that a cut word can still be found whole.
  ports[5]->SetCaption(QString(300, u'q'));
  return site;
}

// Has no total of its own: the test expects as many matches as hits, so a case must stay below the
// default limit.
struct THostileCase {
  const char* Name;
  QString Query;
  std::vector<std::string> Hits;
};

std::ostream& operator<<(std::ostream& os, const THostileCase& c) { return os << c.Name; }

// Control characters split a query into words, so "links" and "rechts" are looked for separately.
// The combining form of "Büro" finds only port 2, not the sample's texts with a single "ü", as
// nothing is normalised. The two emoji share their first UTF-16 half, so comparing halves would
// confuse them. The repeated word makes 1430 × 7 = 10010 characters and must act as one word.
const THostileCase HostileCases[] = {
    {"WordBeforeALineBreak", "Zeile", {"PS: PP-X · Port 1 / Bezeichnung / [Zeile] 1\\x0aZeile 2\\x09Ende"}},
    {"TabInTheQuerySplitsWords", "2\tEnde", {"PS: PP-X · Port 1 / Bezeichnung / Zeile 1\\x0aZeile 2\\x09[Ende]"}},
    {"LineBreaksInTheQuery", "\r\nZeile\n\n1\r", {"PS: PP-X · Port 1 / Bezeichnung / [Zeile] 1\\x0aZeile 2\\x09Ende"}},
    {"NulInTheQuerySplitsWords",
     QStringLiteral("Nul") + QChar(u'\0') + QStringLiteral("Byte"),
     {"PS: PP-X · Port 5 / Bemerkung / Nul\\x00[Byte]"}},
    // The separators in a text must not shift the field the hit names.
    {"SeparatorsInTheText", "rechts", {"PS: PP-X · Port 4 / Bezeichnung / links\\x1fmitte\\x1e[rechts]"}},
    {"SeparatorBetweenWords",
     QStringLiteral("links\u001frechts"),
     {"PS: PP-X · Port 4 / Bezeichnung / links\\x1fmitte\\x1e[rechts]"}},
    {"CombiningDiaeresis", QStringLiteral("Bu\u0308ro"), {"PS: PP-X · Port 2 / Ziel / Dose / [Bu\u0308ro] 3"}},
    {"CombiningDiaeresisAlone", QStringLiteral("\u0308r"), {"PS: PP-X · Port 2 / Ziel / Dose / Bu[\u0308r]o 3"}},
    {"Emoji", QStringLiteral("📞"), {"PS: PP-X · Port 3 / Bemerkung / [📞] Telefon"}},
    {"WordAfterAnEmoji", "telefon", {"PS: PP-X · Port 3 / Bemerkung / 📞 [Telefon]"}},
    {"EmojiAndWord", QStringLiteral("Telefon 📞"), {"PS: PP-X · Port 3 / Bemerkung / 📞 [Telefon]"}},
    {"OtherEmoji", QStringLiteral("📠"), {}},
    {"RepeatedWordsAsOne",
     QStringLiteral("E.11-1 ").repeated(1430),
     {"HS: PP-A1-01 · Port 3 / Bezeichnung / [E.11-1]"}},
};

// The base is constructed before this member, so Root already holds the sample and the branch and
// this becomes the third site.
struct SearchHostile : SampleSearch {
  TSite* Hostile = static_cast<TSite*>(Root.AddChild(HostileSite()));
};

class SearchHostileTest : public ::testing::TestWithParam<THostileCase>, public SearchHostile {};

}  // namespace

// Searches ports only, so the device and rack of the hostile site cannot add hits of their own.
TEST_P(SearchHostileTest, FindsTheTextWithTheMatchInside) {
  const TSearchResult result = Find(GetParam().Query, scPortsOnly);
  EXPECT_EQ(Described(result), GetParam().Hits);
  EXPECT_EQ(result.Total, static_cast<int>(GetParam().Hits.size()));
}

INSTANTIATE_TEST_SUITE_P(Texts, SearchHostileTest, ::testing::ValuesIn(HostileCases), CaseName());

namespace {
struct SearchHostileQueries : ::testing::Test, SearchHostile {
  // Every hit of the query lies inside its text, and there are as many as the total allows.
  void ExpectSound(const TSearchResult& result, int limit) {
    // The limit must not be negative here: the smaller of it and the total would then be negative,
    // which no number of hits can equal.
    EXPECT_EQ(static_cast<int>(result.Hits.size()), std::min(result.Total, limit));
    for (const TSearchHit& hit : result.Hits) {
      EXPECT_GE(hit.MatchStart, 0) << Describe(hit);
      EXPECT_GT(hit.MatchLength, 0) << Describe(hit);
      EXPECT_LE(hit.MatchStart + hit.MatchLength, hit.Text.size()) << Describe(hit);
    }
  }
};
}  // namespace

TEST_F(SearchHostileQueries, WordsAreCutToTheirLongestLength) {
  EXPECT_EQ(SearchWords(QString(10000, u'x')), QStringList{QString(256, u'x')});
  // Cut before an emoji that would not fit whole.
  const QStringList cut = SearchWords("a" + QStringLiteral("📞").repeated(200));
  ASSERT_EQ(cut.size(), 1);
  // One unit for the "a" and 127 × 2 for the emoji make 255. The next emoji would end at 257,
  // beyond the 256 allowed, and half of it must not be kept.
  EXPECT_EQ(cut[0], "a" + QStringLiteral("📞").repeated(127));
}

TEST_F(SearchHostileQueries, TenThousandCharacters) {
  // One word: its first 256 letters are in the caption of 300.
  TSearchResult result = Find(QString(10000, u'q'));
  ASSERT_EQ(result.Total, 1);
  EXPECT_EQ(Where(result.Hits[0]), "PS: PP-X · Port 6");
  EXPECT_EQ(result.Hits[0].MatchStart, 0);
  // The length shows that the cut word was matched, since the query's 10000 letters are longer
  // than the caption's 300.
  EXPECT_EQ(result.Hits[0].MatchLength, 256);
  EXPECT_EQ(Find(QString(10000, u'y')).Total, 0);

  // Three words again and again, with every control character between them.
  const QString three[] = {"Blau", "Cat6A", "Dose"};
  QString mixed;
  // The characters 0 to 32 are used in turn, so the blank is among the separators too. Each of
  // them has to split the words for the query to shrink to three.
  for (int i = 0; mixed.size() < 10000; ++i) mixed += three[i % 3] + QChar(char16_t(i % 33));
  result = Find(mixed, scAll, 10);
  ExpectSound(result, 10);
  // All three words occur together in the 16 filled ports of the sample: colour, cable type and
  // target. The limit of 10 keeps fewer hits than that.
  EXPECT_EQ(result.Total, 16);

  result = Find(QStringLiteral("📞").repeated(5000), scAll, 50);  // 128 telephones are in no text
  ExpectSound(result, 50);
  EXPECT_EQ(result.Total, 0);
}

TEST_F(SearchHostileQueries, AThousandDifferentWordsUseTheFirst32) {
  // 32 different pieces of "hauptsitz", then 968 words found nowhere: the site is still found.
  const QString name = QStringLiteral("hauptsitz");
  QStringList pieces;
  // Collects the different pieces by growing length: 8 single letters because "t" occurs twice,
  // then 8, 7 and 6 pieces of two to four letters, and 3 of five letters, which makes 32.
  for (int length = 1; pieces.size() < 32; ++length)
    for (int at = 0; at + length <= name.size() && pieces.size() < 32; ++at)
      if (!pieces.contains(name.mid(at, length))) pieces << name.mid(at, length);
  QStringList words = pieces;
  for (int i = 0; words.size() < 1000; ++i) words << QStringLiteral("w%1").arg(i);
  TSearchResult result = Find(words.join(' '));
  ExpectSound(result, 100);
  // The mark lies on "haupt", the first of the three longest pieces, and not on the single letter
  // that opens the query.
  EXPECT_EQ(Described(result), std::vector<std::string>{"HS: Hauptsitz / Name / [Haupt]sitz"});

  // Words found nowhere first: nothing.
  std::rotate(words.begin(), words.begin() + 32, words.end());
  result = Find(words.join(' '));
  EXPECT_EQ(result.Total, 0);
  EXPECT_TRUE(result.Hits.empty());
}

TEST_F(SearchHostileQueries, OddCharactersInTextsAndQueries) {
  // Texts read from files are valid UTF-16, noncharacters and the replacement character included;
  // a query may hold half an emoji (cut off while typing or pasting).
  TPatchPanel* panel = Device(*Hostile, "PP-X");
  // Writes a small "x" between two special characters, which lets the search with a capital X
  // below show that folding still works beside them.
  panel->Ports()[0]->SetVLAN(QString(QChar(0xFFFD)) + "x" + QChar(0xFFFE));
  panel->Ports()[1]->SetVLAN(QString(QChar(0xFFFF)) + QStringLiteral("\U0010FFFF"));
  MarkModified(panel);
  for (const QString& query :
       {QString(QChar(0xD83D)), QString(QChar(0xDCDE)) + " Telefon", QString(QChar(0xFFFF)),
        QStringLiteral("\U0010FFFF"), QString(QChar(0xFFFD)), QStringLiteral("?"), QString(QChar(0xFFFE)) + "X"}) {
    SCOPED_TRACE(Visible(query).toStdString());
    // Checks just that the result is consistent and each match lies inside its text; how many hits
    // half an emoji gives is left open.
    ExpectSound(Find(query, scAll, 100), 100);
  }
  EXPECT_EQ(Places(Find(QStringLiteral("\U0010FFFF"))), std::vector<std::string>{"PS: PP-X · Port 2"});
  EXPECT_EQ(Places(Find(QString(QChar(0xFFFD)) + "X")), std::vector<std::string>{"PS: PP-X · Port 1"});
  // No text holds a question mark, so a hit would mean that a special character had been turned
  // into one on the way into the index.
  EXPECT_EQ(Find(QStringLiteral("?")).Total, 0);
}
