// Entry names written into one archive: every plan and type image keeps its own entry, whatever
// its id, so all images survive a round trip.
#include "CaseName.h"
#include "TestFiles.h"
#include "TestModel.h"
#include "uTypesFile.h"
#include "uWorkspace.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Writes floors and device types whose ids collide once they become archive entry names, then
// checks that the images come back unmixed. The id pairs feed two parameterised tests: floors take
// every pair, device types only the pairs with unequal ids. Each test saves, lists the entry names
// with python, loads the file again and compares image bytes. Device types live in one global
// library shared by all tests, so it is emptied after each case and before each load.
struct TEntryIdCase {
  const char* Name;
  QString First;
  QString Second;
};

std::ostream& operator<<(std::ostream& os, const TEntryIdCase& c) { return os << c.Name; }

// A zip header stores the length of a name in 16 bits, at most 65,535 bytes, so an id of 70,000
// characters cannot serve as an entry name unshortened.
const QString LongId = QString(70000, u'x');

// The very long pair differs only in character 70,001: names made by just cutting the id would be
// equal. LongId has to stay above this list, as statics of one file are built from top to bottom.
const std::vector<TEntryIdCase> EntryIdCases = {
    {"EqualIds", "{A}", "{A}"},
    {"IdsDifferingInCase", "{abc}", "{ABC}"},
    {"IdsWithTheSameSafeName", "a/b", "a:b"},
    {"IdsDifferingInTrailingDots", "a.", "a"},
    {"VeryLongIds", LongId, LongId + "y"},
    {"VeryLongEqualIds", LongId, LongId},
};

// The entry names of an archive as python's zipfile reads them, one per line.
QStringList EntryNames(const QString& zipPath) {
  // Python lists a repeated name twice, so a duplicate entry reaches the comparison instead of
  // vanishing.
  return RunPython("import sys, zipfile\nfor n in zipfile.ZipFile(sys.argv[1]).namelist(): print(n)\n", {zipPath})
      .split('\n', Qt::SkipEmptyParts);
}

void ExpectNamesUniqueWithoutCase(const QStringList& names) {
  for (int i = 0; i < names.size(); ++i)
    for (int j = i + 1; j < names.size(); ++j)
      EXPECT_FALSE(SameText(names[i], names[j])) << names[i].left(80).toStdString();
  // Counted in UTF-8 bytes, not characters: an umlaut takes two of the 200.
  for (const QString& n : names) EXPECT_LE(n.toUtf8().size(), 200) << "entry names stay short";
}

class EntryIdTest : public ::testing::TestWithParam<TEntryIdCase> {
 protected:
  QTemporaryDir dir;
  void TearDown() override { TypeLibrary().Clear(); }
};
// The library holds one type per id: types take the cases of different ids.
class TypeEntryIdTest : public EntryIdTest {};

// Keeps four of the six pairs. The comparison minds case, so "{abc}" and "{ABC}" stay and have to
// be two separate types.
std::vector<TEntryIdCase> DifferentIdCases() {
  std::vector<TEntryIdCase> cases;
  for (const TEntryIdCase& c : EntryIdCases)
    if (c.First != c.Second) cases.push_back(c);
  return cases;
}

}  // namespace

TEST_P(EntryIdTest, EveryPlanKeepsItsImage) {
  TTestTree tree;
  tree.Floor->Id = GetParam().First;
  tree.Floor->SetPlan("PLAN-1", ".png");
  auto* second = AddNew<TFloor>(*tree.Building, "Zweite");
  second->Id = GetParam().Second;
  second->SetPlan("PLAN-2", ".PNG");
  const QString fn = dir.filePath("s.kbsite");
  TWorkspace::WriteSiteFile(*tree.Site, fn);
  ExpectNamesUniqueWithoutCase(EntryNames(fn));

  const auto site = TWorkspace::LoadSiteFile(fn);
  const auto* building = site->Children()[0].get();
  // Stops the test here if a floor is missing, because the lines below index both children and
  // cast them unchecked.
  ASSERT_EQ(building->Children().size(), 2u);
  const auto* a = static_cast<const TFloor*>(building->Children()[0].get());
  const auto* b = static_cast<const TFloor*>(building->Children()[1].get());
  EXPECT_EQ(a->PlanData(), "PLAN-1");
  EXPECT_EQ(a->PlanExt(), ".png");
  EXPECT_EQ(b->PlanData(), "PLAN-2");
  // Set as ".PNG" above: the extension comes back in lower case.
  EXPECT_EQ(b->PlanExt(), ".png");
  EXPECT_EQ(a->Id, GetParam().First);
  EXPECT_EQ(b->Id, GetParam().Second);
}

TEST_P(TypeEntryIdTest, EveryTypeKeepsItsImageInSiteAndLibrary) {
  for (const auto& [id, image] : {std::pair{GetParam().First, "FRONT-1"}, std::pair{GetParam().Second, "FRONT-2"}}) {
    auto t = std::make_unique<TDeviceType>();
    t->Id = id;
    t->Name = image;
    t->SetImage(image, ".png");
    TypeLibrary().Add(std::move(t));
  }
  TTestTree tree;
  // Each type is used by a panel, and the site file alone has to bring both types back below.
  tree.AddPanel(pkCopper, 1, 1, 24)->TypeId = GetParam().First;
  tree.AddPanel(pkCopper, 2, 1, 24)->TypeId = GetParam().Second;
  const QString site = dir.filePath("s.kbsite");
  const QString library = dir.filePath("Gerätetypen.kbtypes");
  TWorkspace::WriteSiteFile(*tree.Site, site);
  SaveToFile(TypeLibrary(), library);

  for (const QString& fn : {site, library}) {
    ExpectNamesUniqueWithoutCase(EntryNames(fn));
    // Types left from saving or from the previous round would satisfy the checks even if the file
    // held none.
    TypeLibrary().Clear();
    if (fn == site)
      TWorkspace::LoadSiteFile(fn);
    else
      LoadFromFile(TypeLibrary(), fn);
    ASSERT_EQ(TypeLibrary().Items().size(), 2u);
    ASSERT_NE(TypeLibrary().Find(GetParam().First), nullptr);
    ASSERT_NE(TypeLibrary().Find(GetParam().Second), nullptr);
    EXPECT_EQ(TypeLibrary().Find(GetParam().First)->ImageData(), "FRONT-1");
    EXPECT_EQ(TypeLibrary().Find(GetParam().Second)->ImageData(), "FRONT-2");
  }
}

INSTANTIATE_TEST_SUITE_P(Ids, EntryIdTest, ::testing::ValuesIn(EntryIdCases), CaseName());
INSTANTIATE_TEST_SUITE_P(Ids, TypeEntryIdTest, ::testing::ValuesIn(DifferentIdCases()), CaseName());

TEST(EntryNames, ALongPlanExtensionIsReplacedAndThePlanKept) {
  QTemporaryDir dir;
  TTestTree tree;
  // With the dot this makes 70,001 characters, too long for an entry name. The plan's bytes have
  // to survive while the extension falls back to ".png".
  tree.Floor->SetPlan("PLAN", "." + QString(70000, u'e'));
  const QString fn = dir.filePath("s.kbsite");
  TWorkspace::WriteSiteFile(*tree.Site, fn);
  const auto site = TWorkspace::LoadSiteFile(fn);
  const auto* floor = static_cast<const TFloor*>(site->Children()[0]->Children()[0].get());
  EXPECT_EQ(floor->PlanData(), "PLAN");
  EXPECT_EQ(floor->PlanExt(), ".png");
}
