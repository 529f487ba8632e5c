// Taking over the previous version's single JSON file as one new, unsaved site.
#include "CaseName.h"
#include "TestFiles.h"
#include "uWorkspace.h"

#include <QTemporaryDir>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The one message for input refused before any field is looked at: text that is not JSON, a top
// level that is not an object, and a "project" that is missing or not an object.
const char* const NotVersion1 = "Die Datei ist keine Kabelbuch-Datei (Version 1).";
const char* const OldSiteId = "{00000000-1111-2222-3333-444444444444}";
// Stands twice in FullProject, as the floor's own id and as the floor that port D1 is placed on,
// so the checks can tell whether the two still match after the import.
const char* const OldFloorId = "{AAAAAAAA-1111-2222-3333-444444444444}";

// A row with an Error leaves Check empty, since the test returns before calling it. A row that
// succeeds must supply one: calling an empty std::function throws.
struct TImportCase {
  const char* Name;
  QByteArray Text;
  QString Error;  // empty: the import succeeds
  std::function<void(TSite&)> Check;
};

// Lets GoogleTest print a failing row by its name instead of dumping the bytes of the struct.
std::ostream& operator<<(std::ostream& os, const TImportCase& c) { return os << c.Name; }

TDocNode& Child(TDocNode& n, int index) { return *n.Children().at(index); }

// A project with a building whose floor holds a panel with a port placed on that floor.
const QByteArray FullProject =
    QByteArray(R"({"version": 1, "project": {"type": "project", "id": ")") + OldSiteId +
    R"(", "name": "Projekt", "notes": "Altbestand", "short": "AB", "address": "Weg 1", )"
    R"("contact": "Herr Öz", "children": [)"
    R"({"type": "building", "name": "Haus", "children": [{"type": "floor", "id": ")" +
    OldFloorId +
    R"(", "name": "EG", "plan": "plans/eg.png", "children": [{"type": "room", "name": "R1", )"
    R"("children": [{"type": "rack", "name": "Rack", "children": [{"type": "panel", "name": "PP", )"
    R"("deviceType": "{BBBBBBBB-0000-0000-0000-000000000000}", "ports": [{"caption": "D1", )"
    R"("plan": {"floor": ")" +
    OldFloorId +
    R"(", "x": 0.5, "y": 0.75}}, {"caption": "D2"}]}]}]}]}]}, )"
    R"({"type": "room", "name": "falsch"}, {"type": "site", "name": "auch falsch"}]}, )"
    R"("settings": {"theme": 2}})";

// FullProject is copied into a row while this table is being initialised, so it has to stay
// defined above it in this file.
const std::vector<TImportCase> ImportCases = {
    {"EmptyProjectObject",
     R"({"project": {}})",
     {},
     [](TSite& s) {
       EXPECT_TRUE(s.Children().empty());
       EXPECT_TRUE(s.ShortName.isEmpty());
     }},
    {"WholeProjectWithSubtree",
     FullProject,
     {},
     [](TSite& s) {
       EXPECT_NE(s.Id, OldSiteId) << "the site gets a new id";
       EXPECT_EQ(s.Notes, "Altbestand");
       EXPECT_EQ(s.ShortName, "AB");
       EXPECT_EQ(s.Address, "Weg 1");
       EXPECT_EQ(s.Contact, "Herr Öz");
       // The project holds a building, a room and a site, and just the building may come through.
       // ASSERT ends the check here, before the child is indexed.
       ASSERT_EQ(s.Children().size(), 1u) << "only buildings are taken";
       // The casts are unchecked and rest on the nesting in FullProject: child 0 of the site is
       // the building, child 0 of that the floor, then room, rack and panel.
       auto& floor = static_cast<TFloor&>(Child(Child(s, 0), 0));
       // A new id here would cut off port D1, which names its floor by this id.
       EXPECT_EQ(floor.Id, OldFloorId) << "ids below the site stay as read";
       // The JSON does name an image, "plans/eg.png", but the path alone must not count as a plan.
       EXPECT_FALSE(floor.HasPlan()) << "no plan images come from version-1 data";
       auto& panel = static_cast<TPatchPanel&>(Child(Child(Child(floor, 0), 0), 0));
       EXPECT_EQ(panel.TypeId, "{BBBBBBBB-0000-0000-0000-000000000000}") << "device reference stays as read";
       ASSERT_EQ(panel.PortCount(), 2);
       const TPort& placed = *panel.Ports()[0];
       EXPECT_TRUE(placed.IsPlaced()) << "placed ports stay placed";
       EXPECT_EQ(placed.PlanFloor(), OldFloorId);
       EXPECT_FLOAT_EQ(placed.PlanX, 0.5f);
       EXPECT_FLOAT_EQ(placed.PlanY, 0.75f);
       EXPECT_FALSE(panel.Ports()[1]->IsPlaced());
       // D1 is found by its floor id; D2 has no "plan" entry and is not counted.
       EXPECT_EQ(PortsOnFloor(&floor).size(), 1u) << "the outlet is on the imported floor";
     }},
    {"FloorsDirectlyUnderTheProject",
     R"({"project": {"name": "P", "children": [{"type": "floor", "name": "EG"}, {"type": "Floor", "name": "OG"}]}})",
     {},
     [](TSite& s) { EXPECT_TRUE(s.Children().empty()); }},
    {"BuildingTagInOtherLetterCase",
     R"({"project": {"children": [{"type": "BUILDING", "name": "Haus"}]}})",
     {},
     [](TSite& s) {
       ASSERT_EQ(s.Children().size(), 1u);
       EXPECT_EQ(s.Children()[0]->Name, "Haus");
     }},
    {"ByteOrderMarkIsSkipped",
     "\xEF\xBB\xBF"
     R"({"project": {"short": "BOM", "children": [{"type": "building"}]}})",
     {},
     [](TSite& s) {
       EXPECT_EQ(s.ShortName, "BOM");
       EXPECT_EQ(s.Children().size(), 1u);
     }},
    {"Array", "[]", NotVersion1, {}},
    {"ArrayHoldingAProject", R"([{"project": {}}])", NotVersion1, {}},
    {"NotJSON", "Kabelbuch 1.0\r\nStandort;Gebäude\r\n", NotVersion1, {}},
    {"ByteOrderMarkOnly", "\xEF\xBB\xBF", NotVersion1, {}},
    {"EmptyFile", "", NotVersion1, {}},
    {"ObjectWithoutProject", R"({"sites": []})", NotVersion1, {}},
    {"ProjectIsAnArray", R"({"project": []})", NotVersion1, {}},
    {"ProjectIsNull", R"({"project": null})", NotVersion1, {}},
    {"ProjectIsAString", R"({"project": "Hauptsitz"})", NotVersion1, {}},
    {"FractionalNumberInAnIntegerField",
     R"({"project": {"children": [{"type": "building", "children": [)"
     R"({"type": "floor", "children": [{"type": "room", "children": [)"
     R"({"type": "rack", "he": 1.5}]}]}]}]}})",
     "\"1.5\" ist kein gültiger Ganzzahlwert.",
     {}},
};

struct ImportV1Test : ::testing::TestWithParam<TImportCase> {
  QTemporaryDir dir;
};

}  // namespace

TEST_P(ImportV1Test, ReadsTheProjectAsANewUnsavedSite) {
  const TImportCase& c = GetParam();
  const QString fn = dir.filePath("Kabelbuch.json");
  WriteBytes(fn, c.Text);

  std::unique_ptr<TSite> site;
  // The site is declared outside the lambda, so it stays null when the import throws and outlives
  // the call when it succeeds.
  EXPECT_EQ(RackoraErrorOf([&] { site = TWorkspace::ImportV1File(fn); }), c.Error);
  // The second condition covers a row that should have succeeded but failed: the mismatch is
  // already recorded, and going on would dereference null.
  if (!c.Error.isEmpty() || !site) return;
  // The name is fixed and does not come from the file: FullProject calls its project "Projekt".
  EXPECT_EQ(site->Name, "Standort (übernommen)");
  // 32 hex digits, 4 hyphens and 2 braces make 38 characters.
  EXPECT_EQ(site->Id.size(), 38);
  EXPECT_TRUE(site->Id.startsWith('{') && site->Id.endsWith('}'));
  EXPECT_TRUE(site->Modified);
  EXPECT_TRUE(site->FileName.isEmpty());
  EXPECT_TRUE(site->LoadedName.isEmpty());
  EXPECT_EQ(site->Parent(), nullptr);
  c.Check(*site);
}

INSTANTIATE_TEST_SUITE_P(Cases, ImportV1Test, ::testing::ValuesIn(ImportCases), CaseName());

TEST(ImportV1File, TwoImportsOfOneFileGetDifferentIds) {
  QTemporaryDir dir;
  const QString fn = dir.filePath("Kabelbuch.json");
  WriteBytes(fn, R"({"project": {"id": "{00000000-1111-2222-3333-444444444444}"}})");
  // Both temporary sites live until the end of the statement, so the ids are compared while both
  // exist.
  EXPECT_NE(TWorkspace::ImportV1File(fn)->Id, TWorkspace::ImportV1File(fn)->Id);
}

TEST(ImportV1File, MissingFileGivesAGermanMessageNamingIt) {
  QTemporaryDir dir;
  // Nothing was written to the folder, so the read itself fails. Just the start of the message is
  // compared; the text after it is left open.
  const QString message = RackoraErrorOf([&] { TWorkspace::ImportV1File(dir.filePath("Kabelbuch.json")); });
  EXPECT_TRUE(message.startsWith("\"Kabelbuch.json\" kann nicht gelesen werden")) << message.toStdString();
}

TEST(ImportV1File, ImportedSiteIsSavedUnderItsNameAndLoadsBack) {
  QTemporaryDir dir;
  // The type library is shared by the whole process, so it is emptied before and after to keep
  // this test independent of others.
  TypeLibrary().Clear();
  const QString fn = dir.filePath("Kabelbuch.json");
  WriteBytes(fn, FullProject);
  TWorkspace ws;
  // Sets the folder that SaveSite writes to below; without it the expected path under "daten"
  // would not come about.
  ws.LoadFolder(dir.filePath("daten"), nullptr);
  // The tree takes over ownership, and the raw pointer is good for as long as the workspace keeps
  // the site.
  auto* site = static_cast<TSite*>(ws.Root()->AddChild(TWorkspace::ImportV1File(fn)));
  EXPECT_EQ(ws.ModifiedCount(), 1);
  ws.SaveSite(*site);
  EXPECT_EQ(site->FileName, dir.filePath("daten/Standort (übernommen).kbsite"));

  const auto loaded = TWorkspace::LoadSiteFile(site->FileName);
  // Comparing the JSON of both trees covers ids, texts and port placement in one step.
  EXPECT_EQ(loaded->ToJSON(), site->ToJSON());
  TypeLibrary().Clear();
}
