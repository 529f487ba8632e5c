// Start-up: first run, the previous version's settings and data, damaged site files, the settings
// file's survival of unknown content and the theme read from it.
#include "AppTheme.h"
#include "TestFiles.h"
#include "UiFixture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTreeWidget>

namespace {
// The window title with everything saved. Unsaved changes add " *", and the tests compare the
// whole title, so the dash must match too.
const QString Caption = QStringLiteral("Rackora – Netzwerk-Dokumentation");

// Puts a site file in place without a window, so tests call it before Open. It returns void
// because ASSERT_TRUE needs that; a failed assertion leaves only this function and not the calling
// test.
void WriteSite(const QString& folder, const QString& name) {
  auto site = std::make_unique<TSite>();
  site->Name = name;
  // AddChild gives back the new child, which is named at once: "Alpha" gets a building "Alpha
  // Haus" and the file "Alpha.kbsite".
  site->AddChild(CreateNode(ntBuilding))->Name = name + " Haus";
  ASSERT_TRUE(QDir().mkpath(folder));
  TWorkspace::WriteSiteFile(*site, QDir(folder).filePath(name + ".kbsite"));
}
}  // namespace

TEST_F(UiTest, FirstStartCreatesFolderShowsUnsavedSampleAndStoresFolder) {
  // Makes sure the settings file found further down was written by this start and not left from
  // before.
  ASSERT_FALSE(QFileInfo::exists(SettingsFile()));
  Open();
  EXPECT_TRUE(QFileInfo(DefaultFolder()).isDir());
  EXPECT_EQ(Window->Workspace().Folder(), DefaultFolder());
  ASSERT_EQ(Window->Workspace().Sites().size(), 1u);
  EXPECT_EQ(Site()->Name, "Hauptsitz");
  EXPECT_EQ(Window->Current(), Site());
  EXPECT_EQ(CurrentTreeText(), "Hauptsitz [HS] *");
  EXPECT_EQ(Control<QLabel>("EditorTitle")->text(), "Standort: Hauptsitz");
  EXPECT_EQ(Window->windowTitle(), Caption + " *");
  EXPECT_TRUE(TypeLibrary().Items().empty());
  // The sample is not saved: no site file, only what loading the folder may write.
  EXPECT_TRUE(QDir(DefaultFolder()).entryList({"*.kbsite"}, QDir::Files).isEmpty());
  ASSERT_TRUE(QFileInfo::exists(SettingsFile()));
  // The whole content is compared, so the first start may store the folder and nothing else, not
  // even the theme in use.
  const QMap<QString, QString> written{{"Allgemein/Datenordner", DefaultFolder()}};
  EXPECT_EQ(IniByPython(), written);
}

TEST_F(UiTest, PreviousVersionSettingsAreCopiedUsedAndLeftUnchanged) {
  const QString folder = Home() + "/Alt/Standorte";
  // Besides the folder and the theme it holds a section about a manufacturer, to show that the
  // file is carried over whole and not just the settings used here.
  const QByteArray legacy = "[Allgemein]\nDatenordner=" + folder.toUtf8() +
                            "\n\n[Darstellung]\nSkin=Dunkel-Orange\n\n[Hersteller]\nName=Alte Firma\n";
  WriteText(LegacySettingsFile(), legacy);
  Open();
  EXPECT_EQ(Window->Workspace().Folder(), folder);
  // Nothing in the test creates this folder, so the start has to do it.
  EXPECT_TRUE(QFileInfo(folder).isDir());
  EXPECT_EQ(CurrentTheme(), 3);
  EXPECT_TRUE(ThemeItem(3)->isChecked());
  // Compared byte for byte: the settings are copied, and the old file must remain usable as it
  // was.
  EXPECT_EQ(ReadBytes(LegacySettingsFile()), legacy);
  ASSERT_TRUE(QFileInfo::exists(SettingsFile()));
  const QMap<QString, QString> copied{
      {"Allgemein/Datenordner", folder}, {"Darstellung/Skin", "Dunkel-Orange"}, {"Hersteller/Name", "Alte Firma"}};
  EXPECT_EQ(IniByPython(), copied);
  // An empty folder that is not the default one gets the sample, never the version-1 data.
  EXPECT_EQ(Site()->Name, "Hauptsitz");
}

TEST_F(UiTest, OnlyThePreviousVersionsDataFolderBecomesTheDefault) {
  // No settings file is written here. The old folder is found by its place alone, and the site in
  // it is loaded without a star because it matches its file.
  const QString legacyFolder = DocumentsFolder() + "/Kabelbuch/Standorte";
  WriteSite(legacyFolder, "Altstandort");
  Open();
  EXPECT_EQ(Window->Workspace().Folder(), legacyFolder);
  EXPECT_EQ(CurrentTreeText(), "Altstandort");
  EXPECT_EQ(Window->windowTitle(), Caption);
}

// ---- Version-1 takeover ------------------------------------------------------------------------

struct TakeoverCase {
  const char* Name;
  QByteArray V1Text;
  // True writes a settings file before the start; otherwise there is none and the default folder
  // applies.
  bool OtherFolder;  // Datenordner points elsewhere than the default folder
  bool SaveFails;
  QString Message;    // expected start of the one message; empty: none
  QStringList Sites;  // sites in the tree afterwards
  bool Saved;         // the site has its file in the data folder
};

class TakeoverTest : public UiTest, public ::testing::WithParamInterface<TakeoverCase> {};

// Runs one start with an old data file in the documents folder. The takeover may happen only if
// the default folder is in use and holds no site yet, and a failure at any stage must be reported
// in a single message.
TEST_P(TakeoverTest, VersionOneDataInTheDefaultFolderOnly) {
  const TakeoverCase& c = GetParam();
  WriteText(DocumentsFolder() + "/Kabelbuch/Kabelbuch.json", c.V1Text);
  if (c.SaveFails) {  // a folder in the way of the temporary file
    // Creates the default folder as well, but a folder holding only this directory still counts as
    // empty, so the takeover is tried and fails at the save.
    ASSERT_TRUE(QDir().mkpath(DefaultFolder() + "/Standort (übernommen).kbsite.tmp"));
  }
  if (c.OtherFolder) WriteText(SettingsFile(), "[Allgemein]\nDatenordner=" + (Home() + "/Andere").toUtf8() + "\n");
  // An empty text queues nothing, so a start that should be silent has no answer ready for a
  // message.
  if (!c.Message.isEmpty()) Dialogs.ExpectMessage(c.Message);
  Open();
  QStringList names;
  for (TSite* s : Window->Workspace().Sites()) names << s->Name;
  EXPECT_EQ(names, c.Sites);
  if (c.Saved) {
    const QString file = QDir(DefaultFolder()).filePath("Standort (übernommen).kbsite");
    EXPECT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(Site()->FileName, file);
    EXPECT_EQ(Dialogs.Shown().value(0),
              "Die bisherige Dokumentation wurde als Standort \"Standort (übernommen)\" "
              "übernommen.\r\nDatei: " +
                  file);
    EXPECT_EQ(Window->windowTitle(), Caption);
    EXPECT_EQ(TreeTextOf(Node("Altbau")), "Altbau");

    // The folder is no longer empty: the next start takes nothing over again.
    CloseWindow();
    // The second start has no message queued. One site in the tree and one file on disk show that
    // the takeover did not run twice.
    Open();
    EXPECT_EQ(Window->Workspace().Sites().size(), 1u);
    EXPECT_EQ(QDir(DefaultFolder()).entryList({"*.kbsite"}, QDir::Files).size(), 1);
  }
  if (c.SaveFails) {  // the site read stays, unsaved
    // Reading succeeded and only saving failed, so the data is shown, but without a file name and
    // with the star in the title.
    EXPECT_TRUE(Site()->FileName.isEmpty());
    EXPECT_EQ(Window->windowTitle(), Caption + " *");
  }
  // After a damaged old file the tree stays empty; the sample is not put in its place.
  if (c.Sites.isEmpty()) {
    EXPECT_EQ(Control<QLabel>("EditorTitle")->text(), "Kein Element ausgewählt");
  }
}

// The smallest content that is accepted. The project's own name does not become the site's name,
// which is "Standort (übernommen)"; the building "Altbau" shows that the children came along.
const QByteArray GoodV1 = R"({"project": {"name": "Kabelbuch", "children": [{"type": "building", "name": "Altbau"}]}})";

// "Damaged" is well-formed JSON without a "project" entry, so it is refused for its content and
// not by the parser. "OtherFolder" has good data but must end with the sample and no message.
INSTANTIATE_TEST_SUITE_P(
    Cases, TakeoverTest,
    ::testing::Values(TakeoverCase{"DefaultFolder",
                                   GoodV1,
                                   false,
                                   false,
                                   "Die bisherige Dokumentation wurde als Standort",
                                   {"Standort (übernommen)"},
                                   true},
                      TakeoverCase{"OtherFolder", GoodV1, true, false, {}, {"Hauptsitz"}, false},
                      TakeoverCase{"SaveFails",
                                   GoodV1,
                                   false,
                                   true,
                                   "Übernahme der alten Daten fehlgeschlagen: ",
                                   {"Standort (übernommen)"},
                                   false},
                      TakeoverCase{
                          "Damaged",
                          "{\"kein\": 1}",
                          false,
                          false,
                          "Übernahme der alten Daten fehlgeschlagen: Die Datei ist keine Kabelbuch-Datei (Version 1).",
                          {},
                          false}),
    CaseName());

// ---- Damaged site files ------------------------------------------------------------------------

TEST_F(UiTest, DamagedSiteFilesAreListedInOneMessage) {
  // Two good files stand among the damaged ones, to show that one failure does not stop the others
  // from loading.
  WriteSite(DefaultFolder(), "Alpha");
  WriteSite(DefaultFolder(), "Gamma");
  WriteText(DefaultFolder() + "/Beta.kbsite", "kein ZIP");
  // Content that is no archive and a file of zero length are two different ways to fail; both must
  // be named with a reason.
  WriteText(DefaultFolder() + "/Delta.kbsite", "");
  WriteText(DefaultFolder() + "/Gerätetypen.kbtypes", "kaputt");
  Dialogs.ExpectMessage("Folgende Dateien konnten nicht geladen werden:\r\nGerätetypen.kbtypes: ");
  Open();
  ASSERT_EQ(Dialogs.Calls().size(), 1u);
  const QStringList lines = Dialogs.Shown().front().split("\r\n");
  // One heading, then one line each for the library, Beta and Delta. The assertion also protects
  // the index accesses below.
  ASSERT_EQ(lines.size(), 4) << Dialogs.Shown().front().toStdString();
  // "Beta.kbsite: " is 13 characters long, so a longer line means that a reason follows the name.
  // For "Delta.kbsite: " the limit is 14.
  EXPECT_TRUE(lines[2].startsWith("Beta.kbsite: ") && lines[2].size() > 13);
  EXPECT_TRUE(lines[3].startsWith("Delta.kbsite: ") && lines[3].size() > 14);
  QStringList names;
  for (TSite* s : Window->Workspace().Sites()) names << s->Name;
  EXPECT_EQ(names, QStringList({"Alpha", "Gamma"}));
  EXPECT_EQ(CurrentTreeText(), "Alpha");
  EXPECT_EQ(Window->windowTitle(), Caption);
}

// ---- Settings file ----------------------------------------------------------------------------

TEST_F(UiTest, SettingsKeepUnknownContentAndUmlautFolders) {
  const QString folder = Home() + "/Dokumente/Straße Ü/Daten";
  // Contains what a careless rewrite would lose or alter: a comment, sections and keys of other
  // origin, commas inside values, and umlauts in both keys and values.
  const QByteArray original =
      "; von Hand geschrieben\n[Hersteller]\nName=Müller & Söhne, Köln\nWeb=www.example.de\n\n"
      "[Allgemein]\nDatenordner=" +
      folder.toUtf8() + "\nZusatz=1,2,3\n\n[Eigenes]\nSchlüssel=Wert\n";
  WriteText(SettingsFile(), original);
  Open();
  EXPECT_EQ(Window->Workspace().Folder(), folder);
  EXPECT_TRUE(QFileInfo(folder).isDir());

  // Adds a section the file did not have, so the rewrite has to insert as well as replace.
  Window->SetTheme(2);
  const QString chosen = Home() + "/Bücher Ärger/Standorte";
  // The new folder had no site, so the unsaved sample is open and is asked about first. No goes on
  // without saving it, and only then does the folder dialog come.
  Dialogs.ExpectAsk(TAnswer::No, "1 Standort(e) wurden geändert.");
  Dialogs.ExpectFolder(chosen);
  Window->ChooseDataFolder();
  EXPECT_EQ(Window->Workspace().Folder(), chosen);

  // Equality in both directions: only the folder has changed, only the theme was added, and no
  // other entry is lost.
  const QMap<QString, QString> kept{{"Hersteller/Name", "Müller & Söhne, Köln"},
                                    {"Hersteller/Web", "www.example.de"},
                                    {"Allgemein/Datenordner", chosen},
                                    {"Allgemein/Zusatz", "1,2,3"},
                                    {"Eigenes/Schlüssel", "Wert"},
                                    {"Darstellung/Skin", "Dunkel-Blau"}};
  EXPECT_EQ(IniByPython(), kept);
  // Comments are not among the parsed entries, so the raw bytes are searched for this one.
  EXPECT_TRUE(ReadBytes(SettingsFile()).contains("; von Hand geschrieben"));

  // Read back by the program itself at the next start.
  CloseWindow();
  Open();
  EXPECT_EQ(Window->Workspace().Folder(), chosen);
  EXPECT_EQ(CurrentTheme(), 2);
}

TEST_F(UiTest, EmptyOrRelativeDataFolderFallsBackToTheDefaultAndIsKept) {
  // Nothing, only blanks, a bare relative path and one starting with a dot: none of them names an
  // absolute folder.
  const QByteArray settings[] = {"[Allgemein]\nDatenordner=\n", "[Allgemein]\nDatenordner=   \n",
                                 "[Allgemein]\nDatenordner=Standorte\n",
                                 "[Allgemein]\nDatenordner=./Daten/Standorte\n"};
  for (const QByteArray& text : settings) {
    SCOPED_TRACE(text.toStdString());
    // The recorded dialogs add up over the passes, so each pass counts from here and expects
    // exactly one more.
    const size_t shownBefore = Dialogs.Calls().size();
    WriteSite(DefaultFolder(), "Zentrale");
    WriteText(SettingsFile(), text);
    Dialogs.ExpectMessage(
        "Der eingestellte Datenordner ist kein gültiger Pfad; es wird der Standard-Datenordner "
        "verwendet:\r\n" +
        QDir::toNativeSeparators(DefaultFolder()));
    Open();
    EXPECT_EQ(Dialogs.Calls().size(), shownBefore + 1);
    EXPECT_EQ(Window->Workspace().Folder(), DefaultFolder());
    EXPECT_EQ(CurrentTreeText(), "Zentrale");
    // The fallback holds for this run only. The user's entry is not overwritten with the default
    // folder.
    EXPECT_EQ(ReadBytes(SettingsFile()), text);
    CloseWindow();
  }
}

TEST_F(UiTest, DataFolderThatCannotBeCreatedIsReported) {
  // A plain file takes the place of the parent directory, so the folder below it cannot be
  // created.
  WriteText(Home() + "/Datei", "keine Ordner");
  const QString folder = Home() + "/Datei/Standorte";
  WriteText(SettingsFile(), "[Allgemein]\nDatenordner=" + folder.toUtf8() + "\n");
  Dialogs.ExpectMessage("Folgende Dateien konnten nicht geladen werden:\r\n");
  Open();
  EXPECT_TRUE(Dialogs.Shown().value(0).contains(folder));
  EXPECT_EQ(Site()->Name, "Hauptsitz");
  // The configured folder stays set although it is unusable; the sample is shown without a switch
  // to the default folder.
  EXPECT_EQ(Window->Workspace().Folder(), folder);
}

TEST_F(UiTest, AHugeDataFolderSettingIsQuotedShortened) {
  // Two million characters are far beyond what can be created as a folder name or shown in a
  // dialog.
  const QString folder = Home() + "/" + QString(2'000'000, u'x');
  WriteText(SettingsFile(), "[Allgemein]\nDatenordner=" + folder.toUtf8() + "\n");
  Dialogs.ExpectMessage("Folgende Dateien konnten nicht geladen werden:\r\nDer Ordner \"" + folder.left(40));
  Open();
  const QString shown = Dialogs.Shown().value(0);
  EXPECT_LT(shown.size(), 400) << "the message quotes the folder shortened";
  // Together with the expected start, this shows that the quote keeps both ends of the path and
  // drops the middle.
  EXPECT_TRUE(shown.endsWith(QString(40, u'x') + "\" kann nicht angelegt werden."));
  EXPECT_LT(Control<QLabel>("Status")->text().size(), 400);
  // Only the displayed text is shortened; the folder setting itself keeps its full length.
  EXPECT_EQ(Window->Workspace().Folder(), folder);
}

TEST_F(UiTest, CancelledFolderPickerChangesNothing) {
  Open();
  TSite* sample = Site();
  // No agrees to go on without saving, but the empty folder then cancels the picker. The sample
  // must survive that, so it may not be discarded before a folder has been chosen.
  Dialogs.ExpectAsk(TAnswer::No);
  Dialogs.ExpectFolder({});
  Window->ChooseDataFolder();
  // Compares the object itself, not its name: a reload that produced an equal sample would not
  // pass.
  EXPECT_EQ(Site(), sample);
  EXPECT_EQ(Window->Workspace().Folder(), DefaultFolder());

  // No folder dialog is queued this time, because Cancel must end the command before the picker
  // opens.
  Dialogs.ExpectAsk(TAnswer::Cancel);
  Window->ChooseDataFolder();
  EXPECT_EQ(Site(), sample);
}

struct SkinCase {
  const char* Name;
  QByteArray IniText;  // the settings file; empty: none
  // 0 is "Hell", 1 "Dunkel", 2 "Dunkel-Blau" and 3 "Dunkel-Orange", the same order as the menu
  // items.
  int Theme;
  QRgb TitleBar;
};

class SkinTest : public UiTest, public ::testing::WithParamInterface<SkinCase> {};

TEST_P(SkinTest, ThemeFromSettingsIsAppliedAndChecked) {
  const SkinCase& c = GetParam();
  if (!c.IniText.isEmpty()) WriteText(SettingsFile(), c.IniText);
  Open();
  EXPECT_EQ(CurrentTheme(), c.Theme);
  // Goes through all four items, so the right one must be checked and the other three must not.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(ThemeItem(i)->isChecked(), i == c.Theme) << "item " << i;
  const QImage bar = Control<QFrame>("TitleBar")->grab().toImage();
  // Samples the drawn title bar 8 pixels from its right edge at half height, which proves that the
  // theme is really painted. The mask drops the alpha byte: 0xFF1F6F33 is compared as 0x1F6F33.
  EXPECT_EQ(bar.pixel(bar.width() - 8, bar.height() / 2) & 0xFFFFFF, c.TitleBar & 0xFFFFFF);
}

// A missing file or key gives theme 1, but an unknown name such as "Neon" gives theme 0. Upper and
// lower case and blanks around the name make no difference.
INSTANTIATE_TEST_SUITE_P(Cases, SkinTest,
                         ::testing::Values(SkinCase{"Missing", {}, 1, 0xFF1F6F33},
                                           SkinCase{"MissingKey", "[Darstellung]\nAnderes=1\n", 1, 0xFF1F6F33},
                                           SkinCase{"LowerCaseWithBlanks", "[Darstellung]\nSkin= dunkel-blau \n", 2,
                                                    0xFF1F4E79},
                                           SkinCase{"Orange", "[Darstellung]\nSkin=DUNKEL-ORANGE\n", 3, 0xFFA8530A},
                                           SkinCase{"Light", "[Darstellung]\nSkin=Hell\n", 0, 0xFF1F3B5C},
                                           SkinCase{"Junk", "[Darstellung]\nSkin=Neon\n", 0, 0xFF1F3B5C}),
                         CaseName());

TEST_F(UiTest, ThemeMenuItemsSwitchCheckAndStoreTheTheme) {
  Open();
  // The last entry picks the theme that is already active. Triggering a checkable action normally
  // toggles it, so this pass makes sure the item stays checked.
  const std::pair<int, const char*> picks[] = {
      {0, "Hell"}, {2, "Dunkel-Blau"}, {3, "Dunkel-Orange"}, {1, "Dunkel"}, {1, "Dunkel"}};
  for (const auto& [index, name] : picks) {
    ThemeItem(index)->trigger();
    EXPECT_EQ(CurrentTheme(), index);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(ThemeItem(i)->isChecked(), i == index);
    // Read from the file within the loop, so each choice must be stored at once and not only when
    // the window closes.
    EXPECT_EQ(IniByPython().value("Darstellung/Skin"), name);
  }
}
