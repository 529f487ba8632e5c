// A save that renames a site writes the new file, naming the old one in it, before it removes the
// old one. When a crash comes between the two, the next load keeps the newer file and puts the
// older one aside; any other two files of one site are a deliberate copy and both stay.
#include "TestFiles.h"
#include "WorkspaceFixture.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

struct TGenerationFile {
  QString File;
  QString Name;
  QString Replaces;  // what the file names as its older generation
};

struct TGenerationCase {
  const char* What;
  std::vector<TGenerationFile> Files;  // all of one site id
  bool EarlierBackup;                  // "A Alt.kbsite.bak" is there before
  QStringList Sites;                   // the names loaded
  QStringList Folder;                  // the files afterwards
  int Aside;                           // lines telling of a file put aside
};

const TGenerationCase GenerationCases[] = {
    {"newer file sorts after the older",
     {{"A Alt.kbsite", "Alt", ""}, {"B Neu.kbsite", "Neu", "A Alt.kbsite"}},
     false,
     {"Neu"},
     {"A Alt.kbsite.bak", "B Neu.kbsite"},
     1},
    {"newer file sorts before the older",
     {{"A Neu.kbsite", "Neu", "B Alt.kbsite"}, {"B Alt.kbsite", "Alt", ""}},
     false,
     {"Neu"},
     {"A Neu.kbsite", "B Alt.kbsite.bak"},
     1},
    {"an earlier backup is kept, and names match without regard to case",
     {{"A Alt.kbsite", "Alt", ""}, {"B Neu.kbsite", "Neu", "a alt.KBSITE"}},
     true,
     {"Neu"},
     {"A Alt.kbsite.bak", "A Alt.kbsite.bak-2", "B Neu.kbsite"},
     1},
    {"a copy names nothing: both stay",
     {{"A Kopie.kbsite", "Kopie", ""}, {"B Original.kbsite", "Original", ""}},
     false,
     {"Kopie", "Original"},
     {"A Kopie.kbsite", "B Original.kbsite"},
     0},
    {"a file named that is not there: both stay",
     {{"A Eins.kbsite", "Eins", ""}, {"B Zwei.kbsite", "Zwei", "C Drei.kbsite"}},
     false,
     {"Eins", "Zwei"},
     {"A Eins.kbsite", "B Zwei.kbsite"},
     0},
};

struct SiteGenerationsTest : WorkspaceFixture {};

}  // namespace

TEST_F(SiteGenerationsTest, OnlyTheOlderGenerationOfARenameIsPutAside) {
  for (const TGenerationCase& c : GenerationCases) {
    SCOPED_TRACE(c.What);
    QTemporaryDir folder;
    const QString id = NewId();
    for (const TGenerationFile& f : c.Files) {
      TSite site;
      site.Id = id;
      site.Name = f.Name;
      TWorkspace::WriteSiteFile(site, folder.filePath(f.File), f.Replaces);
    }
    if (c.EarlierBackup) WriteBytes(folder.filePath("A Alt.kbsite.bak"), "ältere Sicherung");

    TWorkspace loaded;
    QStringList lines;
    loaded.LoadFolder(folder.path(), &lines);
    QStringList names;
    for (const TSite* s : loaded.Sites()) names << s->Name;
    EXPECT_EQ(names, c.Sites);
    EXPECT_EQ(FolderEntries(folder.path()), c.Folder);
    EXPECT_EQ(lines.filter("beiseitegelegt").size(), c.Aside) << lines.join(" | ").toStdString();
    EXPECT_EQ(lines.size(), c.Aside) << lines.join(" | ").toStdString();
    if (c.Aside) {
      EXPECT_EQ(loaded.Sites()[0]->Id, id);
      EXPECT_FALSE(loaded.Sites()[0]->Modified);
    } else {
      EXPECT_NE(loaded.Sites()[0]->Id, loaded.Sites()[1]->Id);
    }
  }
}

// The mark is in the file from the renaming save until the next save, read by an independent reader.
TEST_F(SiteGenerationsTest, ARenamingSaveNamesTheOldFileAndTheNextSaveNoLonger) {
  ws.LoadFolder(dir.path(), &errors);
  auto* site = static_cast<TSite*>(ws.Root()->AddChild(std::make_unique<TSite>()));
  site->Name = "Hauptsitz";
  ws.SaveSite(*site);
  const auto replaces = [&] {
    return RunPython(
               "import json, sys, zipfile\n"
               "print(json.loads(zipfile.ZipFile(sys.argv[1]).read('site.json')).get('replaces', '-'))\n",
               {site->FileName})
        .trimmed();
  };
  EXPECT_EQ(replaces(), "-");
  site->Name = "Zentrale";
  ws.SaveSite(*site);
  EXPECT_EQ(replaces(), "Hauptsitz.kbsite");
  EXPECT_EQ(FolderEntries(dir.path()), QStringList{"Zentrale.kbsite"});
  ws.SaveSite(*site);
  EXPECT_EQ(replaces(), "-");
}
