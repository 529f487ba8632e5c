// Saving onto a full and onto a read-only file system (a small tmpfs, when the test may mount
// one): the old files stay byte-identical, no temporary stays behind, and the German message
// names the file being saved.
#include "SmallDisk.h"
#include "TestFiles.h"
#include "TestModel.h"
#include "uTypesFile.h"
#include "uWorkspace.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class DiskFullTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  TSmallDisk Disk{dir.filePath("klein"), "600k"};

  void SetUp() override {
    if (!Disk.Mounted()) GTEST_SKIP() << "no tmpfs can be mounted here (needs root); disk-full saves not tried";
  }
  void TearDown() override { TypeLibrary().Clear(); }
  QString Path(const QString& name) const { return Disk.Path(name); }

  // A site and a library that fit, then a filler that takes all the remaining space.
  void WriteOldFilesAndFill() {
    TTestTree tree;
    tree.Floor->SetPlan(QByteArray(50000, 'a'), ".png");
    TWorkspace::WriteSiteFile(*tree.Site, Path("Voll.kbsite"));
    auto t = std::make_unique<TDeviceType>();
    t->SetImage(QByteArray(20000, 't'), ".png");
    TypeLibrary().Add(std::move(t));
    SaveToFile(TypeLibrary(), Path(TypesFileName));
    Disk.Fill();
  }

  // Tries to save a larger site and library; checks the messages and that nothing changed.
  void ExpectSavesRefused(const QString& reason) {
    const QByteArray oldSite = ReadBytes(Path("Voll.kbsite"));
    const QByteArray oldLibrary = ReadBytes(Path(TypesFileName));
    TTestTree bigger;
    bigger.Floor->SetPlan(QByteArray(200000, 'b'), ".png");
    EXPECT_EQ(RackoraErrorOf([&] { TWorkspace::WriteSiteFile(*bigger.Site, Path("Voll.kbsite")); }),
              "\"Voll.kbsite\" kann nicht gespeichert werden: " + reason);
    TypeLibrary().Items().front()->SetImage(QByteArray(300000, 'u'), ".png");
    EXPECT_EQ(RackoraErrorOf([&] { SaveToFile(TypeLibrary(), Path(TypesFileName)); }),
              "\"" + TypesFileName + "\" kann nicht gespeichert werden: " + reason);
    EXPECT_EQ(ReadBytes(Path("Voll.kbsite")), oldSite);
    EXPECT_EQ(ReadBytes(Path(TypesFileName)), oldLibrary);
    EXPECT_EQ(QDir(Path(".")).entryList({"*.tmp*"}, QDir::Files | QDir::Hidden), QStringList());
  }
};

}  // namespace

TEST_F(DiskFullTest, ANoSpaceSaveKeepsTheOldFilesAndSaysSoInGerman) {
  WriteOldFilesAndFill();
  ExpectSavesRefused("Kein Speicherplatz mehr auf dem Datenträger");
}

TEST_F(DiskFullTest, AReadOnlySaveKeepsTheOldFilesAndSaysSoInGerman) {
  WriteOldFilesAndFill();
  ASSERT_TRUE(Disk.MakeReadOnly());
  ExpectSavesRefused("Der Datenträger ist schreibgeschützt");
}
