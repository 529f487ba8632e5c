// The workspace over a real data folder: loading, file names on save, deletion with backup.
#include "TestFiles.h"
#include "TestModel.h"
#include "WorkspaceFixture.h"
#include "uTypesFile.h"
#include "uWorkspace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Runs TWorkspace against real folders: what a load makes of good, damaged and copied files, which
// file name a save picks, what a deletion leaves behind, and when a file counts as changed by
// another program. Tests usually write their files first and then call Load(), which fills ws with
// sites, errors with one line per problem, and the process-wide TypeLibrary() with types. A type
// id given to WriteSite is only a reference, so the type itself must be in TypeLibrary() at that
// moment for the site file to carry it.
struct WorkspaceTest : WorkspaceFixture {
  // Writes a site file with the given name into the folder and returns the site's id.
  QString WriteSite(const QString& file, const QString& name, const QString& typeId = {}) {
    // A local site written by the static WriteSiteFile stays unknown to ws until the folder is
    // loaded.
    TSite site;
    site.Name = name;
    if (!typeId.isEmpty()) {
      // Reads from the inside out: building, floor, room, rack. The panel that uses the type needs
      // this whole chain above it.
      TRack* rack = AddNew<TRack>(*AddNew<TRoom>(*AddNew<TFloor>(*AddNew<TBuilding>(site))));
      AddNew<TPatchPanel>(*rack)->TypeId = typeId;
    }
    TWorkspace::WriteSiteFile(site, Path(file));
    return site.Id;
  }

  void Load() {
    errors.clear();
    ws.LoadFolder(dir.path(), &errors);
  }

  QStringList SiteNames() const {
    QStringList names;
    for (TSite* s : ws.Sites()) names << s->Name;
    return names;
  }

  TSite* AddNewSite(const QString& name) {
    // The root owns the new site; the returned pointer only borrows it and must not be used once
    // the site is deleted or another folder is loaded.
    auto* s = static_cast<TSite*>(ws.Root()->AddChild(std::make_unique<TSite>()));
    s->Name = name;
    return s;
  }
};

// A library file holding one type, written while the process library is set aside.
QString WriteLibraryWithOneType(const QString& fn) {
  // The type lives in a local library and never enters TypeLibrary(); a caller that needs it there
  // has to load the file.
  TTypeLibrary lib;
  auto* t = lib.Add(std::make_unique<TDeviceType>());
  t->Name = "Switch 48";
  SaveToFile(lib, fn);
  return t->Id;
}

}  // namespace

TEST_F(WorkspaceTest, EmptyFolderLoadsNothingAndIsCreatedWhenMissing) {
  // Neither "Rackora" nor "Standorte" exists yet, so the load has to create both levels.
  const QString folder = Path("Rackora/Standorte");
  ws.LoadFolder(folder, &errors);
  EXPECT_TRUE(errors.isEmpty());
  EXPECT_TRUE(ws.Root()->Children().empty());
  EXPECT_TRUE(QFileInfo(folder).isDir());
  EXPECT_EQ(ws.Root()->Name, "Standorte");
  EXPECT_EQ(ws.TypesFile(), QDir(folder).filePath("Gerätetypen.kbtypes"));
}

TEST_F(WorkspaceTest, MixedFolderGivesExactlyOneLinePerProblemAndKeepsTheDamagedLibrary) {
  const QString goodId = WriteSite("A.kbsite", "Alpha");
  // The .bak and .tmp files must give neither a site nor an error line, while the second .kbsite
  // file loads as a site of its own.
  QFile::copy(Path("A.kbsite"), Path("A.kbsite.bak"));
  QFile::copy(Path("A.kbsite"), Path("A.kbsite.tmp"));
  QFile::copy(Path("A.kbsite"), Path("Kopie von A.kbsite"));
  WriteBytes(Path("Defekt.kbsite"), "PK\x03\x04 this is not a whole archive");
  const QByteArray damagedLibrary = "PK\x05\x06 broken library bytes";
  WriteBytes(Path("Gerätetypen.kbtypes"), damagedLibrary);

  Load();
  EXPECT_EQ(errors, QStringList({"Gerätetypen.kbtypes: \"Gerätetypen.kbtypes\" ist keine gültige Gerätetyp-Datei.",
                                 "Defekt.kbsite: \"Defekt.kbsite\" ist keine gültige Standort-Datei."}));
  ASSERT_EQ(SiteNames(), QStringList({"Alpha", "Alpha"}));
  // Listing order is by file name: A.kbsite keeps the id, the copy gets a new one and is unsaved.
  const auto sites = ws.Sites();
  // Both sites are called "Alpha", so only the file name tells them apart. The slash matters:
  // "Kopie von A.kbsite" also ends with "A.kbsite".
  const TSite* original = sites[0]->FileName.endsWith("/A.kbsite") ? sites[0] : sites[1];
  const TSite* copy = original == sites[0] ? sites[1] : sites[0];
  EXPECT_EQ(original->Id, goodId);
  EXPECT_FALSE(original->Modified);
  EXPECT_NE(copy->Id, goodId);
  // The new id exists only in memory so far, so the copy has to count as unsaved.
  EXPECT_TRUE(copy->Modified);
  // The good sites bring no types, so there is nothing to save and the damaged library must keep
  // its bytes and its name.
  EXPECT_EQ(ReadBytes(Path("Gerätetypen.kbtypes")), damagedLibrary);
  EXPECT_EQ(FolderEntries(dir.path()).filter(".defekt").size(), 0);
}

TEST_F(WorkspaceTest, DamagedLibraryIsKeptAsideBeforeTypesFromSitesAreSaved) {
  // The type is in TypeLibrary() only while the site file is written. Clearing the library and
  // removing its file afterwards leaves the site as the one source the load can take the type
  // from.
  const QString typeId = WriteLibraryWithOneType(Path("elsewhere.kbtypes"));
  LoadFromFile(TypeLibrary(), Path("elsewhere.kbtypes"));
  WriteSite("Mit Typ.kbsite", "Mit Typ", typeId);
  TypeLibrary().Clear();
  QFile::remove(Path("elsewhere.kbtypes"));
  const QByteArray damagedLibrary = "not a zip, but someone's types";
  WriteBytes(Path("Gerätetypen.kbtypes"), damagedLibrary);

  Load();
  EXPECT_EQ(errors, QStringList({"Gerätetypen.kbtypes: \"Gerätetypen.kbtypes\" ist keine gültige Gerätetyp-Datei.",
                                 "Gerätetypen.kbtypes: Die beschädigte Datei wurde als "
                                 "\"Gerätetypen.kbtypes.defekt\" aufbewahrt."}));
  EXPECT_EQ(ReadBytes(Path("Gerätetypen.kbtypes.defekt")), damagedLibrary);
  // Reading into a separate library checks what was written to disk, not what is still in memory.
  TTypeLibrary reread;
  LoadFromFile(reread, Path("Gerätetypen.kbtypes"));
  ASSERT_EQ(reread.Items().size(), 1u);
  EXPECT_EQ(reread.Items()[0]->Id, typeId);

  // The next save is an ordinary one: the kept copy is not touched again.
  EXPECT_TRUE(ws.SaveTypes().isEmpty());
  EXPECT_EQ(ReadBytes(Path("Gerätetypen.kbtypes.defekt")), damagedLibrary);
}

TEST_F(WorkspaceTest, TypesBroughtBySitesAreSavedIntoTheLibraryFile) {
  const QString typeId = WriteLibraryWithOneType(Path("elsewhere.kbtypes"));
  LoadFromFile(TypeLibrary(), Path("elsewhere.kbtypes"));
  WriteSite("S.kbsite", "S", typeId);
  TypeLibrary().Clear();
  QFile::remove(Path("elsewhere.kbtypes"));

  Load();
  EXPECT_TRUE(errors.isEmpty());
  // The load saves the types it gathered from sites at once, so nothing is left unsaved.
  EXPECT_FALSE(TypeLibrary().Modified);
  ASSERT_TRUE(QFileInfo::exists(ws.TypesFile()));
  EXPECT_EQ(ws.PanelsOfType(typeId).size(), 1u);
  EXPECT_TRUE(ws.PanelsOfType("").empty());
}

// The file names run opposite to the expected order, and a plain byte comparison would put "Beta"
// before "alpha"; only a sort by name that ignores case passes.
TEST_F(WorkspaceTest, SitesAreSortedByNameWithoutRegardToCase) {
  WriteSite("1.kbsite", "gamma");
  WriteSite("2.kbsite", "Beta");
  WriteSite("3.kbsite", "alpha");
  Load();
  EXPECT_EQ(SiteNames(), QStringList({"alpha", "Beta", "gamma"}));
}

TEST_F(WorkspaceTest, LoadingAnotherFolderDiscardsTheSitesAndTypesOfTheFirst) {
  WriteSite("A.kbsite", "A");
  Load();
  // This type is in no file, so it would survive if the load only replaced types it had read
  // itself. The folder "leer" does not exist before the load.
  TypeLibrary().Add(std::make_unique<TDeviceType>());
  ws.LoadFolder(Path("leer"), &errors);
  EXPECT_TRUE(ws.Root()->Children().empty());
  EXPECT_TRUE(TypeLibrary().Items().empty());
}

// "Ä" (two bytes in UTF-8) n times.
QString Long(int n) { return QStringLiteral("Ä").repeated(n); }
// 150 characters of two bytes each make 300 bytes, more than the 255 a file name may have.
const QString LongName = Long(150);

struct SaveCase {
  const char* what;
  QStringList filesBefore;  // site files of other sites present before the save
  QString loadedFrom;       // file the site was loaded from ("" = never saved; "../x" = outside the folder)
  QString newName;
  QString expectedFile;
  QStringList expectedFolder;  // all file names in the folder afterwards
};

TEST_F(WorkspaceTest, SaveSiteChoosesTheFileAndLeavesNoSecondFileBehind) {
  // The limit counts bytes: 255 less 7 for ".kbsite" leaves 248, which is 124 times "Ä". With "
  // (2)" another 4 bytes go, leaving 244, or 122 times "Ä". Numbering takes the first free one, so
  // with "Lager" and "Lager (2)" taken the new file is "Lager (3)". The expected folders are in
  // sorted order, where a space comes before a dot.
  const SaveCase cases[] = {
      {"unchanged name keeps its file", {}, "Hauptsitz.kbsite", "Hauptsitz", "Hauptsitz.kbsite", {"Hauptsitz.kbsite"}},
      {"rename moves the file", {}, "Hauptsitz.kbsite", "Zentrale", "Zentrale.kbsite", {"Zentrale.kbsite"}},
      {"rename onto another site's file gets a number",
       {"Zentrale.kbsite"},
       "Hauptsitz.kbsite",
       "Zentrale",
       "Zentrale (2).kbsite",
       {"Zentrale (2).kbsite", "Zentrale.kbsite"}},
      {"rename in letter case only", {}, "Hauptsitz.kbsite", "hauptsitz", "hauptsitz.kbsite", {"hauptsitz.kbsite"}},
      {"new site with a colon", {}, "", "Büro: Nord", "Büro_ Nord.kbsite", {"Büro_ Nord.kbsite"}},
      {"new site without name", {}, "", "", "Standort.kbsite", {"Standort.kbsite"}},
      {"new site next to two taken names",
       {"Lager.kbsite", "Lager (2).kbsite"},
       "",
       "Lager",
       "Lager (3).kbsite",
       {"Lager (2).kbsite", "Lager (3).kbsite", "Lager.kbsite"}},
      {"imported from outside stays there", {}, "../Import.kbsite", "Import", "Import.kbsite", {"Import.kbsite"}},
      // 300 bytes of name: the file name is cut between characters to the 255 bytes file systems
      // take, the number kept.
      {"name longer than a file name may be", {}, "", LongName, Long(124) + ".kbsite", {Long(124) + ".kbsite"}},
      {"long name next to its taken file name",
       {Long(124) + ".kbsite"},
       "",
       LongName,
       Long(122) + " (2).kbsite",
       {Long(122) + " (2).kbsite", Long(124) + ".kbsite"}},
  };
  for (const SaveCase& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir root;
    const QString folder = root.filePath("daten");
    // Moves the shared workspace to a new folder for each case, dropping the sites of the case
    // before.
    ws.LoadFolder(folder, nullptr);
    // Written after the load, so ws holds no sites for these files; a free name can only be found
    // by looking into the folder itself.
    for (const QString& other : c.filesBefore) {
      TSite s;
      s.Name = "anderer";
      TWorkspace::WriteSiteFile(s, QDir(folder).filePath(other));
    }
    TSite* site = AddNewSite(c.newName);
    // Puts the site in the state of a loaded one without loading it. LoadedName comes from the old
    // file name, so it equals the new name in the unchanged case and differs after a rename.
    // cleanPath resolves the "..", so the import's path lies beside the folder.
    if (!c.loadedFrom.isEmpty()) {
      const QString from = QDir(folder).filePath(c.loadedFrom);
      TWorkspace::WriteSiteFile(*site, from);
      site->FileName = QDir::cleanPath(from);
      site->LoadedName = QFileInfo(from).completeBaseName();
    }
    ws.SaveSite(*site);
    EXPECT_EQ(site->FileName, QDir(folder).filePath(c.expectedFile));
    // LoadedName takes the site's name as typed, not the adapted file name: "Büro: Nord" keeps its
    // colon here although the file is "Büro_ Nord.kbsite".
    EXPECT_EQ(site->LoadedName, c.newName);
    EXPECT_FALSE(site->Modified);
    EXPECT_EQ(FolderEntries(folder), c.expectedFolder);
    if (c.loadedFrom.startsWith("../")) {
      // A rename removes the old file only inside the data folder; the source of an import stays
      // where it was.
      EXPECT_TRUE(QFileInfo::exists(root.filePath("Import.kbsite")));
    }
    EXPECT_EQ(TWorkspace::LoadSiteFile(site->FileName)->Id, site->Id);
  }
}

TEST_F(WorkspaceTest, SaveAllWritesEveryUnsavedSiteAndModifiedCountFollows) {
  WriteSite("Alt.kbsite", "Alt");
  Load();
  EXPECT_EQ(ws.ModifiedCount(), 0);
  AddNewSite("Neu");  // never saved: counts although its flag is clear
  EXPECT_EQ(ws.ModifiedCount(), 1);
  // One loaded site with its flag set and one that was never saved make two, and SaveAll returns
  // the same number as files written.
  ws.Sites()[0]->Modified = true;
  EXPECT_EQ(ws.ModifiedCount(), 2);
  EXPECT_EQ(ws.SaveAll(), 2);
  EXPECT_EQ(ws.ModifiedCount(), 0);
  EXPECT_EQ(ws.SaveAll(), 0);
  EXPECT_EQ(FolderEntries(dir.path()), QStringList({"Alt.kbsite", "Neu.kbsite"}));
}

TEST_F(WorkspaceTest, DeleteSiteLeavesOneBackupAndRemovesTheSite) {
  WriteSite("X.kbsite", "X");
  WriteBytes(Path("X.kbsite.bak"), "older backup");
  Load();
  // Read before the deletion, to show that the backup is the site's last file and not the older
  // backup that had the same name.
  const QByteArray bytes = ReadBytes(Path("X.kbsite"));
  TSite* site = ws.Sites()[0];
  EXPECT_EQ(ws.FindSite(site->Id), site);
  ws.DeleteSite(site);
  EXPECT_TRUE(ws.Root()->Children().empty());
  // Deleting replaces an existing .bak, so there is no second, numbered backup.
  EXPECT_EQ(FolderEntries(dir.path()), QStringList({"X.kbsite.bak"}));
  EXPECT_EQ(ReadBytes(Path("X.kbsite.bak")), bytes);

  // This site has no file, so deleting it has to work without anything to back up.
  TSite* unsaved = AddNewSite("nie gespeichert");
  ws.DeleteSite(unsaved);
  EXPECT_TRUE(ws.Root()->Children().empty());
}

namespace {
// Moves the file's modification time by `seconds`, keeping its bytes.
void ShiftModificationTime(const QString& path, int seconds) {
  // QFile can set a time only on an open file, and ReadWrite opens it without truncating, which
  // keeps the bytes.
  QFile f(path);
  // A failed ASSERT leaves only this helper; the calling test goes on.
  ASSERT_TRUE(f.open(QIODevice::ReadWrite)) << path.toStdString();
  ASSERT_TRUE(
      f.setFileTime(f.fileTime(QFileDevice::FileModificationTime).addSecs(seconds), QFileDevice::FileModificationTime));
}

struct TDiskChangeCase {
  const char* what;
  std::function<void(const QString& file)> change;  // what another program does to the loaded file
  bool changed;
};
}  // namespace

TEST_F(WorkspaceTest, ChangedOnDiskSeesWhatOtherProgramsDidToALoadedFile) {
  // Any difference in the time counts, older as well as newer, even with equal bytes. A file that
  // has vanished does not count as changed.
  const TDiskChangeCase cases[] = {
      {"untouched", [](const QString&) {}, false},
      {"rewritten with other content", [](const QString& f) { WriteBytes(f, "von einem anderen Programm"); }, true},
      {"same bytes, newer time", [](const QString& f) { ShiftModificationTime(f, 10); }, true},
      {"same bytes, older time (a backup put back)", [](const QString& f) { ShiftModificationTime(f, -3600); }, true},
      {"vanished", [](const QString& f) { QFile::remove(f); }, false},
  };
  for (const TDiskChangeCase& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir folder;
    TSite site;
    site.Name = "Hauptsitz";
    TWorkspace::WriteSiteFile(site, folder.filePath("Hauptsitz.kbsite"));
    ws.LoadFolder(folder.path(), nullptr);
    TSite* loaded = ws.Sites().at(0);
    // Checked before the change, so that a true result afterwards comes from the change and not
    // from the load.
    EXPECT_FALSE(ws.ChangedOnDisk(*loaded));
    c.change(loaded->FileName);
    EXPECT_EQ(ws.ChangedOnDisk(*loaded), c.changed);
  }
}

TEST_F(WorkspaceTest, ASaveOfThisWorkspaceIsNoChangeOnDisk) {
  WriteSite("Hauptsitz.kbsite", "Hauptsitz");
  Load();
  TSite* site = ws.Sites()[0];
  WriteBytes(site->FileName, "von einem anderen Programm");
  ASSERT_TRUE(ws.ChangedOnDisk(*site));
  // Saving does not refuse a changed file; it overwrites it and records the new state, which later
  // checks compare with.
  ws.SaveSite(*site);  // the user chose to overwrite
  EXPECT_FALSE(ws.ChangedOnDisk(*site));
  // The content stays as saved, so the time alone must give the change away against the newly
  // recorded state.
  ShiftModificationTime(site->FileName, 5);
  EXPECT_TRUE(ws.ChangedOnDisk(*site));

  // Renamed and saved: the new file is the one recorded.
  site->Name = "Zentrale";
  ws.SaveSite(*site);
  EXPECT_TRUE(site->FileName.endsWith("/Zentrale.kbsite"));
  EXPECT_FALSE(ws.ChangedOnDisk(*site));
  WriteBytes(site->FileName, "wieder fremd");
  EXPECT_TRUE(ws.ChangedOnDisk(*site));
}

TEST_F(WorkspaceTest, ChangedOnDiskKnowsOnlyFilesThisWorkspaceReadOrWrote) {
  WriteSite("Hauptsitz.kbsite", "Hauptsitz");
  Load();
  WriteBytes(Path("Hauptsitz.kbsite"), "von einem anderen Programm");

  // A site that takes over the file name of a loaded one (an import that replaces it) is
  // compared with that file as loaded.
  TSite replacement;
  // The replacement has its own id and is not in the workspace, so the recorded state must be
  // looked up by file name.
  replacement.FileName = ws.Sites()[0]->FileName;
  EXPECT_TRUE(ws.ChangedOnDisk(replacement));

  TSite never;  // created in memory, no file
  EXPECT_FALSE(ws.ChangedOnDisk(never));
  TSite elsewhere;  // a file this workspace never read
  elsewhere.FileName = Path("Fremd.kbsite");
  // The file does exist; the answer is false because there is no recorded state to compare it
  // with.
  WriteBytes(elsewhere.FileName, "irgendwas");
  EXPECT_FALSE(ws.ChangedOnDisk(elsewhere));

  ws.DeleteSite(ws.Sites()[0]);  // its file becomes the backup; a new file there is unknown
  WriteBytes(Path("Hauptsitz.kbsite"), "neu angelegt");
  // The same object gave true above. Deleting the site dropped the record for this file name, so
  // the new file there has nothing to differ from.
  EXPECT_FALSE(ws.ChangedOnDisk(replacement));
}
