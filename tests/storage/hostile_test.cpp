// Hostile and damaged files: every one ends in an ERackoraError with a German message, never in a
// crash or in memory exhausted by an entry that inflates without end.
#include "CaseName.h"
#include "JsonTextReader.h"
#include "TestFiles.h"
#include "TestModel.h"
#include "Zip.h"
#include "uTypesFile.h"
#include "uWorkspace.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// Builds good site and library files, damages them and checks the German message each reader
// raises. One test damages single zip entries through ziptool.py, one cuts files short, one nests
// version 1 data too deeply, and one puts a damaged site between good ones in a folder; the last
// reads a byte-order mark that has to be accepted. Loading and saving go through the global type
// library, so helpers and fixtures empty it to keep files and cases apart. The fixed ids make the
// entry names predictable.
const QString TypeId = QStringLiteral("{DEADBEEF-0000-4000-8000-000000000001}");
const QString FloorId = QStringLiteral("{DEADBEEF-0000-4000-8000-000000000002}");
// The damage tool picks its entry by this name and by PlanEntry, so both have to match what the
// writer makes of the ids.
const QString TypeImage = "types/" + TypeId + ".png";
const QString PlanEntry = "plans/" + FloorId + ".png";
const QString SiteName = QStringLiteral("Standort.kbsite");

// Peak resident memory of this process in MB.
void AddImageType() {
  auto t = std::make_unique<TDeviceType>();
  t->Id = TypeId;
  t->Name = "Typ";
  // The size matters to the damage table: "declare:3001" claims just one byte more than the image
  // has.
  t->SetImage(QByteArray(3000, 'i'), ".png");
  TypeLibrary().Add(std::move(t));
}

// A good site file with a device type image and a plan, so every kind of entry can be damaged.
void WriteGoodSite(const QString& fn, const QString& name) {
  // Adds the type under a fixed id; the Clear at the end lets the function run several times in
  // one test without the same id meeting itself in the library.
  AddImageType();
  TSite site;
  site.Name = name;
  auto* floor = AddNew<TFloor>(*AddNew<TBuilding>(site));
  floor->Id = FloorId;
  // 5,000 bytes, so that "declare:4000" claims too few and "flip:100" hits the middle of the data.
  floor->SetPlan(QByteArray(5000, 'p'), ".png");
  // Builds room, rack and panel below the floor in one go. The panel refers to the type, so the
  // site makes use of the type whose image is to be damaged.
  AddNew<TPatchPanel>(*AddNew<TRack>(*AddNew<TRoom>(*floor)))->TypeId = TypeId;
  TWorkspace::WriteSiteFile(site, fn);
  // From here on the file alone holds the type, and a later load cannot lean on what was left in
  // memory.
  TypeLibrary().Clear();
}

void WriteGoodLibrary(const QString& fn) {
  AddImageType();
  auto other = std::make_unique<TDeviceType>();
  other->Name = "Zweiter Typ mit etwas Text, damit types.json sichtbar komprimiert wird";
  TypeLibrary().Add(std::move(other));
  SaveToFile(TypeLibrary(), fn);
  TypeLibrary().Clear();
}

enum TTarget { tgSite, tgLibrary };

// Loads the file with the reader of its kind and returns the German message it raised.
QString LoadError(TTarget target, const QString& fn) {
  // An empty result means that nothing was raised. The loaded site is dropped at once, but types
  // stay in the global library, where the tests look at them or clear them.
  return RackoraErrorOf([&] {
    if (target == tgSite)
      TWorkspace::LoadSiteFile(fn);
    else
      LoadFromFile(TypeLibrary(), fn);
  });
}

struct TDamageCase {
  const char* Name;
  TTarget Target;
  QString Entry;
  // Several operations are joined by commas and hit the same entry: "bomb:600,declare:100"
  // inflates to 600 MB while claiming 100 bytes. A negative flip position counts from the end.
  const char* Ops;  // ziptool.py damage operations
  QString Expected;
  // True where only file and entry are fixed and the reason after them is left open.
  bool ExpectedIsPrefix;
};

std::ostream& operator<<(std::ostream& os, const TDamageCase& c) { return os << c.Name; }

QString Damaged(const QString& file, const QString& entry) {
  // Both values go in with one arg() call, so a "%" followed by a digit in a file name is not
  // taken for a placeholder. The result, such as "Standort.kbsite" ist beschädigt: Eintrag
  // "site.json", is the common start of the next two messages.
  return QStringLiteral("\"%1\" ist beschädigt: Eintrag \"%2\"").arg(file, entry);
}
QString SizeWrong(const QString& file, const QString& entry) {
  return Damaged(file, entry) + " kann nicht gelesen werden (Größe stimmt nicht).";
}
QString TooBig(const QString& file, const QString& entry) { return Damaged(file, entry) + " ist zu groß."; }

const QString Lib =
    QStringLiteral("Gerätetypen.kbtypes");  // a literal: static data of another file may not be ready yet

// The claimed size alone must not decide. A 600 MB entry is refused as too big, but the same entry
// claiming 100 bytes passes as small and has to be caught by its real length, hence the message
// about a wrong size. Claims that are too high are covered as well: site.json claiming 300,000,000
// bytes also ends as a wrong size. The 100,000 levels of nesting leave the zip entry intact and
// test the JSON reader behind it.
const std::vector<TDamageCase> DamageCases = {
    {"SiteJsonInflatingTo600MB", tgSite, "site.json", "bomb:600", TooBig(SiteName, "site.json"), false},
    {"PlanInflatingTo600MB", tgSite, PlanEntry, "bomb:600", TooBig(SiteName, PlanEntry), false},
    {"TypesJsonInflatingTo600MB", tgLibrary, "types.json", "bomb:600", TooBig(Lib, "types.json"), false},
    {"Bomb600MBClaiming100Bytes", tgLibrary, "types.json", "bomb:600,declare:100", SizeWrong(Lib, "types.json"), false},
    {"SiteJsonClaimingFewerBytes", tgSite, "site.json", "declare:50", SizeWrong(SiteName, "site.json"), false},
    {"SiteJsonClaimingMoreBytes", tgSite, "site.json", "declare:300000000", SizeWrong(SiteName, "site.json"), false},
    {"PlanClaimingFewerBytes", tgSite, PlanEntry, "declare:4000", Damaged(SiteName, PlanEntry), true},
    {"TypeImageClaimingMoreBytes", tgSite, TypeImage, "declare:3001", Damaged(SiteName, TypeImage), true},
    {"TypesJsonClaimingFewerBytes", tgLibrary, "types.json", "declare:10", SizeWrong(Lib, "types.json"), false},
    {"LibraryImageClaimingMoreBytes", tgLibrary, TypeImage, "declare:400000000", Damaged(Lib, TypeImage), true},
    {"SiteJsonBitFlippedAtItsStart", tgSite, "site.json", "flip:0", Damaged(SiteName, "site.json"), true},
    {"SiteJsonBitFlippedInTheMiddle", tgSite, "site.json", "flip:40", Damaged(SiteName, "site.json"), true},
    {"SiteJsonBitFlippedNearItsEnd", tgSite, "site.json", "flip:-4", Damaged(SiteName, "site.json"), true},
    {"StoredPlanBitFlipped", tgSite, PlanEntry, "flip:100", Damaged(SiteName, PlanEntry), true},
    {"TypesJsonBitFlipped", tgLibrary, "types.json", "flip:20", Damaged(Lib, "types.json"), true},
    {"StoredLibraryImageBitFlipped", tgLibrary, TypeImage, "flip:-5", Damaged(Lib, TypeImage), true},
    {"SiteJsonNested100000ArraysDeep", tgSite, "site.json", "deep:100000:array", "Standortdaten sind beschädigt.",
     false},
    {"SiteJsonNested100000ObjectsDeep", tgSite, "site.json", "deep:100000:object", "Standortdaten sind beschädigt.",
     false},
    {"TypesJsonNested100000ArraysDeep", tgLibrary, "types.json", "deep:100000:array",
     "\"" + Lib + "\" enthält beschädigte Gerätetypdaten.", false},
    {"TypesJsonNested100000ObjectsDeep", tgLibrary, "types.json", "deep:100000:object",
     "\"" + Lib + "\" enthält beschädigte Gerätetypdaten.", false},
};

struct HostileArchiveTest : ::testing::TestWithParam<TDamageCase> {
  QTemporaryDir dir;
  // Cleared before as well as after, so that types left by some other test cannot disturb the
  // first load.
  void SetUp() override { TypeLibrary().Clear(); }
  void TearDown() override { TypeLibrary().Clear(); }
};

}  // namespace

TEST_P(HostileArchiveTest, RaisesAGermanMessageWithoutExhaustingMemory) {
  const TDamageCase& c = GetParam();
  const QString name = c.Target == tgSite ? SiteName : Lib;
  // The messages quote the file name, so the damaged copy needs the same name as the good file;
  // the good one therefore goes into a subfolder.
  const QString good = dir.filePath("good");
  QDir().mkpath(good);
  const QString source = QDir(good).filePath(name);
  if (c.Target == tgSite)
    WriteGoodSite(source, "Gut");
  else
    WriteGoodLibrary(source);
  // Without this check a broken helper could cause the error that the test then credits to the
  // damage.
  ASSERT_TRUE(LoadError(c.Target, source).isEmpty()) << "the undamaged file loads";
  // The good file has just filled the library, which would spoil the check for emptiness at the
  // end.
  TypeLibrary().Clear();

  const QString fn = dir.filePath(name);
  RunPythonFixture("ziptool.py", {"damage", source, fn, c.Entry, c.Ops});
  // A peak never falls, so it is taken after the good file was written and loaded; only growth
  // caused by the damaged one counts.
  const long before = PeakRssMB();
  const QString error = LoadError(c.Target, fn);
  if (c.ExpectedIsPrefix) {
    EXPECT_TRUE(error.startsWith(c.Expected)) << "message: " << error.toStdString();
  } else {
    EXPECT_EQ(error, c.Expected);
  }
  // Holding a 600 MB entry whole would go far beyond these 200 MB.
  EXPECT_LT(PeakRssMB() - before, 200) << "peak memory grew while reading the damaged file";
  if (c.Target == tgLibrary) {
    // A refused library must leave nothing behind, not even the types read before the damaged
    // entry.
    EXPECT_TRUE(TypeLibrary().Items().empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileArchiveTest, ::testing::ValuesIn(DamageCases), CaseName());

namespace {

struct TCutCase {
  TTarget Target;
  int Cut;  // bytes kept; negative: bytes removed from the end
};

std::ostream& operator<<(std::ostream& os, const TCutCase& c) {
  return os << (c.Target == tgSite ? "site" : "library") << " cut " << c.Cut;
}

// "SiteFirst30Bytes" keeps the first 30 bytes, "SiteWithoutLast22Bytes" drops the last 22.
std::string CutCaseName(const ::testing::TestParamInfo<TCutCase>& info) {
  const TCutCase& c = info.param;
  // GoogleTest allows only letters, digits and underscores in such names, so the minus sign
  // becomes the word "WithoutLast" and the number is written without it.
  return std::string(c.Target == tgSite ? "Site" : "Library") + (c.Cut >= 0 ? "First" : "WithoutLast") +
         std::to_string(std::abs(c.Cut)) + "Bytes";
}

struct TruncatedArchiveTest : ::testing::TestWithParam<TCutCase> {
  QTemporaryDir dir;
  void SetUp() override { TypeLibrary().Clear(); }
  void TearDown() override { TypeLibrary().Clear(); }
};

}  // namespace

TEST_P(TruncatedArchiveTest, IsNoValidFile) {
  const TCutCase& c = GetParam();
  const QString name = c.Target == tgSite ? SiteName : Lib;
  const QString fn = dir.filePath(name);
  if (c.Target == tgSite)
    WriteGoodSite(fn, "Gut");
  else
    WriteGoodLibrary(fn);
  const QByteArray whole = ReadBytes(fn);
  // With a file of 9,000 bytes, a cut of 30 keeps 30 bytes and a cut of -22 keeps 8,978.
  const int keep = c.Cut >= 0 ? c.Cut : static_cast<int>(whole.size()) + c.Cut;
  // If the good file shrank below a cut such as 4000, left() would return it whole and the test
  // would load an undamaged file.
  ASSERT_LT(keep, whole.size());
  WriteBytes(fn, whole.left(keep));

  const QString expected = c.Target == tgSite ? "\"" + name + "\" ist keine gültige Standort-Datei."
                                              : "\"" + name + "\" ist keine gültige Gerätetyp-Datei.";
  // Not reported as damaged: the directory of a zip archive stands at its end, so after any of
  // these cuts the file no longer opens as an archive and no entry can be named.
  EXPECT_EQ(LoadError(c.Target, fn), expected);
}

INSTANTIATE_TEST_SUITE_P(Cuts, TruncatedArchiveTest,
                         ::testing::Values(TCutCase{tgSite, 1}, TCutCase{tgSite, 4}, TCutCase{tgSite, 30},
                                           TCutCase{tgSite, 4000}, TCutCase{tgSite, -1}, TCutCase{tgSite, -22},
                                           TCutCase{tgSite, -100}, TCutCase{tgLibrary, 2}, TCutCase{tgLibrary, 100},
                                           TCutCase{tgLibrary, -1}, TCutCase{tgLibrary, -60}),
                         CutCaseName);

TEST(HostileVersion1File, DeepNestingIsNoVersion1Data) {
  QTemporaryDir dir;
  const QString fn = dir.filePath("Kabelbuch.json");
  // All brackets are closed, so depth is the only thing wrong. It sits at the top, in the project
  // and in its children, because a reader that descends by recursion could run out of stack at any
  // of these places.
  for (const QByteArray& deep :
       {QByteArray(100000, '[') + QByteArray(100000, ']'),
        "{\"project\": " + QByteArray(100000, '[') + QByteArray(100000, ']') + "}",
        "{\"project\": {\"children\": " + QByteArray(100000, '[') + QByteArray(100000, ']') + "}}"}) {
    WriteBytes(fn, deep);
    EXPECT_EQ(RackoraErrorOf([&] { TWorkspace::ImportV1File(fn); }),
              "Die Datei ist keine Kabelbuch-Datei (Version 1).");
  }
}

// ---- A damaged site among good ones -------------------------------------------------------------

namespace {

struct TFolderDamage {
  const char* Name;
  const char* Ops;  // ziptool.py damage of site.json; empty: the file is cut in half
};

std::ostream& operator<<(std::ostream& os, const TFolderDamage& c) { return os << c.Name; }

struct DamagedSiteInFolderTest : ::testing::TestWithParam<TFolderDamage> {
  QTemporaryDir dir;
  void SetUp() override { TypeLibrary().Clear(); }
  void TearDown() override { TypeLibrary().Clear(); }
};

}  // namespace

TEST_P(DamagedSiteInFolderTest, TheOtherSitesLoadAndOneLineNamesTheFile) {
  const TFolderDamage& c = GetParam();
  const QString folder = dir.filePath("daten");
  QDir().mkpath(folder);
  // Both good sites carry the same type and floor ids, so loading the folder also meets one type
  // twice.
  for (const char* name : {"Anfang", "Ende"}) WriteGoodSite(QDir(folder).filePath(QString(name) + ".kbsite"), name);
  // Kept outside the folder, or LoadFolder would find it as a further site.
  const QString source = dir.filePath("source.kbsite");
  WriteGoodSite(source, "Mitte");
  const QString damaged = QDir(folder).filePath("Mitte.kbsite");
  if (QString(c.Ops).isEmpty()) {
    const QByteArray whole = ReadBytes(source);
    // Half a file has lost the zip directory at its end, so this case fails on opening the
    // archive; the others fail on site.json.
    WriteBytes(damaged, whole.left(whole.size() / 2));
  } else {
    RunPythonFixture("ziptool.py", {"damage", source, damaged, "site.json", c.Ops});
  }
  // Loading the file alone yields the text that the folder load has to repeat behind the file
  // name, so the wording is not spelled out for each kind of damage.
  const QString message = RackoraErrorOf([&] { TWorkspace::LoadSiteFile(damaged); });
  ASSERT_FALSE(message.isEmpty());
  TypeLibrary().Clear();

  TWorkspace ws;
  QStringList errors;
  ws.LoadFolder(folder, &errors);
  // Two children, not three: the damaged site leaves no empty or half-read node. The test stops
  // here otherwise, since the next lines index both.
  ASSERT_EQ(ws.Root()->Children().size(), 2u);
  EXPECT_EQ(ws.Root()->Children()[0]->Name, "Anfang");
  EXPECT_EQ(ws.Root()->Children()[1]->Name, "Ende");
  // The whole list is compared, so a second line about the same file or a complaint about a good
  // site would fail too.
  EXPECT_EQ(errors, QStringList{"Mitte.kbsite: " + message});
  EXPECT_TRUE(QFile::exists(damaged)) << "a damaged file is left alone";
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedSiteInFolderTest,
                         ::testing::Values(TFolderDamage{"Truncated", ""}, TFolderDamage{"BitFlipped", "flip:10"},
                                           TFolderDamage{"SizeLies", "declare:20"},
                                           TFolderDamage{"NestedTooDeep", "deep:100000:array"}),
                         CaseName());

// Editors on Windows save UTF-8 with a byte-order mark; the old reader took such a site.json.
TEST(HostileFiles, SiteJsonWithAByteOrderMarkIsRead) {
  const QByteArray site = ReadBytes(QStringLiteral(RACKORA_FIXTURES "/hostile/jsontext-bom-refused.json"));
  // Makes sure the fixture still starts with the mark; an editor that dropped it would leave the
  // test passing without testing anything.
  ASSERT_TRUE(site.startsWith("\xEF\xBB\xBF"));
  TSite read;
  // Here the fixture is itself the site object, read without an archive around it; the second half
  // of the test takes the way through a real site file.
  EXPECT_TRUE(ReadJsonText(site, "Test", [&](TJsonSource* doc) { read.ReadJSON(*doc); }));
  EXPECT_EQ(read.Name, "Mit BOM");

  QTemporaryDir dir;
  const QString fn = dir.filePath(SiteName);
  {
    TZipWriter zip(fn);
    // A site file wraps the site in an outer object. mid(3) drops the three bytes of the mark from
    // the fixture, and a new mark goes in front of the whole text, as it is only allowed at the
    // very start and would be invalid JSON inside.
    zip.Add("site.json",
            "\xEF\xBB\xBF"
            R"({"site": )" +
                site.mid(3) + "}",
            TZipWriter::Deflated);
    // The archive has to be finished before it is loaded below.
    zip.Close();
  }
  EXPECT_EQ(TWorkspace::LoadSiteFile(fn)->Name, "Mit BOM");
}
