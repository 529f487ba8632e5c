// The device-type library file: loading edge cases and safe saving.
#include "CaseName.h"
#include "TestFiles.h"
#include "uTypesFile.h"
#include "uWorkspace.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

// Exercises LoadFromFile and SaveToFile on real files in a temporary folder, mostly through the
// process-wide TypeLibrary(). A table of archives, built by a Python helper, states for each file
// which types a load yields and which error text it raises; the other tests save, then look at the
// folder or load the file back. Because that one library outlives a load, many tests put a
// leftover type into it first, so that a load which merely added to it would be noticed. The
// Modified flag is followed alongside: a successful save or a load clears it, a failed save does
// not.
const QString LibName = QStringLiteral("Gerätetypen.kbtypes");
const char* const IdA = "{AAAAAAAA-0000-4000-8000-000000000001}";
const char* const IdB = "{AAAAAAAA-0000-4000-8000-000000000002}";

// Method goes to ziptool.py as it stands, and Content passes through QString::fromStdString, so it
// has to be valid UTF-8 text rather than arbitrary bytes.
struct TEntry {
  const char* Name;
  const char* Method;
  std::string Content;
};

// An empty Error means the load must succeed. Error and Types are both checked in each case, so a
// case that expects an error also states what is left in the library.
struct TLoadCase {
  const char* Name;
  std::vector<TEntry> Entries;  // none: the file holds RawBytes instead of an archive
  QByteArray RawBytes;
  QString Error;
  std::vector<std::pair<const char*, const char*>> Types;  // expected names and image bytes, in order
};

// GoogleTest prints a parameter through this operator when a case fails; it has to stay in the
// namespace of TLoadCase to be found.
std::ostream& operator<<(std::ostream& os, const TLoadCase& c) { return os << c.Name; }

// Pastes the values in without escaping, so they must hold no quotes or backslashes. Without an
// image the key is left out altogether, not written as an empty string.
std::string TypeObject(const char* id, const char* name, const char* image = nullptr) {
  std::string s = std::string(R"({"id": ")") + id + R"(", "name": ")" + name + "\"";
  if (image) s += std::string(R"(, "image": ")") + image + "\"";
  return s + "}";
}

// The argument is the inside of the JSON array, commas included, which lets a case slip in
// elements such as 1 or null next to real types.
std::string Doc(const std::string& types) {
  return R"({"format": "Kabelbuch-Types", "version": 1, "types": [)" + types + "]}";
}

// Valid JSON of an unexpected shape gives an empty library without an error; only unreadable JSON
// or a file that is no archive raises one. In the sorting case "_x" comes last: '_' (0x5F) lies
// after 'Z' (0x5A) but before 'a' (0x61), so the order fits names compared in upper case, not in
// lower case.
const std::vector<TLoadCase> LoadCases = {
    {"DuplicateIdsKeepTheFirst",
     {{"types.json", "deflated", Doc(TypeObject(IdA, "Erster") + ", " + TypeObject(IdA, "Zweiter"))}},
     {},
     {},
     {{"Erster", ""}}},
    {"AbsentImageEntryLeavesTheTypeWithoutImage",
     {{"types.json", "deflated", Doc(TypeObject(IdA, "Ohne", "types/fehlt.png"))}},
     {},
     {},
     {{"Ohne", ""}}},
    {"ImageEntriesAreFoundWithoutRegardToLetterCase",
     {{"Types/BILD.PNG", "stored", "IMG"}, {"TYPES.JSON", "deflated", Doc(TypeObject(IdA, "Mit", "types/bild.png"))}},
     {},
     {},
     {{"Mit", "IMG"}}},
    {"SortedByNameAfterLoading",
     {{"types.json", "deflated",
       Doc(TypeObject(IdA, "zeta") + ", " + TypeObject(IdB, "_x") + R"(, {"name": "Alpha"}, {"name": "beta"})")}},
     {},
     {},
     {{"Alpha", ""}, {"beta", ""}, {"zeta", ""}, {"_x", ""}}},
    {"ElementsThatAreNotObjectsAreSkipped",
     {{"types.json", "deflated", Doc(R"(1, "x", null, [], )" + TypeObject(IdA, "Echt"))}},
     {},
     {},
     {{"Echt", ""}}},
    {"NoTypesJson", {{"site.json", "deflated", "{}"}}, {}, {}, {}},
    {"TypesJsonHoldingAnArray", {{"types.json", "deflated", "[]"}}, {}, {}, {}},
    {"TypesJsonWithoutTypes", {{"types.json", "deflated", R"({"format": "Kabelbuch-Types"})"}}, {}, {}, {}},
    {"TypesThatAreNoArray", {{"types.json", "deflated", R"({"types": {"id": "x"}})"}}, {}, {}, {}},
    // Deliberately an error, not an empty library: a later save would overwrite the types.
    {"TypesJsonThatIsNotJSON",
     {{"types.json", "deflated", R"({"types": [{"name": "abgeschnit)"}},
     {},
     "\"Gerätetypen.kbtypes\" enthält beschädigte Gerätetypdaten.",
     {}},
    {"NotAZip", {}, "types.json", "\"Gerätetypen.kbtypes\" ist keine gültige Gerätetyp-Datei.", {}},
    {"EmptyFile", {}, "", "\"Gerätetypen.kbtypes\" ist keine gültige Gerätetyp-Datei.", {}},
};

// GoogleTest builds a new fixture for each test, so each starts with an empty folder. SetUp only
// forms the path; the file exists once a test writes it.
struct TypesFileTest : ::testing::Test {
  QTemporaryDir dir;
  QString fn;
  void SetUp() override { fn = dir.filePath(LibName); }
};

// WithParamInterface adds GetParam() to the existing fixture, which TestWithParam could not do
// without a second ::testing::Test base.
struct TypesFileLoadTest : TypesFileTest, ::testing::WithParamInterface<TLoadCase> {};

// A library that holds something, so loading has to replace it.
void FillWithLeftovers(TTypeLibrary& library) {
  auto t = std::make_unique<TDeviceType>();
  t->Name = "Altlast";
  library.Add(std::move(t));
}

}  // namespace

TEST_P(TypesFileLoadTest, ReplacesTheLibraryByTheFileContent) {
  const TLoadCase& c = GetParam();
  if (c.Entries.empty()) {
    WriteBytes(fn, c.RawBytes);
  } else {
    QStringList args{"make", fn};
    for (const TEntry& e : c.Entries) args << e.Name << e.Method << QString::fromStdString(e.Content);
    RunPythonFixture("ziptool.py", args);
  }
  TTypeLibrary& library = TypeLibrary();
  // Error cases expect no types, so the size check below also demands that a failed load drops
  // this leftover.
  FillWithLeftovers(library);

  EXPECT_EQ(RackoraErrorOf([&] { LoadFromFile(library, fn); }), c.Error);
  // Has to be an ASSERT: the loop indexes Items() by the expected count.
  ASSERT_EQ(library.Items().size(), c.Types.size());
  for (size_t i = 0; i < c.Types.size(); ++i) {
    EXPECT_EQ(library.Items()[i]->Name, c.Types[i].first) << i;
    // Qt treats a null and an empty QByteArray as equal, so "" stands for a type without an image.
    EXPECT_EQ(library.Items()[i]->ImageData(), QByteArray(c.Types[i].second)) << i;
  }
  EXPECT_FALSE(library.Modified);
}

INSTANTIATE_TEST_SUITE_P(Cases, TypesFileLoadTest, ::testing::ValuesIn(LoadCases), CaseName());

TEST_F(TypesFileTest, EmptyLibraryIsTheSingleEntryTypesJson) {
  // Set by hand so that the check after the save proves the save cleared it. The test relies on
  // the shared library being empty when it starts.
  TypeLibrary().Modified = true;
  SaveToFile(TypeLibrary(), fn);
  EXPECT_FALSE(TypeLibrary().Modified);

  const QString listing = RunPythonFixture("ziptool.py", {"inspect", fn});
  const TJson report = TJson::parse(listing.toStdString());
  EXPECT_EQ(report["entries"], TJson::parse(R"([["types.json", 8]])"));
  EXPECT_EQ(report["json"]["types.json"]["doc"]["types"], TJson::array());

  FillWithLeftovers(TypeLibrary());
  LoadFromFile(TypeLibrary(), fn);
  EXPECT_TRUE(TypeLibrary().Items().empty());
  EXPECT_FALSE(TypeLibrary().Modified);
}

TEST_F(TypesFileTest, MissingFileGivesAnEmptyLibraryWithoutError) {
  FillWithLeftovers(TypeLibrary());
  EXPECT_EQ(RackoraErrorOf([&] { LoadFromFile(TypeLibrary(), fn); }), "");
  EXPECT_TRUE(TypeLibrary().Items().empty());
  EXPECT_FALSE(TypeLibrary().Modified);
  EXPECT_FALSE(QFile::exists(fn)) << "loading creates no file";
}

TEST_F(TypesFileTest, SavedTypesLoadBackWithImagesAndFields) {
  auto t = std::make_unique<TDeviceType>();
  t->Id = IdA;
  t->Name = "Switch 48";
  t->Manufacturer = "Hersteller";
  t->Kind = pkSwitch;
  t->Width = rw10;
  t->HeightHE = 2;
  t->PortCount = 48;
  t->ImageWithEars = false;
  // The byte 0x89 is not valid UTF-8 on its own, so the image must travel as raw bytes. The
  // extension goes in as ".PNG" and is expected back in lower case.
  t->SetImage(QByteArray("\x89PNG bytes"), ".PNG");
  TypeLibrary().Add(std::move(t));
  SaveToFile(TypeLibrary(), fn);
  // Read from the library because t was moved into it, and taken before the load replaces that
  // item.
  const TJson written = TypeLibrary().Items()[0]->ToJSON();

  LoadFromFile(TypeLibrary(), fn);
  ASSERT_EQ(TypeLibrary().Items().size(), 1u);
  const TDeviceType& back = *TypeLibrary().Items()[0];
  EXPECT_EQ(back.ToJSON(), written);
  EXPECT_EQ(back.ImageData(), QByteArray("\x89PNG bytes"));
  EXPECT_EQ(back.ImageExt(), ".png");
}

TEST_F(TypesFileTest, StaleTmpIsReplacedAndLeftNoTrace) {
  WriteBytes(fn, "altes");
  WriteBytes(fn + ".tmp", "Rest eines abgebrochenen Speicherns");
  FillWithLeftovers(TypeLibrary());
  SaveToFile(TypeLibrary(), fn);
  // Comparing the whole listing shows both that the temporary file is gone and that no backup of
  // the old file was made.
  EXPECT_EQ(FolderEntries(dir.path()), QStringList{LibName});
  LoadFromFile(TypeLibrary(), fn);
  ASSERT_EQ(TypeLibrary().Items().size(), 1u);
  EXPECT_EQ(TypeLibrary().Items()[0]->Name, "Altlast");
}

TEST_F(TypesFileTest, FailedSaveKeepsTheOldFileAndModified) {
  FillWithLeftovers(TypeLibrary());
  SaveToFile(TypeLibrary(), fn);
  const QByteArray before = ReadBytes(fn);

  // A folder under the temporary name cannot be removed as a stale file.
  ASSERT_TRUE(QDir().mkpath(fn + ".tmp/sub"));
  // Changing the name makes the content differ from the file, so a save that got through despite
  // the blocked temporary name would show in the byte comparison.
  TypeLibrary().Items()[0]->Name = "geändert";
  TypeLibrary().Modified = true;
  EXPECT_FALSE(RackoraErrorOf([&] { SaveToFile(TypeLibrary(), fn); }).isEmpty());
  EXPECT_TRUE(TypeLibrary().Modified);
  EXPECT_EQ(ReadBytes(fn), before);
}

TEST_F(TypesFileTest, SavingCreatesAMissingFolder) {
  const QString nested = dir.filePath("a/b/" + LibName);
  SaveToFile(TypeLibrary(), nested);
  EXPECT_TRUE(QFile::exists(nested));
  EXPECT_EQ(RackoraErrorOf([&] { LoadFromFile(TypeLibrary(), nested); }), "");
}
