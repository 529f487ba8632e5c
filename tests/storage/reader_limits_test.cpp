// Readers under hostile input: a failure of any kind becomes the file's German error line, JSON
// with more values than any of our files is refused before it is built, and many types load in
// time proportional to their number.
#include "CaseName.h"
#include "JsonText.h"
#include "ReadFailure.h"
#include "TestFiles.h"
#include "TestModel.h"
#include "Zip.h"
#include "uTypesFile.h"
#include "uWorkspace.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A ZIP archive with one deflated entry.
void WriteArchive(const QString& fn, const QString& entry, const QByteArray& content) {
  TZipWriter zip(fn);
  zip.Add(entry, content, TZipWriter::Deflated);
  zip.Close();
}

// Empty arrays, more of them than the value limit allows: a few hundred kilobytes deflated.
QByteArray ManyEmptyArrays() {
  // Repeats `[],` MaxJsonValues times and drops the last comma, because JSON allows none at the
  // end: a limit of 3 would give `[],[],[]`. The empty arrays alone reach the limit, and the
  // objects and the list that the callers wrap around them take the document past it.
  QByteArray list = QByteArray("[],").repeated(MaxJsonValues);
  list.chop(1);
  return list;
}

// The type library is shared by the whole process and loading fills it, so it is emptied on both
// sides of a test. Types left by an earlier test would otherwise spoil the exact counts below.
struct TReaderLimitsTest : ::testing::Test {
  QTemporaryDir dir;
  void SetUp() override { TypeLibrary().Clear(); }
  void TearDown() override { TypeLibrary().Clear(); }
};

}  // namespace

TEST_F(TReaderLimitsTest, TooManyJsonValuesAreRefusedAndTheOtherSitesLoad) {
  const QString folder = dir.filePath("daten");
  QDir().mkpath(folder);
  TSite good;
  good.Name = "Gut";
  TWorkspace::WriteSiteFile(good, QDir(folder).filePath("Gut.kbsite"));
  WriteArchive(
      QDir(folder).filePath("Groß.kbsite"), "site.json",
      "{\"format\": \"Kabelbuch-Site\", \"version\": 2, \"site\": {\"children\": [" + ManyEmptyArrays() + "]}}");
  WriteArchive(QDir(folder).filePath(TypesFileName), "types.json", "{\"types\": [" + ManyEmptyArrays() + "]}");

  TWorkspace ws;
  QStringList errors;
  ws.LoadFolder(folder, &errors);
  ASSERT_EQ(ws.Sites().size(), 1u);
  EXPECT_EQ(ws.Sites()[0]->Name, "Gut");
  // The whole list is compared: the library's line comes before the site's, and the readable site
  // adds none. In front of the colon stands the file, after it the message of the reader, which
  // names the entry as well.
  EXPECT_EQ(errors, (QStringList{TypesFileName + ": Eintrag \"types.json\" in \"" + TypesFileName + "\" ist zu groß.",
                                 "Groß.kbsite: Eintrag \"site.json\" in \"Groß.kbsite\" ist zu groß."}));
}

// Version 1 data is a plain JSON file and no archive, so the message names the file alone and no
// entry.
TEST_F(TReaderLimitsTest, TooManyJsonValuesInVersion1DataAreRefused) {
  const QString fn = dir.filePath("Kabelbuch.json");
  WriteBytes(fn, "{\"project\": {\"children\": [" + ManyEmptyArrays() + "]}}");
  EXPECT_EQ(RackoraErrorOf([&] { TWorkspace::ImportV1File(fn); }), "\"Kabelbuch.json\" ist zu groß.");
}

// The types carry no id or name in the file, yet each must become an item of its own. A search
// through the types already held for every new one would need about 5 billion steps for 100,000 of
// them.
TEST_F(TReaderLimitsTest, AHundredThousandEmptyTypesLoadFromLibraryAndSite) {
  QByteArray objects = QByteArray("{},").repeated(100000);
  objects.chop(1);
  const QString library = dir.filePath(TypesFileName);
  WriteArchive(library, "types.json", "{\"types\": [" + objects + "]}");
  LoadFromFile(TypeLibrary(), library);
  EXPECT_EQ(TypeLibrary().Items().size(), 100000u);

  // Without this the types of the library file would still be counted, and the last check could
  // not tell what the site brought along.
  TypeLibrary().Clear();
  const QString site = dir.filePath("s.kbsite");
  WriteArchive(site, "site.json", "{\"site\": {\"name\": \"S\"}, \"types\": [" + objects + "]}");
  EXPECT_EQ(TWorkspace::LoadSiteFile(site)->Name, "S");
  EXPECT_EQ(TypeLibrary().Items().size(), 100000u);
}

namespace {
struct TReadFailureCase {
  const char* Name;
  std::function<void()> Fail;
  QString Message;
};
// GoogleTest prints a parameter through this operator; without it a failed case would be shown as
// raw bytes.
std::ostream& operator<<(std::ostream& os, const TReadFailureCase& c) { return os << c.Name; }
class ReadFailureTest : public ::testing::TestWithParam<TReadFailureCase> {};
}  // namespace

TEST_P(ReadFailureTest, BecomesAGermanMessage) {
  EXPECT_EQ(RackoraErrorOf([&] { WithGermanFailures(GetParam().Fail); }), GetParam().Message);
}

// `at(5)` on a list of one element makes the JSON library throw, and its own English text is
// expected word for word inside the German sentence. An ERackoraError already has a message for
// the user and must not be wrapped a second time.
INSTANTIATE_TEST_SUITE_P(
    Failures, ReadFailureTest,
    ::testing::Values(
        TReadFailureCase{"OutOfMemory", [] { throw std::bad_alloc(); },
                         "Nicht genug Arbeitsspeicher, um die Datei zu lesen."},
        TReadFailureCase{"LibraryException", [] { (void)TJson::parse("[1]").at(5); },
                         "Die Datei kann nicht gelesen werden ([json.exception.out_of_range.401] array index 5 is "
                         "out of range)."},
        TReadFailureCase{"OwnErrorPassesUnchanged", [] { throw ERackoraError("Eigene Meldung"); }, "Eigene Meldung"}),
    CaseName());
