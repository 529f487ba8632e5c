// Export of a site to a file of the user's choice and import of such a file into the data folder.
#include "TestFiles.h"
#include "TestModel.h"
#include "TreeItem.h"
#include "UiFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <set>

namespace {
// The full question for a site without unsaved changes. One test compares it with the shown text
// for equality, line breaks included. With unsaved changes a further paragraph follows it, and
// ExpectAsk is still given just this part.
const QString ReplaceQuestion = QStringLiteral(
    "Der Standort \"Hauptsitz\" ist bereits vorhanden.\r\n\r\nJa = vorhandenen Standort durch die importierte Datei "
    "ersetzen\r\nNein = als zusätzliche Kopie importieren");

// A set, so two snapshots can be compared whatever order the nodes are visited in. The import
// tests use it to show that a cancelled import keeps the ids and that a copy shares none with the
// site already there.
std::set<QString> IdsBelow(TDocNode* n) {
  std::set<QString> ids;
  ForEachNode<TDocNode>(*n, [&](TDocNode& e) { ids.insert(e.Id); });
  return ids;
}

// How many rows of the tree belong to elements that no longer exist. A row computes its text from
// its element when it is first painted, so it must not outlive it.
int RowsOfFreedElements(TMainForm& window, QTreeWidget& tree) {
  // The addresses of the elements still in the workspace. A row's element pointer is only looked
  // up here and never dereferenced, so the check also works when the element is already gone.
  std::set<const TDocNode*> live;
  ForEachNode<const TDocNode>(*window.Workspace().Root(), [&](const TDocNode& e) { live.insert(&e); });
  int freed = 0;
  // The comparison adds 1 for a row whose element is not in the set and 0 otherwise. The cast
  // relies on every row of this tree being a TTreeItem.
  for (QTreeWidgetItemIterator it(&tree); *it; ++it) freed += live.count(static_cast<TTreeItem*>(*it)->Node()) == 0;
  return freed;
}

// The site document of a site file as python reads it: site name and every node name, one a line.
QString NamesByPython(const QString& file) {
  // Reads the export without the program's own loader. The walk prints a node before its children,
  // so the site name is the first line, and a node without "children" counts as a leaf. After
  // trimming, the last name has no line break behind it: a search for "\nRack Z9\n" matches a
  // whole name, but only one that is neither first nor last.
  return RunPython(QStringLiteral("import json, sys, zipfile\n"
                                  "doc = json.loads(zipfile.ZipFile(sys.argv[1]).read('site.json').decode('utf-8'))\n"
                                  "def walk(n):\n"
                                  "    print(n['name'])\n"
                                  "    for c in n.get('children', []): walk(c)\n"
                                  "walk(doc['site'])\n"),
                   {file})
      .trimmed();
}
}  // namespace

// Shared steps of the export and import tests. Dialogs are answered from expectations that must be
// queued before the window call that opens them, in the order they appear. ExportTo queues and
// runs the export at once. ExpectImportOf only queues the file dialog, so that a test can add its
// questions and messages before it calls ImportSite itself.
class SiteTransferTest : public UiTest {
 protected:
  // The sample site saved in the default folder.
  void OpenSaved() {
    // A freshly opened sample is unsaved. Without the save, the site would have no file to
    // compare, and the tests that expect a ModifiedCount of 0 would fail from the start.
    Open();
    SaveAllClean();
  }
  // Exports the site of the selected element, so a test selects something in that site first. The
  // message is given only by its start; the path written follows it.
  void ExportTo(const QString& path) {
    Dialogs.ExpectSaveFile(path, QStringLiteral("exportieren"));
    Dialogs.ExpectMessage(QStringLiteral("Standort exportiert nach:\r\n"));
    Window->ExportSite();
  }
  // The file-open dialog of the import, answered with `path`; the questions and messages the
  // import shows are queued after it.
  void ExpectImportOf(const QString& path) { Dialogs.ExpectOpenFile(path, QStringLiteral("Standort importieren")); }
  // Has the same file name as the site's own file but lies in another directory, so the exported
  // state and the data folder's state can differ and be compared.
  QString ExportFile() const { return QDir(Home()).filePath("Weitergabe/Hauptsitz.kbsite"); }
  // Renames the rack through its editor, as a user does.
  void RenameRack(const QString& from, const QString& to) {
    // The editor shows the selected element, so the selection must come before the access to the
    // "Name" field. The rack stays selected afterwards, and its site now counts as modified.
    Window->SelectNode(Node(from));
    EditorControl<QLineEdit>(QStringLiteral("Name"))->setText(to);
  }
};

// ---- Commands ----------------------------------------------------------------------------------

struct SiteCommandCase {
  const char* Name;
  QString Caption;  // of the tool bar button; the menu item carries an "&"
  // True triggers the menu item, false clicks the tool bar button.
  bool Menu;
  // True expects the open dialog, false the save dialog.
  bool Import;
};

class SiteCommandTest : public SiteTransferTest, public ::testing::WithParamInterface<SiteCommandCase> {};

// Checks that each command reaches its own dialog. The empty path answers as a cancelled dialog
// does, so no message is queued after it, and the site count and the saved state must stay as they
// were.
TEST_P(SiteCommandTest, ButtonAndMenuItemAskForTheFile) {
  const SiteCommandCase& c = GetParam();
  OpenSaved();
  // A rack rather than the site is selected, yet the export dialog must name "Hauptsitz": the
  // command finds the site the element belongs to.
  Window->SelectNode(Node("Rack A1"));
  if (c.Import)
    Dialogs.ExpectOpenFile(QString(), QStringLiteral("Standort importieren"));
  else
    Dialogs.ExpectSaveFile(QString(), QStringLiteral("Standort \"Hauptsitz\" exportieren"));
  if (c.Menu) {
    QString item = c.Caption;
    // "Standort importieren…" becomes "Standort &importieren…", the text with the shortcut mark as
    // the action holds it.
    item.replace(QStringLiteral("Standort "), QStringLiteral("Standort &"));
    // Searches the nested menus too, because findChildren is recursive. The text must match
    // exactly; with no match nothing is triggered and the dialog queued above stays unused.
    for (QAction* a : Window->menuBar()->findChildren<QAction*>())
      if (a->text() == item) a->trigger();
  } else {
    QTest::mouseClick(BarButton(c.Caption), Qt::LeftButton);
  }
  EXPECT_EQ(Window->Workspace().Sites().size(), 1u);
  EXPECT_EQ(Window->Workspace().ModifiedCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, SiteCommandTest,
    ::testing::Values(SiteCommandCase{"ImportButton", QStringLiteral("Standort importieren…"), false, true},
                      SiteCommandCase{"ImportMenu", QStringLiteral("Standort importieren…"), true, true},
                      SiteCommandCase{"ExportButton", QStringLiteral("Standort exportieren…"), false, false},
                      SiteCommandCase{"ExportMenu", QStringLiteral("Standort exportieren…"), true, false}),
    CaseName());

// ---- Export -------------------------------------------------------------------------------------

TEST_F(SiteTransferTest, ExportOfAModifiedSiteWritesItsStateAndKeepsTheStar) {
  OpenSaved();
  RenameRack(QStringLiteral("Rack A1"), QStringLiteral("Rack Z9"));
  // Taken after the rename but before the export. The rename exists only in memory, so these bytes
  // are still those of the last save and show whether the export touched the site's own file.
  const QString savedFile = Site()->FileName;
  const QByteArray savedBytes = ReadBytes(savedFile);
  Window->SelectNode(Node("Hauptgebäude"));  // a building: its whole site goes
  // Typed without an extension on purpose: the export adds it, so the file to look for is "ohne
  // Endung.kbsite".
  const QString typed = QDir(Home()).filePath("Weitergabe/ohne Endung");
  ExportTo(typed);
  const QString written = typed + ".kbsite";
  ASSERT_TRUE(QFileInfo::exists(written));
  // The new name was never saved, so finding it proves that the export writes the state in memory
  // and not a copy of the saved file.
  EXPECT_TRUE(NamesByPython(written).contains(QStringLiteral("\nRack Z9\n")));
  EXPECT_TRUE(NamesByPython(written).startsWith(QStringLiteral("Hauptsitz\n")));
  EXPECT_TRUE(Dialogs.Shown().last().contains(QDir::toNativeSeparators(written)));
  // An export is not a save: the site keeps its modified flag and its own file name, and the star
  // stays in the title and in the tree.
  EXPECT_TRUE(Site()->Modified);
  EXPECT_EQ(Site()->FileName, savedFile);
  EXPECT_EQ(ReadBytes(savedFile), savedBytes) << "the data folder is not touched";
  EXPECT_TRUE(Window->windowTitle().endsWith(" *"));
  EXPECT_EQ(TreeTextOf(Site()), QStringLiteral("Hauptsitz [HS] *"));
}

TEST_F(SiteTransferTest, ExportProposesTheSiteNameAsFileName) {
  OpenSaved();
  Window->SelectNode(Site());
  EditorControl<QLineEdit>(QStringLiteral("Name"))->setText(QStringLiteral("Büro: Nord"));
  Dialogs.ExpectSaveFile(QString(), QStringLiteral("Standort \"Büro: Nord\" exportieren"));
  Window->ExportSite();
  ASSERT_EQ(Dialogs.Calls().back().Values.size(), 1);
  const QString proposed = Dialogs.Calls().back().Values[0];
  // The colon cannot be part of a file name on Windows and becomes an underscore, while umlaut and
  // blank stay: "Büro: Nord" gives "Büro_ Nord.kbsite". The dialog title keeps the name unchanged.
  EXPECT_EQ(QFileInfo(proposed).fileName(), QStringLiteral("Büro_ Nord.kbsite"));
  EXPECT_FALSE(proposed.startsWith(Window->Workspace().Folder())) << "not into the data folder";
}

TEST_F(SiteTransferTest, ExportWithoutSelectionAsksForOne) {
  OpenSaved();
  // The root lies above all sites, so no site can be derived from it. Only the message is queued:
  // the export must stop before it asks for a file.
  Window->SelectNode(Window->Workspace().Root());
  Dialogs.ExpectMessage(QStringLiteral("Bitte zuerst einen Standort (oder ein Element darin) auswählen."));
  Window->ExportSite();
}

// Both refusals happen after the user has picked a path. Each must end in a message and leave the
// files and the saved state alone.
TEST_F(SiteTransferTest, ExportRefusesTheFileOfAnotherSiteAndReportsWriteErrors) {
  OpenSaved();
  Window->AddElement(ntSite);  // "Neuer Standort"
  SaveAllClean();
  const QString otherFile = static_cast<TSite*>(Node("Neuer Standort"))->FileName;
  const QByteArray otherBytes = ReadBytes(otherFile);
  // Selects an element of the first site, so that otherFile really belongs to a different site
  // than the one exported.
  Window->SelectNode(Node("Rack A1"));

  Dialogs.ExpectSaveFile(otherFile);
  Dialogs.ExpectMessage(
      QStringLiteral("Export fehlgeschlagen: Die Datei \"Neuer Standort.kbsite\" gehört zum Standort \"Neuer "
                     "Standort\" im Datenordner."));
  Window->ExportSite();
  EXPECT_EQ(ReadBytes(otherFile), otherBytes);

  const QString blocker = QDir(Home()).filePath("keinOrdner");
  // A plain file stands where the target path needs a directory, so "keinOrdner/Hauptsitz.kbsite"
  // cannot be created, whatever the access rights are.
  WriteBytes(blocker, "eine Datei, kein Ordner");
  Dialogs.ExpectSaveFile(QDir(blocker).filePath("Hauptsitz.kbsite"));
  Dialogs.ExpectMessage(QStringLiteral("Export fehlgeschlagen: "));
  Window->ExportSite();
  EXPECT_EQ(Window->Workspace().ModifiedCount(), 0);
}

// ---- Export, then import into the same folder -------------------------------------------------

struct SiteReimportCase {
  const char* Name;
  TAnswer Answer;
  // In the order of the sites and, within a site, of its racks. The copy is added at the end, so
  // the answer No gives "Rack Z9" before "Rack A1".
  QStringList RackNames;  // "Rack A1" is in the file, "Rack Z9" in the folder's site
  QStringList Files;      // the data folder afterwards
  bool TypeKept;          // the type the file brought stays in the library
};

class SiteReimportTest : public SiteTransferTest, public ::testing::WithParamInterface<SiteReimportCase> {};

// Exports a site, changes the site in the folder, then imports the older file over it. The two
// states differ in a rack name and in a device type, which shows for each answer which of them
// ended up in the tree, on disk and in the type library.
TEST_P(SiteReimportTest, AnswerDecidesBetweenReplaceCopyAndNothing) {
  const SiteReimportCase& c = GetParam();
  Open();
  auto type = std::make_unique<TDeviceType>();
  type->Name = QStringLiteral("Mitgebracht");
  // Read before the type is moved into the library, because the pointer is null afterwards. The id
  // is what the later checks look the type up by.
  const QString typeId = type->Id;
  static_cast<TPatchPanel*>(Node("PP-A1-01"))->ApplyType(TypeLibrary().Add(std::move(type)));
  SaveAllClean();
  Window->SelectNode(Node("PP-A1-01"));
  ExportTo(ExportFile());
  // The folder's site moves on, and the type is gone from the library; the file keeps both.
  RenameRack(QStringLiteral("Rack A1"), QStringLiteral("Rack Z9"));
  TypeLibrary().Remove(TypeLibrary().Find(typeId));
  // Cleared by hand so that the library counts as unchanged before the import. The check further
  // down expects the flag to be false again, even where the import has added the type.
  TypeLibrary().Modified = false;
  SaveAllClean();
  const QString folder = Window->Workspace().Folder();
  // Taken after the second save, so it holds "Rack Z9". Yes must change these bytes, Cancel must
  // not.
  const QByteArray before = ReadBytes(QDir(folder).filePath("Hauptsitz.kbsite"));
  const std::set<QString> oldIds = IdsBelow(Site());

  ExpectImportOf(ExportFile());
  Dialogs.ExpectAsk(c.Answer, ReplaceQuestion);
  Window->ImportSite();
  // Confirming the question without choosing a button therefore imports nothing.
  EXPECT_EQ(Dialogs.Calls().back().DefaultButton, TAnswer::Cancel);

  QStringList racks;
  for (TSite* s : Window->Workspace().Sites())
    for (TRack* r : NodesOf<TRack>(*s))
      if (r->Name.startsWith(QStringLiteral("Rack "))) racks << r->Name;
  EXPECT_EQ(racks, c.RackNames);
  EXPECT_EQ(FolderEntries(folder), c.Files);
  EXPECT_EQ(TypeLibrary().Find(typeId) != nullptr, c.TypeKept);
  // The import saves what it changes by itself, so neither the site nor the library may be left
  // modified.
  EXPECT_EQ(Window->Workspace().ModifiedCount(), 0);
  EXPECT_FALSE(Window->windowTitle().endsWith(" *"));
  EXPECT_FALSE(TypeLibrary().Modified);
  if (c.TypeKept) {
    EXPECT_TRUE(RunPython(QStringLiteral("import sys, zipfile\n"
                                         "print(zipfile.ZipFile(sys.argv[1]).read('types.json').decode('utf-8'))\n"),
                          {Window->Workspace().TypesFile()})
                    .contains(QStringLiteral("Mitgebracht")));
  }

  switch (c.Answer) {
    case TAnswer::Yes:
      EXPECT_NE(ReadBytes(QDir(folder).filePath("Hauptsitz.kbsite")), before);
      EXPECT_TRUE(NamesByPython(QDir(folder).filePath("Hauptsitz.kbsite")).contains(QStringLiteral("\nRack A1\n")));
      EXPECT_EQ(Window->Current(), Site());
      break;
    case TAnswer::No: {
      // The copy is appended, so it is the last site. Its nodes get new ids, which keeps them
      // apart from those of the site already there, but its reference to the device type keeps the
      // old id, or the panel would lose the type that came with the file.
      TSite* copy = Window->Workspace().Sites().back();
      EXPECT_EQ(copy->Name, QStringLiteral("Hauptsitz (Import)"));
      EXPECT_EQ(Window->Current(), copy);
      for (const QString& id : IdsBelow(copy)) EXPECT_EQ(oldIds.count(id), 0u) << id.toStdString();
      EXPECT_EQ(NodesOf<TPatchPanel>(*copy).front()->TypeId, typeId);
      break;
    }
    case TAnswer::Cancel:
      EXPECT_EQ(ReadBytes(QDir(folder).filePath("Hauptsitz.kbsite")), before);
      EXPECT_EQ(IdsBelow(Site()), oldIds);
      break;
  }
}

// Only the answers that import something bring the type library file into the folder; after Cancel
// the folder holds just the lock and the site.
INSTANTIATE_TEST_SUITE_P(
    Answers, SiteReimportTest,
    ::testing::Values(
        SiteReimportCase{
            "Yes", TAnswer::Yes, {"Rack A1"}, {".rackora.lock", "Gerätetypen.kbtypes", "Hauptsitz.kbsite"}, true},
        SiteReimportCase{"No",
                         TAnswer::No,
                         {"Rack Z9", "Rack A1"},
                         {".rackora.lock", "Gerätetypen.kbtypes", "Hauptsitz (Import).kbsite", "Hauptsitz.kbsite"},
                         true},
        SiteReimportCase{"Cancel", TAnswer::Cancel, {"Rack Z9"}, {".rackora.lock", "Hauptsitz.kbsite"}, false}),
    CaseName());

TEST_F(SiteTransferTest, ReplaceQuestionWarnsOfUnsavedChangesOnlyWhenThereAreAny) {
  OpenSaved();
  Window->SelectNode(Site());
  ExportTo(ExportFile());
  const QString lost =
      QStringLiteral("\r\n\r\nDer Standort \"Hauptsitz\" hat ungespeicherte Änderungen; sie gehen dabei verloren.");
  // The saved state must come first: the rename lasts beyond its pass and could not be undone by
  // the cancelled import. Cancelling also keeps the site for the second pass.
  for (const bool modified : {false, true}) {
    SCOPED_TRACE(modified ? "modified" : "saved");
    if (modified) RenameRack(QStringLiteral("Rack A1"), QStringLiteral("Rack Z9"));
    ExpectImportOf(ExportFile());
    Dialogs.ExpectAsk(TAnswer::Cancel, ReplaceQuestion);
    Window->ImportSite();
    EXPECT_EQ(Dialogs.Calls().back().Kind, TDialogKind::AskYesNoCancel);
    // ExpectAsk is given only the common part in both passes, so this comparison is what proves
    // that the warning is present or absent.
    EXPECT_EQ(Dialogs.Calls().back().Text, modified ? ReplaceQuestion + lost : ReplaceQuestion);
    EXPECT_EQ(Site()->Modified, modified) << "cancelled: the site is as it was";
  }
}

TEST_F(SiteTransferTest, FailedSaveAfterReplaceKeepsTheOldFileAndTheSiteUnsaved) {
  OpenSaved();
  Window->SelectNode(Site());
  ExportTo(ExportFile());
  const QString siteFile = Site()->FileName;
  const QByteArray before = ReadBytes(siteFile);
  // A folder where the save's temporary file must go: the write cannot even begin.
  ASSERT_TRUE(QDir().mkpath(siteFile + ".tmp/belegt"));

  ExpectImportOf(ExportFile());
  Dialogs.ExpectAsk(TAnswer::Yes, ReplaceQuestion);
  // The check runs with the message, when the old site's elements have already been replaced. The
  // tree must be rebuilt by then, because a row painted while the message is open would read its
  // element.
  Dialogs.ExpectMessage(QStringLiteral("Der Standort wurde übernommen, konnte aber nicht gespeichert werden: "),
                        [&] { EXPECT_EQ(RowsOfFreedElements(*Window, *Control<QTreeWidget>("Tree")), 0); });
  Window->ImportSite();
  ASSERT_EQ(Window->Workspace().Sites().size(), 1u);
  // The imported content stays in memory as an unsaved change and keeps the old file as its
  // target, so the user can simply save again once the obstacle is gone.
  EXPECT_TRUE(Site()->Modified);
  EXPECT_EQ(Site()->FileName, siteFile);
  EXPECT_EQ(ReadBytes(siteFile), before);
  EXPECT_TRUE(Window->windowTitle().endsWith(" *"));
  EXPECT_EQ(Window->Current(), Site());

  ASSERT_TRUE(QDir(siteFile + ".tmp").removeRecursively());
  SaveAllClean();  // the next save writes it
}

// ---- Import into another folder ----------------------------------------------------------------

// The import saves the types the file brings; a damaged library goes aside first, and the user
// is told where it is.
TEST_F(SiteTransferTest, ImportThatKeepsADamagedLibraryAsideSaysSo) {
  Open();
  auto type = std::make_unique<TDeviceType>();
  type->Name = QStringLiteral("Mitgebracht");
  static_cast<TPatchPanel*>(Node("PP-A1-01"))->ApplyType(TypeLibrary().Add(std::move(type)));
  SaveAllClean();
  Window->SelectNode(Site());
  ExportTo(ExportFile());
  const QString other = QDir(Home()).filePath("Anderer Ordner");
  // Not a readable library, so loading this folder reports it and the library is left without the
  // type the import brings. That makes the import write a new library over the damaged file.
  WriteText(QDir(other).filePath("Gerätetypen.kbtypes"), "kaputt");
  Dialogs.ExpectMessage(QStringLiteral("Folgende Dateien konnten nicht geladen werden:\r\nGerätetypen.kbtypes: "));
  Window->LoadDataFolder(other);

  ExpectImportOf(ExportFile());
  Dialogs.ExpectMessage(
      QStringLiteral("Gerätetypen.kbtypes: Die beschädigte Datei wurde als "
                     "\"Gerätetypen.kbtypes.defekt\" aufbewahrt."));
  Window->ImportSite();
  // The new library takes the normal name, and the damaged file stays beside it with ".defekt"
  // added and its bytes unchanged.
  EXPECT_EQ(FolderEntries(other),
            QStringList({".rackora.lock", "Gerätetypen.kbtypes", "Gerätetypen.kbtypes.defekt", "Hauptsitz.kbsite"}));
  EXPECT_EQ(ReadBytes(QDir(other).filePath("Gerätetypen.kbtypes.defekt")), "kaputt");
  EXPECT_FALSE(TypeLibrary().Modified);
}

TEST_F(SiteTransferTest, ImportIntoAnotherFolderSavesUnderTheSiteName) {
  OpenSaved();
  Window->SelectNode(Site());
  ExportTo(ExportFile());
  const QString other = QDir(Home()).filePath("Anderer Ordner");
  {
    // Written directly into the second folder before the window loads it. Its name differs from
    // the imported site's, so no replace question is expected.
    TSite site;
    site.Name = QStringLiteral("Außenstelle");
    TWorkspace::WriteSiteFile(site, QDir(other).filePath("Außenstelle.kbsite"));
  }
  Window->LoadDataFolder(other);
  ASSERT_EQ(Window->Workspace().Sites().size(), 1u);

  ExpectImportOf(ExportFile());
  Window->ImportSite();
  ASSERT_EQ(Window->Workspace().Sites().size(), 2u);
  TSite* imported = Window->Workspace().Sites().back();
  EXPECT_EQ(imported->FileName, QDir(other).filePath("Hauptsitz.kbsite"));
  EXPECT_FALSE(imported->Modified);
  EXPECT_EQ(Window->Current(), imported);
  EXPECT_EQ(CurrentTreeText(), QStringLiteral("Hauptsitz [HS]"));
  EXPECT_FALSE(Window->windowTitle().endsWith(" *"));
  EXPECT_EQ(FolderEntries(other), QStringList({".rackora.lock", "Außenstelle.kbsite", "Hauptsitz.kbsite"}));
  EXPECT_TRUE(QFileInfo::exists(ExportFile())) << "the imported file stays where it was";
}
