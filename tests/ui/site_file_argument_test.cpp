// A site file handed to the program at start goes through the import with its questions and
// messages, without the file dialog; the file itself is only read.
#include "TestFiles.h"
#include "TestModel.h"
#include "UiFixture.h"

#include <QDir>
#include <QFileInfo>

// Imports one prepared file per case through ImportSiteFile and checks the result from both sides,
// the workspace and the folder the file came from. Make builds the file from the loaded site, then
// the test records the folder's state, and Expect queues the dialogs before the import runs.
// Afterwards the site names, the count of unsaved sites and the source folder are compared with
// what the case and the record say. The cases cover a new site, a name already taken, and three
// paths that cannot be imported.
struct ArgumentImportCase {
  const char* Name;
  std::function<QString(const TSite& loaded, const QString& folder)> Make;  // the file given
  std::function<void(TScriptedDialogs&)> Expect;                            // the dialogs the import shows
  QStringList Sites;                                                        // site names afterwards
};

class ArgumentImportTest : public UiTest, public ::testing::WithParamInterface<ArgumentImportCase> {};

TEST_P(ArgumentImportTest, TakenInThroughTheImport) {
  const ArgumentImportCase& c = GetParam();
  Open();
  SaveAllClean();
  const QString source = QDir(Home()).filePath("Mitgebracht");
  ASSERT_TRUE(QDir().mkpath(source));
  const QString file = c.Make(*Site(), source);
  // A folder or a missing path has no bytes to compare; the same isFile test skips the comparison
  // after the import.
  const QByteArray bytes = QFileInfo(file).isFile() ? ReadBytes(file) : QByteArray();
  // Listed after Make, so the prepared file belongs to the expected entries.
  const QStringList entries = FolderEntries(source);

  c.Expect(Dialogs);
  Window->ImportSiteFile(file);

  QStringList names;
  for (TSite* s : Window->Workspace().Sites()) names << s->Name;
  EXPECT_EQ(names, c.Sites);
  // Zero also when a site was added: the import has to leave the new site saved, not merely
  // loaded.
  EXPECT_EQ(Window->Workspace().ModifiedCount(), 0);
  for (const TDialogCall& call : Dialogs.Calls())
    if (call.Kind == TDialogKind::ShowMessage) {
      EXPECT_TRUE(call.Text.startsWith("Import fehlgeschlagen: "));
    }
  // Only read: neither changed nor joined by files of ours.
  if (QFileInfo(file).isFile()) {
    EXPECT_EQ(ReadBytes(file), bytes);
  }
  EXPECT_EQ(FolderEntries(source), entries);
}

namespace {
// Ignores the loaded site and writes one with a different name, so the import has nothing to ask.
QString ForeignSite(const TSite&, const QString& folder) {
  TTestTree tree;
  tree.Site->Name = QStringLiteral("Außenstelle");
  const QString fn = QDir(folder).filePath("außen.kbsite");
  TWorkspace::WriteSiteFile(*tree.Site, fn);
  return fn;
}
}  // namespace

INSTANTIATE_TEST_SUITE_P(
    Files, ArgumentImportTest,
    ::testing::Values(
        ArgumentImportCase{"NewSite", ForeignSite, [](TScriptedDialogs&) {}, {"Hauptsitz", "Außenstelle"}},
        ArgumentImportCase{"SiteAlreadyThereAsksFirst",
                           [](const TSite& loaded, const QString& folder) {
                             const QString fn = QDir(folder).filePath("Hauptsitz.kbsite");
                             // Writing the loaded site itself guarantees the clash that brings up
                             // the question.
                             TWorkspace::WriteSiteFile(loaded, fn);
                             return fn;
                           },
                           [](TScriptedDialogs& d) {
                             // With No both sites remain: the loaded one keeps its name and the
                             // file's site joins as "Hauptsitz (Import)".
                             d.ExpectAsk(TAnswer::No,
                                         QStringLiteral("Der Standort \"Hauptsitz\" ist bereits vorhanden."));
                           },
                           {"Hauptsitz", "Hauptsitz (Import)"}},
        ArgumentImportCase{"Damaged",
                           [](const TSite&, const QString& folder) {
                             const QString fn = QDir(folder).filePath("kaputt.kbsite");
                             // Plain text under the right extension, so the content and not the
                             // file name has to be what gets it rejected.
                             WriteBytes(fn, "Das ist kein ZIP-Archiv.");
                             return fn;
                           },
                           [](TScriptedDialogs& d) {
                             d.ExpectMessage(QStringLiteral(
                                 "Import fehlgeschlagen: \"kaputt.kbsite\" ist keine gültige Standort-Datei."));
                           },
                           {"Hauptsitz"}},
        ArgumentImportCase{"Folder",
                           [](const TSite&, const QString& folder) { return folder; },
                           [](TScriptedDialogs& d) { d.ExpectMessage(QStringLiteral("Import fehlgeschlagen: ")); },
                           {"Hauptsitz"}},
        ArgumentImportCase{"Missing",
                           [](const TSite&, const QString& folder) { return QDir(folder).filePath("fehlt.kbsite"); },
                           [](TScriptedDialogs& d) {
                             // Named without its folder, like the other messages of the import.
                             d.ExpectMessage(QStringLiteral(
                                 "Import fehlgeschlagen: Die Datei \"fehlt.kbsite\" wurde nicht gefunden."));
                           },
                           {"Hauptsitz"}}),
    CaseName());
