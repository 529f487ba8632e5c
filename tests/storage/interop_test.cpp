// Our archives as other tools see them, and archives made by other tools as we read them:
// python3's zipfile and json (and unzip when installed) are the independent side.
#include "CaseName.h"
#include "TestFiles.h"
#include "TestModel.h"
#include "uTypesFile.h"
#include "uWorkspace.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Compression method numbers as a zip archive records them. The Python report gives each entry as
// a pair of name and number, so the expected entry lists below pair every name with one of these.
constexpr int ZipStored = 0;
constexpr int ZipDeflated = 8;

// The braces are part of the id and go into entry names unchanged, as in
// types/{0A1B2C3D-0000-4000-8000-00000000000A}.png.
const QString TypeId = QStringLiteral("{0A1B2C3D-0000-4000-8000-00000000000A}");
const QString PlainTypeId = QStringLiteral("{0A1B2C3D-0000-4000-8000-00000000000B}");

using Keys = std::vector<std::string>;

// The tests rely on these keys of the report: "entries" holds the name and method pairs in archive
// order, "testzip" is null when zipfile finds no damaged entry, "unzip_ok" is null where unzip is
// not installed, and "json" maps the name of a JSON entry to facts about its raw text and to the
// parsed "doc".
TJson Inspect(const QString& file) {
  return TJson::parse(RunPythonFixture("ziptool.py", {"inspect", file}).toStdString());
}

// A library type with a front image, and one without image or optional texts.
void FillLibrary() {
  // The name holds an umlaut and a double quote: JSON has to escape the quote, while the umlaut
  // must stay raw UTF-8.
  auto framed = std::make_unique<TDeviceType>();
  framed->Id = TypeId;
  framed->Name = "Panel Ü 10\"";
  framed->Manufacturer = "Hersteller Süd";
  framed->Notes = "Größe passt";
  framed->Kind = pkCopper;
  framed->Width = rw10;
  framed->HeightHE = 2;
  framed->PortCount = 4;
  framed->ImageWithEars = false;
  // The extension is given in upper case, yet both tests expect an entry name ending in .png.
  framed->SetImage(EncodedImage(20, 4, 0xFF008080), ".PNG");
  // Ownership goes to the library and framed is null afterwards. The order of the two Add calls
  // counts, because the library test expects this type at index 0 and the plain one at index 1.
  TypeLibrary().Add(std::move(framed));
  auto plain = std::make_unique<TDeviceType>();
  // Width, height, port count and ears stay at their defaults, so the library test can see these
  // written out as well, such as the width as 19". No device uses this type, which is how the site
  // test notices a type too many.
  plain->Id = PlainTypeId;
  plain->Name = "Blende";
  plain->Kind = pkBlank;
  TypeLibrary().Add(std::move(plain));
}

// Site owns the whole tree, and Ground and Upper point into it. Returning the struct by value
// moves just the owner and leaves the nodes where they are, so both pointers hold as long as Site
// does.
struct TWrittenSite {
  std::unique_ptr<TSite> Site;
  TFloor* Ground = nullptr;
  TFloor* Upper = nullptr;
};

// A site with two floors with plans, a device of the library type with the image, and one
// placed port.
TWrittenSite MakeSite() {
  TWrittenSite w;
  w.Site = std::make_unique<TSite>();
  TSite& s = *w.Site;
  s.Name = "Zentrale Süd";
  s.ShortName = "ZS";
  s.Address = "Hauptstraße 5";
  s.Contact = "Frau Müller";
  s.Notes = "Übergabe";
  auto* b = AddNew<TBuilding>(s, "Gebäude Ä");
  b->Address = "Hof 2";
  w.Ground = AddNew<TFloor>(*b, "Erdgeschoss");
  w.Ground->Level = "EG";
  w.Ground->SetPlan(EncodedImage(40, 20, 0xFF008080), ".png");
  auto* room = AddNew<TRoom>(*w.Ground, "Technik");
  room->RoomNo = "0.01";
  auto* rack = AddNew<TRack>(*room, "Wandschrank");
  rack->Width = rw10;
  rack->HeightHE = 12;
  rack->Manufacturer = "Schrankbau";
  rack->Location = "Nordwand";
  auto* panel = AddNew<TPatchPanel>(*rack, "PP-01");
  // The library has to be filled before this, so FillLibrary must run ahead of MakeSite. The site
  // test expects the panel with the type's height of 2 and its 4 ports.
  panel->ApplyType(TypeLibrary().Find(TypeId));
  panel->PosHE = 5;
  TPort& p = *panel->Ports()[0];
  p.SetCaption("Dose 1");
  p.SetTarget("Büro 1.01");
  p.SetRemote("SW-1/3");
  p.SetCableType("Cat6A");
  p.SetColor("Grün");
  p.SetVLAN("10");
  p.SetNotes("neu");
  // The port names its floor by id, not by pointer, and the same id returns as "floor" in the
  // port's "plan" object.
  p.SetPlanFloor(w.Ground->Id);
  p.PlanX = 0.25f;
  // This value has six decimals, one more than the file keeps: 0.123456 is expected back as
  // 0.12346. PlanX at 0.25 has an exact binary form and must come back unchanged.
  p.PlanY = 0.123456f;
  w.Upper = AddNew<TFloor>(*b, "Obergeschoss");
  w.Upper->Level = "OG";
  // The bytes start like a JPEG but hold no picture, so saving works only if the plan is stored as
  // given, without decoding. Here too the upper case extension must turn into .jpg in the entry
  // name.
  w.Upper->SetPlan(QByteArray("\xFF\xD8\xFF\xE0 not decoded here"), ".JPG");
  return w;
}

// The type library is shared by the whole process. It is cleared before and after each test, so
// that no types leak in from an earlier test or out to a later one.
struct InteropTest : ::testing::Test {
  QTemporaryDir dir;
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    TypeLibrary().Clear();
  }
  void TearDown() override { TypeLibrary().Clear(); }
};

}  // namespace

TEST_F(InteropTest, SiteFileIsReadByPythonWithEntriesMethodsAndKeyOrder) {
  FillLibrary();
  // MakeSite looks up TypeId in the library, hence the call to FillLibrary first. w must stay
  // alive to the end, since the expected ids are read from its nodes.
  const TWrittenSite w = MakeSite();
  // The umlaut and the space in the file name also test that the path reaches Python intact.
  const QString fn = dir.filePath("Zentrale Süd.kbsite");
  TWorkspace::WriteSiteFile(*w.Site, fn);

  const TJson report = Inspect(fn);
  const QString groundPlan = "plans/" + w.Ground->Id + ".png";
  const QString upperPlan = "plans/" + w.Upper->Id + ".jpg";
  const QString typeImage = "types/" + TypeId + ".png";
  // The comparison includes the order: type images first, then site.json, then the plans in the
  // order of the floors in the tree. Only the JSON is deflated.
  const TJson expectedEntries =
      TJson::array({TJson::array({Utf8(typeImage), ZipStored}), TJson::array({"site.json", ZipDeflated}),
                    TJson::array({Utf8(groundPlan), ZipStored}), TJson::array({Utf8(upperPlan), ZipStored})});
  EXPECT_EQ(report["entries"], expectedEntries);
  EXPECT_TRUE(report["testzip"].is_null());
  // Null means there is no unzip to ask, and the check is skipped instead of failing.
  if (!report["unzip_ok"].is_null()) {
    EXPECT_TRUE(report["unzip_ok"].get<bool>()) << "unzip -t";
  }

  const TJson& text = report["json"]["site.json"];
  EXPECT_TRUE(text["two_space_layout"].get<bool>());
  EXPECT_FALSE(text["bom"].get<bool>());
  EXPECT_FALSE(text["has_escapes"].get<bool>()) << "umlauts are written as UTF-8, not escaped";
  EXPECT_TRUE(text["raw_has_umlaut"].get<bool>());

  const TJson& doc = text["doc"];
  // KeysOf gives the keys in the order in which they stand in the file, so this and the similar
  // checks below fail on a moved key as well as on a missing or extra one.
  EXPECT_EQ(KeysOf(doc), (Keys{"format", "version", "saved", "site", "types"}));
  EXPECT_EQ(doc["format"], "Kabelbuch-Site");
  EXPECT_EQ(doc["version"], 2);
  // The time changes with every run, so only its shape is checked: date, T and time to the second,
  // with no fraction and no zone suffix.
  EXPECT_TRUE(QRegularExpression("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d$")
                  .match(QString::fromStdString(doc["saved"].get<std::string>()))
                  .hasMatch())
      << doc["saved"];

  const TJson& site = doc["site"];
  EXPECT_EQ(KeysOf(site), (Keys{"type", "id", "name", "notes", "short", "address", "contact", "children"}));
  EXPECT_EQ(site["type"], "site");
  EXPECT_EQ(site["id"], Utf8(w.Site->Id));
  EXPECT_EQ(site["name"], "Zentrale Süd");
  EXPECT_EQ(site["notes"], "Übergabe");
  EXPECT_EQ(site["contact"], "Frau Müller");
  const TJson& building = site["children"][0];
  EXPECT_EQ(KeysOf(building), (Keys{"type", "id", "name", "notes", "address", "children"}));
  const TJson& ground = building["children"][0];
  // "notes" is expected although this floor has none: nodes write the key even when the text is
  // empty.
  EXPECT_EQ(KeysOf(ground), (Keys{"type", "id", "name", "notes", "level", "plan", "children"}));
  EXPECT_EQ(ground["plan"], Utf8(groundPlan)) << "the plan value is the entry name";
  const TJson& upper = building["children"][1];
  // A floor without rooms has no "children" key at all, rather than an empty array.
  EXPECT_EQ(KeysOf(upper), (Keys{"type", "id", "name", "notes", "level", "plan"}));
  EXPECT_EQ(upper["plan"], Utf8(upperPlan));
  const TJson& room = ground["children"][0];
  EXPECT_EQ(KeysOf(room), (Keys{"type", "id", "name", "notes", "roomno", "children"}));
  const TJson& rack = room["children"][0];
  EXPECT_EQ(KeysOf(rack), (Keys{"type", "id", "name", "notes", "width", "he", "manufacturer", "location", "children"}));
  EXPECT_EQ(rack["width"], "10\"");
  EXPECT_EQ(rack["he"], 12);
  const TJson& panel = rack["children"][0];
  EXPECT_EQ(KeysOf(panel), (Keys{"type", "id", "name", "notes", "pos", "he", "width", "kind", "deviceType", "ports"}));
  EXPECT_EQ(panel["type"], "panel");
  EXPECT_EQ(panel["pos"], 5);
  EXPECT_EQ(panel["he"], 2);
  EXPECT_EQ(panel["kind"], 0);
  EXPECT_EQ(panel["deviceType"], Utf8(TypeId));
  // This has to be an ASSERT, because ports 0 and 3 are indexed below and a shorter array must end
  // the test here.
  ASSERT_EQ(panel["ports"].size(), 4u);
  const TJson& placed = panel["ports"][0];
  EXPECT_EQ(KeysOf(placed), (Keys{"nr", "caption", "target", "remote", "cable", "color", "vlan", "notes", "plan"}));
  EXPECT_EQ(placed["target"], "Büro 1.01");
  EXPECT_EQ(placed["color"], "Grün");
  EXPECT_EQ(KeysOf(placed["plan"]), (Keys{"floor", "x", "y"}));
  EXPECT_EQ(placed["plan"]["floor"], Utf8(w.Ground->Id));
  EXPECT_EQ(placed["plan"]["x"], 0.25);
  // Comparing doubles exactly works here because the file holds the short decimal text, which
  // parses to the same double as the literal.
  EXPECT_EQ(placed["plan"]["y"], 0.12346);
  const TJson& unplaced = panel["ports"][3];
  // A port that is not placed on a floor has no "plan" key. Numbers start at 1, so the port at
  // index 3 has nr 4.
  EXPECT_EQ(KeysOf(unplaced), (Keys{"nr", "caption", "target", "remote", "cable", "color", "vlan", "notes"}));
  EXPECT_EQ(unplaced["nr"], 4);

  // The library holds two types, but the site carries just the one its panel refers to.
  ASSERT_EQ(doc["types"].size(), 1u) << "only the type the site uses";
  const TJson& type = doc["types"][0];
  EXPECT_EQ(KeysOf(type),
            (Keys{"id", "name", "manufacturer", "notes", "kind", "width", "he", "ports", "imageWithEars", "image"}));
  EXPECT_EQ(type["name"], "Panel Ü 10\"");
  EXPECT_EQ(type["imageWithEars"], false);
  EXPECT_EQ(type["image"], Utf8(typeImage));
}

TEST_F(InteropTest, LibraryFileIsReadByPythonWithImagesFirstThenTypesJson) {
  FillLibrary();
  const QString fn = dir.filePath(TypesFileName);
  SaveToFile(TypeLibrary(), fn);

  const TJson report = Inspect(fn);
  // Only one image entry is expected for two types, since the plain type has no image.
  const TJson expectedEntries = TJson::array(
      {TJson::array({Utf8("types/" + TypeId + ".png"), ZipStored}), TJson::array({"types.json", ZipDeflated})});
  EXPECT_EQ(report["entries"], expectedEntries);
  EXPECT_TRUE(report["testzip"].is_null());
  if (!report["unzip_ok"].is_null()) {
    EXPECT_TRUE(report["unzip_ok"].get<bool>()) << "unzip -t";
  }

  const TJson& text = report["json"]["types.json"];
  EXPECT_TRUE(text["two_space_layout"].get<bool>());
  EXPECT_FALSE(text["bom"].get<bool>());
  EXPECT_FALSE(text["has_escapes"].get<bool>());
  const TJson& doc = text["doc"];
  EXPECT_EQ(KeysOf(doc), (Keys{"format", "version", "types"}));
  EXPECT_EQ(doc["format"], "Kabelbuch-Types");
  EXPECT_EQ(doc["version"], 1);
  ASSERT_EQ(doc["types"].size(), 2u);
  EXPECT_EQ(doc["types"][0]["id"], Utf8(TypeId)) << "library order";
  // Unlike the nodes of a site, a type leaves out its empty texts: "manufacturer", "notes" and
  // "image" are absent here, while the numbers and "imageWithEars" are written even at their
  // defaults.
  EXPECT_EQ(KeysOf(doc["types"][1]), (Keys{"id", "name", "kind", "width", "he", "ports", "imageWithEars"}));
  EXPECT_EQ(doc["types"][1]["kind"], 4);
  EXPECT_EQ(doc["types"][1]["width"], "19\"");
  EXPECT_EQ(doc["types"][1]["imageWithEars"], true);
}

// ---- Site files made by python ------------------------------------------------------------------

namespace {

// The plan entry in RackWith is called plans/x.png and not after this id, so a plan is found only
// by following the floor's "plan" value.
const char* const FloorId = "{11111111-2222-3333-4444-555555555555}";

struct TPythonEntry {
  const char* Name;
  const char* Method;  // "stored" or "deflated"
  std::string Content;
};

// The cases fill these fields by position. A case has either Entries or RawBytes, and Check is
// called only when no error is expected.
struct TPythonSiteCase {
  const char* Name;
  std::vector<TPythonEntry> Entries;  // none: the file holds RawBytes instead of an archive
  QByteArray RawBytes;
  QString Error;  // expected message; empty when the file loads
  std::function<void(TSite&)> Check;
};

// GoogleTest uses this to print the parameter of a failing case. Without it the output would be a
// dump of the object's bytes.
std::ostream& operator<<(std::ostream& os, const TPythonSiteCase& c) { return os << c.Name; }

// siteFields and extra are pasted in front of another key, so each must be empty or end with a
// comma, as in "name": "Gross", while children must not end with one.
std::string SiteDoc(const std::string& siteFields, const std::string& children, const std::string& extra = "") {
  return R"({"format": "Kabelbuch-Site", "version": 2, )" + extra + R"("site": {"type": "site", "id": "{S}", )" +
         siteFields + R"("children": [)" + children + "]}}";
}

// One building > floor > room > rack holding the given device objects.
std::string RackWith(const std::string& devices, const std::string& rackFields = R"("he": 24, )") {
  // rackFields follows the same comma rule. The closing brackets end rack, room, floor and
  // building in turn, and no comma follows, so a caller can append a sibling of the building, as
  // the case with unknown kinds does.
  return std::string(R"({"type": "building", "name": "B", "children": [{"type": "floor", "id": ")") + FloorId +
         R"(", "name": "F", "plan": "plans/x.png", "children": [{"type": "room", "name": "R", "children": [)" +
         R"({"type": "rack", "name": "Rack", )" + rackFields + R"("children": [)" + devices + "]}]}]}]}";
}

// Each object claims nr 500, so a port numbered by its place in the array can be told from one
// numbered by its "nr". The captions count from P0.
std::string PortObjects(int n) {
  std::string s;
  for (int i = 0; i < n; ++i)
    s += (i ? ", " : "") + std::string(R"({"nr": 500, "caption": "P)") + std::to_string(i) + "\"}";
  return s;
}

TDocNode& Child(TDocNode& n, int index) { return *n.Children().at(index); }
// These helpers follow the first child on each level down to the rack. The casts are unchecked and
// hold only for a document nested as RackWith builds it.
TFloor& FloorOf(TSite& s) { return static_cast<TFloor&>(Child(Child(s, 0), 0)); }
TRack& RackOf(TSite& s) { return static_cast<TRack&>(Child(Child(FloorOf(s), 0), 0)); }
TPatchPanel& Device(TSite& s, int index) { return static_cast<TPatchPanel&>(Child(RackOf(s), index)); }

const std::vector<TPythonSiteCase> PythonSiteCases = {
    {"UpperCaseEntryNamesAreFound",
     {{"SITE.JSON", "deflated", SiteDoc(R"("name": "Gross", )", RackWith(""))}, {"Plans/X.PNG", "stored", "PNG-BYTES"}},
     {},
     {},
     [](TSite& s) {
       // The entry is SITE.JSON, and the floor asks for plans/x.png while the archive has
       // Plans/X.PNG, so both lookups must ignore case.
       EXPECT_EQ(s.Name, "Gross");
       TFloor& f = FloorOf(s);
       EXPECT_EQ(f.PlanData(), QByteArray("PNG-BYTES"));
       EXPECT_EQ(f.PlanExt(), ".png");
       // PlanFile holds the entry name only between reading the JSON and fetching the bytes, so
       // after a full load it has to be empty.
       EXPECT_TRUE(f.PlanFile.isEmpty());
     }},
    {"UnknownKeysAndKindsAreIgnored",
     {{"site.json", "deflated",
       SiteDoc(
           R"("name": "Alt", "colour": "red", "short": "A", )",
           RackWith(
               R"({"type": "panel", "name": "PP", "pos": 7, "future": {"x": [1, 2]}, "ports": [)"
               R"({"caption": "c", "target": "t", "shiny": true, "plan": {"floor": "F1", "x": 0.5, "y": 0.25, "z": 3}}]},)"
               R"({"type": "shelf", "name": "Regal"}, {"name": "ohne Typ"})") +
               R"(, {"type": "floor", "name": "falsche Ebene"})",
           R"("generator": "python", "extra": [1, 2, 3], )")}},
     {},
     {},
     [](TSite& s) {
       EXPECT_EQ(s.Name, "Alt");
       EXPECT_EQ(s.ShortName, "A");
       EXPECT_EQ(s.Children().size(), 1u) << "the floor directly under the site is skipped";
       // Three devices were given: a panel, a shelf and an object without a type. Only the panel
       // may remain, and the other two must not stop the load.
       ASSERT_EQ(RackOf(s).Children().size(), 1u) << "unknown kinds leave no trace";
       TPatchPanel& p = Device(s, 0);
       EXPECT_EQ(p.PosHE, 7);
       ASSERT_EQ(p.PortCount(), 1);
       EXPECT_EQ(p.Ports()[0]->Target(), "t");
       // No floor in this document has the id F1, yet the reference is kept as read.
       EXPECT_EQ(p.Ports()[0]->PlanFloor(), "F1");
       EXPECT_FLOAT_EQ(p.Ports()[0]->PlanX, 0.5f);
       EXPECT_FLOAT_EQ(p.Ports()[0]->PlanY, 0.25f);
     }},
    {"MissingKeysTakeTheirDefaults",
     {{"site.json", "deflated",
       R"({"site": {"children": [{"type": "building", "children": [{"type": "floor", "plan": "plans/none.png", )"
       R"("children": [{"type": "room", "children": [{"type": "rack", "children": [{"type": "panel"}]}]}]}]}]}})"}},
     {},
     {},
     [](TSite& s) {
       // A UUID has 36 characters, and the braces make it 38. This document also lacks "format"
       // and "version", so neither is needed for loading.
       EXPECT_EQ(s.Id.size(), 38) << "a fresh id";
       EXPECT_TRUE(s.Name.isEmpty());
       EXPECT_TRUE(s.ShortName.isEmpty());
       EXPECT_FALSE(FloorOf(s).HasPlan()) << "absent plan entry";
       TRack& r = RackOf(s);
       EXPECT_EQ(r.HeightHE, 42);
       EXPECT_EQ(r.Width, rw19);
       TPatchPanel& p = Device(s, 0);
       EXPECT_EQ(p.PosHE, 1);
       EXPECT_EQ(p.HeightHE, 1);
       EXPECT_EQ(p.Kind, pkCopper);
       EXPECT_EQ(p.PortCount(), 0) << "a panel object without ports has none";
       EXPECT_NE(p.Id, r.Id);
     }},
    {"100PortObjectsGive96PortsNumbered1To96",
     {{"site.json", "deflated", SiteDoc("", RackWith(R"({"type": "panel", "ports": [)" + PortObjects(100) + "]}"))}},
     {},
     {},
     [](TSite& s) {
       TPatchPanel& p = Device(s, 0);
       // Of the 100 objects the first 96 are kept and the last four dropped, so the last caption
       // is P95. The numbers run from 1 to 96 in spite of the 500 in the text.
       ASSERT_EQ(p.PortCount(), 96);
       for (int i = 0; i < 96; ++i) EXPECT_EQ(p.Ports()[i]->Number, i + 1);
       EXPECT_EQ(p.Ports()[95]->Caption(), "P95");
     }},
    {"HeGivenAsTheString2IsReadAs2",
     {{"site.json", "deflated", SiteDoc("", RackWith(R"({"type": "panel", "he": "2"})"))}},
     {},
     {},
     [](TSite& s) { EXPECT_EQ(Device(s, 0).HeightHE, 2); }},
    {"RackHeGivenAsTheString30IsReadAs30",
     {{"site.json", "stored", SiteDoc("", RackWith("", R"("he": "30", )"))}},
     {},
     {},
     [](TSite& s) { EXPECT_EQ(RackOf(s).HeightHE, 30); }},
    {"FractionalHeFailsTheLoad",
     {{"site.json", "deflated", SiteDoc("", RackWith(R"({"type": "panel", "he": 2.5})"))}},
     {},
     "\"2.5\" ist kein gültiger Ganzzahlwert.",
     {}},
    {"SiteJsonHoldingAnArray", {{"site.json", "deflated", "[]"}}, {}, "Standortdaten sind beschädigt.", {}},
    {"SiteJsonThatIsNotJSON", {{"site.json", "deflated", "{\"site\": "}}, {}, "Standortdaten sind beschädigt.", {}},
    {"SiteJsonHoldingAnEmptyObject", {{"site.json", "deflated", "{}"}}, {}, "Standortdaten fehlen.", {}},
    {"SiteIsNotAnObject", {{"site.json", "deflated", R"({"site": []})"}}, {}, "Standortdaten fehlen.", {}},
    {"NoSiteJson",
     {{"sites.json", "deflated", "{}"}, {"plans/x.png", "stored", "x"}},
     {},
     "\"X.kbsite\" enthält keine Standortdaten.",
     {}},
    {"NotAZip", {}, "site.json\n{}", "\"X.kbsite\" ist keine gültige Standort-Datei.", {}},
};

// The library starts empty, so the check at the end of the test can tell whether loading a file
// added types to it.
struct PythonSiteFileTest : ::testing::TestWithParam<TPythonSiteCase> {
  QTemporaryDir dir;
  void SetUp() override { TypeLibrary().Clear(); }
  void TearDown() override { TypeLibrary().Clear(); }
};

}  // namespace

TEST_P(PythonSiteFileTest, LoadsOrFailsAsSpecified) {
  const TPythonSiteCase& c = GetParam();
  // The name is fixed because some of the expected messages quote it.
  const QString fn = dir.filePath("X.kbsite");
  if (c.Entries.empty()) {
    WriteBytes(fn, c.RawBytes);
  } else {
    QStringList args{"make", fn};
    // The arguments come in threes after the path: name, method, content. The content travels as a
    // command line argument, so it has to be text, and bytes that are not valid UTF-8 need
    // RawBytes instead.
    for (const TPythonEntry& e : c.Entries) args << e.Name << e.Method << QString::fromStdString(e.Content);
    RunPythonFixture("ziptool.py", args);
  }

  std::unique_ptr<TSite> site;
  const QString error = RackoraErrorOf([&] { site = TWorkspace::LoadSiteFile(fn); });
  EXPECT_EQ(error, c.Error);
  // If a load fails unexpectedly, site is still null. The comparison above then reports the
  // message, and this condition keeps the checks from using a null site.
  if (c.Error.isEmpty() && site) {
    EXPECT_EQ(site->FileName, fn);
    EXPECT_FALSE(site->Modified);
    if (c.Check) c.Check(*site);
  }
  // This is checked after failed loads too.
  EXPECT_TRUE(TypeLibrary().Items().empty()) << "the files bring no types";
}

INSTANTIATE_TEST_SUITE_P(Cases, PythonSiteFileTest, ::testing::ValuesIn(PythonSiteCases), CaseName());
