// libzip's reasons reach the user in German: damaged deflated data names no zlib error.
#include "CaseName.h"
#include "TestFiles.h"
#include "TestModel.h"
#include "uWorkspace.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
struct TZipReasonCase {
  const char* Name;
  const char* Ops;  // ziptool.py damage of the deflated "site.json"
};
std::ostream& operator<<(std::ostream& os, const TZipReasonCase& c) { return os << c.Name; }
class ZipReasonTest : public ::testing::TestWithParam<TZipReasonCase> {};
}  // namespace

TEST_P(ZipReasonTest, DamagedDeflatedDataIsReportedInGerman) {
  QTemporaryDir dir;
  TTestTree tree;
  tree.Site->Notes = QString(3000, u'n');
  const QString good = dir.filePath("gut.kbsite");
  TWorkspace::WriteSiteFile(*tree.Site, good);
  const QString fn = dir.filePath("Standort.kbsite");
  RunPythonFixture("ziptool.py", {"damage", good, fn, "site.json", GetParam().Ops});
  const QString prefix = "\"Standort.kbsite\" ist beschädigt: Eintrag \"site.json\" kann nicht gelesen werden (";
  // The ids in the site are new each run, so the same flipped byte may instead end the stream
  // early, which the reader reports as a wrong size.
  const QStringList reasons = {"Die Daten sind beschädigt", "Die Daten sind beschädigt (Prüfsumme falsch)",
                               "Größe stimmt nicht"};
  const QString message = RackoraErrorOf([&] { TWorkspace::LoadSiteFile(fn); });
  ASSERT_TRUE(message.startsWith(prefix) && message.endsWith(").")) << message.toStdString();
  EXPECT_TRUE(reasons.contains(message.mid(prefix.size()).chopped(2))) << message.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Damages, ZipReasonTest,
                         ::testing::Values(TZipReasonCase{"FlipAtStart", "flip:0"},
                                           TZipReasonCase{"FlipInTheMiddle", "flip:40"},
                                           TZipReasonCase{"FlipNearTheEnd", "flip:-4"}),
                         CaseName());
