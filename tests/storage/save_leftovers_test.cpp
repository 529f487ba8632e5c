// Temporary files of saves: leftovers of a killed save are removed by the next save of the same
// file, and a name as long as the file system allows can still be saved.
#include "SafeWrite.h"
#include "TestFiles.h"
#include "TestModel.h"
#include "uWorkspace.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(SaveLeftovers, TheNextSaveRemovesStaleTemporariesOfItsFileOnly) {
  QTemporaryDir dir;
  const QString target = dir.filePath("Haus [1].kbsite");
  const QStringList stale = {"Haus [1].kbsite.tmp", "Haus [1].kbsite.tmp.a1B2c3", "Haus [1].kbsite.tmp.XXXXXX"};
  const QStringList kept = {"Haus [1].kbsite.tmp.notes.txt", "Haus [1].kbsite.tmp.ABCDEFG",
                            "Haus [2].kbsite.tmp.a1B2c3", "Haus [1].kbsite.bak"};
  for (const QString& name : stale + kept) WriteBytes(dir.filePath(name), "alt");

  TSite site;
  site.Name = "Haus";
  TWorkspace::WriteSiteFile(site, target);
  QStringList expected = kept + QStringList{"Haus [1].kbsite"};
  expected.sort();
  EXPECT_EQ(FolderEntries(dir.path()), expected);
}

TEST(SaveLeftovers, ASiteWithTheLongestNameTheFileSystemAllowsIsSaved) {
  QTemporaryDir dir;
  TWorkspace ws;
  ws.LoadFolder(dir.path(), nullptr);
  // 121 × 2 bytes + "ü1" + ".kbsite": 252 of the 255 bytes a file name may have.
  const QString name = QString(121, u'Ä') + QStringLiteral("ü1");
  auto* site = static_cast<TSite*>(ws.Root()->AddChild(std::make_unique<TSite>()));
  site->Name = name;
  AddNew<TBuilding>(*site, "Gebäude");
  ws.SaveSite(*site);
  EXPECT_EQ(QFile::encodeName(QFileInfo(site->FileName).fileName()).size(), 252);
  EXPECT_EQ(FolderEntries(dir.path()), QStringList{name + ".kbsite"});
  EXPECT_EQ(TWorkspace::LoadSiteFile(site->FileName)->Name, name);

  // A temporary of the shortened form left by a killed save goes with the next save.
  TSafeWrite probe(site->FileName);
  WriteBytes(probe.TmpPath(), "alt");
  WriteBytes(probe.TmpPath() + ".Q9w8E7", "alt");
  EXPECT_LE(QFile::encodeName(QFileInfo(probe.TmpPath() + ".Q9w8E7").fileName()).size(), 255);
  site->Modified = true;
  ws.SaveSite(*site);
  EXPECT_EQ(FolderEntries(dir.path()), QStringList{name + ".kbsite"});
}
