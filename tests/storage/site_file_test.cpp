// Site files: what is written, what is read back, and how failures leave existing files alone.
#include "TestFiles.h"
#include "TestModel.h"
#include "Zip.h"
#include "uWorkspace.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// These tests build archives in a fresh temporary folder, either through TWorkspace::WriteSiteFile
// or entry by entry with TZipWriter, and then look at them through LoadSiteFile, through the
// parsed site.json or through Python. MakeSite supplies the sample tree, and several tests reach
// into it by position, so the order of its children matters. The type library is shared by the
// whole process and changed by loading, so it is emptied before and after each test.
struct SiteFileTest : ::testing::Test {
  QTemporaryDir dir;
  void SetUp() override { TypeLibrary().Clear(); }
  void TearDown() override { TypeLibrary().Clear(); }
  QString Path(const QString& name) const { return dir.filePath(name); }
};

// A site with two floors (one with a plan), a rack and two devices.
std::unique_ptr<TSite> MakeSite() {
  // Tests rely on this order: floor 0 is "Erdgeschoss" with the plan, floor 1 is "Keller" without
  // one, and "Rack 1" holds the panels at positions 0 and 1.
  auto site = std::make_unique<TSite>();
  site->Name = "Zentrale";
  site->ShortName = "ZE";
  auto* b = AddNew<TBuilding>(*site, "Haus A");
  auto* f1 = AddNew<TFloor>(*b, "Erdgeschoss");
  // The extension is given in capitals on purpose: the round trip expects ".png" back.
  f1->SetPlan(QByteArray("PLAN-ONE"), ".PNG");
  AddNew<TFloor>(*b, "Keller");
  auto* rack = AddNew<TRack>(*AddNew<TRoom>(*f1, "Technik"), "Rack 1");
  auto* pp = AddNew<TPatchPanel>(*rack, "PP-01");
  pp->Ports()[4]->SetTarget("Büro 1");
  // The port refers to the floor by id, so the round trip also covers a reference from one node to
  // another. 0.25 has an exact binary form, so rounding cannot disturb the comparison.
  pp->Ports()[4]->SetPlanFloor(f1->Id);
  pp->Ports()[4]->PlanX = 0.25f;
  AddNew<TPatchPanel>(*rack, "PP-02")->PosHE = 40;
  return site;
}

// Reads the entry directly instead of through LoadSiteFile, so a test sees what was written and
// not what the loader makes of it.
TJson SiteJsonOf(const QString& file) {
  TZipReader zip(file);
  EXPECT_TRUE(zip.IsOpen());
  return TJson::parse(zip.Read("site.json").value().toStdString());
}

}  // namespace

TEST_F(SiteFileTest, WrittenSiteLoadsBackWithTreePlansAndState) {
  const auto site = MakeSite();
  const QString fn = Path("Zentrale.kbsite");
  TWorkspace::WriteSiteFile(*site, fn);
  EXPECT_TRUE(site->FileName.isEmpty()) << "writing does not change the site";

  const auto loaded = TWorkspace::LoadSiteFile(fn);
  // Comparing the JSON covers the tree in one step, but the image bytes are not part of it, so the
  // plan is checked separately below.
  EXPECT_EQ(loaded->ToJSON(), site->ToJSON());
  EXPECT_EQ(loaded->FileName, fn);
  EXPECT_EQ(loaded->LoadedName, "Zentrale");
  EXPECT_FALSE(loaded->Modified);
  const auto floors = NodesOf<TFloor>(*loaded);
  // Must be an ASSERT: with fewer floors the indexing below would run past the end.
  ASSERT_EQ(floors.size(), 2u);
  EXPECT_EQ(floors[0]->PlanData(), QByteArray("PLAN-ONE"));
  EXPECT_EQ(floors[0]->PlanExt(), ".png");
  EXPECT_TRUE(floors[0]->PlanFile.isEmpty());
  EXPECT_FALSE(floors[1]->HasPlan());
}

TEST_F(SiteFileTest, DocumentHasFormatVersionSavedSiteAndTypes) {
  TWorkspace::WriteSiteFile(*MakeSite(), Path("a.kbsite"));
  const TJson doc = SiteJsonOf(Path("a.kbsite"));
  std::vector<std::string> keys;
  for (const auto& item : doc.items()) keys.push_back(item.key());
  // Comparing vectors checks the order too. Sorted keys would put "saved" before "version" and
  // fail here.
  EXPECT_EQ(keys, (std::vector<std::string>{"format", "version", "saved", "site", "types"}));
  EXPECT_EQ(doc["format"], "Kabelbuch-Site");
  EXPECT_EQ(doc["version"], 2);
  EXPECT_TRUE(QDateTime::fromString(QString::fromStdString(doc["saved"]), "yyyy-MM-dd'T'HH:mm:ss").isValid());
  EXPECT_EQ(doc["site"]["type"], "site");
  // The sample panels name no device type, and the key is still written, with an empty array.
  EXPECT_EQ(doc["types"], TJson::array());
}

TEST_F(SiteFileTest, AbsentPlanEntryLeavesFloorWithoutPlanAndIsNotWrittenAgain) {
  const auto site = MakeSite();
  // Only "site" is given, so this also shows that a document without format, version and saved
  // still loads.
  TJson doc = {{"site", site->ToJSON()}};
  {
    TZipWriter zip(Path("x.kbsite"));
    zip.Add("site.json", QByteArray::fromStdString(doc.dump()), TZipWriter::Deflated);
    zip.Close();
  }
  const auto loaded = TWorkspace::LoadSiteFile(Path("x.kbsite"));
  EXPECT_FALSE(NodesOf<TFloor>(*loaded)[0]->HasPlan());
  TWorkspace::WriteSiteFile(*loaded, Path("y.kbsite"));
  // The path leads through "Haus A" to "Erdgeschoss", the floor that had the plan.
  EXPECT_FALSE(SiteJsonOf(Path("y.kbsite"))["site"]["children"][0]["children"][0].contains("plan"));
}

TEST_F(SiteFileTest, PlanEntryIsFoundWithoutRegardToCase) {
  auto site = MakeSite();
  TFloor* floor = NodesOf<TFloor>(*site)[0];
  // A fixed id makes the entry name predictable.
  floor->Id = "x";  // entry name plans/x.png
  {
    TZipWriter zip(Path("c.kbsite"));
    zip.Add("site.json", QByteArray::fromStdString(TJson{{"site", site->ToJSON()}}.dump()), TZipWriter::Deflated);
    // Folder, name and extension all differ in case from the expected entry, and the bytes differ
    // from the sample's "PLAN-ONE", so a match can only come from this entry.
    zip.Add("Plans/X.PNG", "UPPER", TZipWriter::Stored);
    zip.Close();
  }
  const auto loaded = TWorkspace::LoadSiteFile(Path("c.kbsite"));
  EXPECT_EQ(NodesOf<TFloor>(*loaded)[0]->PlanData(), QByteArray("UPPER"));
  EXPECT_EQ(NodesOf<TFloor>(*loaded)[0]->PlanExt(), ".png");
}

TEST_F(SiteFileTest, TypesAreWrittenOnceAndMergedIntoTheLibraryOnLoad) {
  auto* known = TypeLibrary().Add(std::make_unique<TDeviceType>());
  known->Name = "Panel 24";
  known->SetImage("FRONT", ".jpg");
  auto site = MakeSite();
  std::vector<TPatchPanel*> panels;
  ForEachNode<TDocNode>(*site, [&](TDocNode& n) {
    if (auto* p = dynamic_cast<TPatchPanel*>(&n)) panels.push_back(p);
  });
  panels[0]->TypeId = known->Id;
  panels[1]->TypeId = known->Id;
  // Appended to the same rack after PP-01 and PP-02, hence index 2 in the path checked below.
  auto* third = static_cast<TPatchPanel*>(panels[0]->Parent()->AddChild(std::make_unique<TPatchPanel>()));
  third->TypeId = "{UNKNOWN}";
  TWorkspace::WriteSiteFile(*site, Path("t.kbsite"));

  const TJson doc = SiteJsonOf(Path("t.kbsite"));
  // Three panels carry two ids. The one used twice is written once, and the one the library does
  // not hold gets no entry, though the panel keeps its id.
  ASSERT_EQ(doc["types"].size(), 1u);
  EXPECT_EQ(doc["types"][0]["image"], Utf8(known->ImageFileName()));
  EXPECT_EQ(doc["site"]["children"][0]["children"][0]["children"][0]["children"][0]["children"][2]["deviceType"],
            "{UNKNOWN}");

  // Reading back: the library's own version of a known type wins, a new type is added.
  const QString knownId = known->Id;
  // The library owns its types, so known dangles from here on; that is why its id was copied
  // first.
  TypeLibrary().Clear();
  auto* mine = TypeLibrary().Add(std::make_unique<TDeviceType>());
  mine->Id = knownId;
  mine->Name = "Eigener Name";
  // Reset after the setup, so that the check below tells only of changes made by the load.
  TypeLibrary().Modified = false;
  TWorkspace::LoadSiteFile(Path("t.kbsite"));
  EXPECT_EQ(TypeLibrary().Items().size(), 1u);
  EXPECT_EQ(TypeLibrary().Find(knownId)->Name, "Eigener Name");
  EXPECT_FALSE(TypeLibrary().Modified);

  TypeLibrary().Clear();
  TWorkspace::LoadSiteFile(Path("t.kbsite"));
  ASSERT_NE(TypeLibrary().Find(knownId), nullptr);
  EXPECT_EQ(TypeLibrary().Find(knownId)->ImageData(), QByteArray("FRONT"));
  EXPECT_EQ(TypeLibrary().Find(knownId)->ImageExt(), ".jpg");
  EXPECT_TRUE(TypeLibrary().Modified);
}

TEST_F(SiteFileTest, SiteWithoutPlansOrTypesHasTheSingleEntrySiteJson) {
  TSite site;
  TWorkspace::WriteSiteFile(site, Path("plain.kbsite"));
  // Python's zipfile serves as an independent reader. It prints the list in its own notation,
  // hence the brackets and quotes in the expected text.
  const QString names =
      RunPython("import sys, zipfile; print(zipfile.ZipFile(sys.argv[1]).namelist())", {Path("plain.kbsite")});
  EXPECT_EQ(names.trimmed(), "['site.json']");
}

TEST_F(SiteFileTest, WritingCreatesMissingFoldersAndReplacesAStaleTmp) {
  const QString fn = Path("neu/tief/Standort.kbsite");
  TSite site;
  TWorkspace::WriteSiteFile(site, fn);
  EXPECT_TRUE(QFileInfo::exists(fn));

  WriteBytes(fn + ".tmp", "left over from a crash");
  site.Name = "Zweiter Stand";
  TWorkspace::WriteSiteFile(site, fn);
  EXPECT_FALSE(QFileInfo::exists(fn + ".tmp"));
  EXPECT_EQ(TWorkspace::LoadSiteFile(fn)->Name, "Zweiter Stand");
}

TEST_F(SiteFileTest, FailedWriteLeavesThePreviousFileIntact) {
  const QString fn = Path("heil.kbsite");
  TSite site;
  site.Name = "Original";
  TWorkspace::WriteSiteFile(site, fn);
  const QByteArray before = ReadBytes(fn);

  // A folder under that name makes the write fail before the target is replaced, which the byte
  // comparison below confirms.
  QDir().mkpath(fn + ".tmp");  // the temporary name cannot be used
  site.Name = "Neu";
  EXPECT_THROW(TWorkspace::WriteSiteFile(site, fn), ERackoraError);
  EXPECT_EQ(ReadBytes(fn), before);
}

// An empty message means that the file must load without an exception.
struct BadSiteCase {
  const char* name;
  QByteArray bytes;
  QString message;
};

TEST_F(SiteFileTest, UnreadableFilesRaiseTheirGermanMessages) {
  // TZipWriter writes to a path, so the archive takes a detour over a file. Close has to come
  // before ReadBytes, or the archive would be incomplete.
  const auto zipWith = [&](const QByteArray& json) {
    const QString tmp = Path("build.zip");
    TZipWriter zip(tmp);
    zip.Add("site.json", json, TZipWriter::Deflated);
    zip.Close();
    QByteArray bytes = ReadBytes(tmp);
    QFile::remove(tmp);
    return bytes;
  };
  const QByteArray otherEntry = [&] {
    const QString tmp = Path("other.zip");
    TZipWriter zip(tmp);
    zip.Add("readme.txt", "hallo", TZipWriter::Deflated);
    zip.Close();
    return ReadBytes(tmp);
  }();
  // The cases go from outside to inside: no archive, no site.json, no JSON object, no site object.
  // "[]" parses but is no object, so it counts as damaged, while "{}" merely lacks the site.
  const BadSiteCase cases[] = {
      {"missing", {}, "\"Büro.kbsite\" ist keine gültige Standort-Datei."},
      {"text file", "not a zip archive", "\"Büro.kbsite\" ist keine gültige Standort-Datei."},
      {"empty file", QByteArray(), "\"Büro.kbsite\" ist keine gültige Standort-Datei."},
      {"no site.json", otherEntry, "\"Büro.kbsite\" enthält keine Standortdaten."},
      {"array", zipWith("[]"), "Standortdaten sind beschädigt."},
      {"not JSON", zipWith("{\"site\": "), "Standortdaten sind beschädigt."},
      {"empty object", zipWith("{}"), "Standortdaten fehlen."},
      {"site not an object", zipWith("{\"site\": []}"), "Standortdaten fehlen."},
      {"fraction outside the site object",
       zipWith(R"({"site": {"children": [{"type": "building"}]}, "x": 1, "y": {"he": 2.5}})"), ""},
  };
  for (const BadSiteCase& c : cases) {
    SCOPED_TRACE(c.name);
    const QString fn = Path("Büro.kbsite");
    QFile::remove(fn);
    // "missing" and "empty file" both have empty bytes, so the name decides whether a file is
    // written. The QByteArray makes this a comparison of text, not of pointers.
    if (QByteArray(c.name) != "missing") WriteBytes(fn, c.bytes);
    if (c.message.isEmpty()) {
      EXPECT_NO_THROW(TWorkspace::LoadSiteFile(fn)) << "a fractional number outside integer fields is harmless";
      continue;
    }
    try {
      TWorkspace::LoadSiteFile(fn);
      // Reached only when the load returns normally; the loop then goes on with the next case.
      ADD_FAILURE() << "no exception";
    } catch (const ERackoraError& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
  }
}
