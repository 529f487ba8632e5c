// Two programs on one data folder: a site file changed by the other is not written over without a
// question, the types it saved meanwhile are not lost, and the second program is told that the
// folder is already open.
#include "TypesFixture.h"

#include "FolderLock.h"
#include "TestFiles.h"
#include "uTypesFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace {
// Another program's write is later than the last of this program.
void MakeLater(const QString& file) {
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
}

// What another program does: writes the file anew (other bytes, a later time).
void ChangeFromOutside(const QString& file) {
  QByteArray bytes = ReadBytes(file);
  bytes.append('\0');
  WriteBytes(file, bytes);
  MakeLater(file);
}
}  // namespace

struct OutsideCase {
  const char* Name;
  bool Overwrite;
};

class ChangedOutsideTest : public UiTest, public ::testing::WithParamInterface<OutsideCase> {};

TEST_P(ChangedOutsideTest, SaveAsksBeforeWritingOver) {
  const bool overwrite = GetParam().Overwrite;
  Open();
  SaveAllClean();
  const QString file = Site()->FileName;
  ChangeFromOutside(file);
  const QByteArray theirs = ReadBytes(file);
  Node("Technik")->Name = "Technikraum";
  MarkModified(Node("Technikraum"));
  Window->EditorChanged(Node("Technikraum"));

  Dialogs.ExpectConfirm(overwrite,
                        "Die Datei \"Hauptsitz.kbsite\" wurde seit dem Laden von außerhalb geändert. "
                        "Trotzdem überschreiben?");
  EXPECT_EQ(Window->SaveChanges(), overwrite);
  EXPECT_EQ(Site()->Modified, !overwrite);
  EXPECT_EQ(ReadBytes(file) == theirs, !overwrite);
  EXPECT_EQ(Window->windowTitle().endsWith(" *"), !overwrite);
  if (overwrite) SaveAllClean();  // written and recorded: no second question
}

INSTANTIATE_TEST_SUITE_P(Answers, ChangedOutsideTest,
                         ::testing::Values(OutsideCase{"Yes", true}, OutsideCase{"No", false}), CaseName());

TEST_F(ChangedOutsideTest, CloseWithUnsavedSiteKeptStaysOpen) {
  Open();
  SaveAllClean();
  ChangeFromOutside(Site()->FileName);
  Site()->Modified = true;
  Dialogs.ExpectAsk(TAnswer::Yes, "1 Standort(e) wurden geändert.");
  Dialogs.ExpectConfirm(false, "von außerhalb geändert");
  EXPECT_FALSE(Window->close());
  EXPECT_TRUE(Site()->Modified);
}

TEST_F(UiTest, SecondProgramOnTheFolderIsWarnedOnce) {
  Open();
  SaveAllClean();
  const QString folder = Window->Workspace().Folder();
  CloseWindow();
  TFolderLock other;  // another program has the folder open
  ASSERT_TRUE(other.Acquire(folder));
  Dialogs.ExpectMessage("ist bereits geöffnet durch");
  Open();
  EXPECT_TRUE(Dialogs.Shown().last().contains("gegenseitig überschreiben"));
  Site()->Modified = true;
  SaveAllClean();  // saving does not warn again
  other.Release();
}

TEST_F(UiTest, FolderIsLockedWhileOpenAndFreedOnClose) {
  Open();
  const QString folder = Window->Workspace().Folder();
  TFolderLock second;
  EXPECT_FALSE(second.Acquire(folder));
  EXPECT_FALSE(second.Holder().isEmpty());
  CloseWindow();
  EXPECT_TRUE(second.Acquire(folder));
}

TEST_F(UiTest, ALockPathThatIsNoFileStartsWithTheWarning) {
  // A FIFO would block the start before any window appears.
  ASSERT_TRUE(QDir().mkpath(DefaultFolder()));
  const QString lockPath = QDir(DefaultFolder()).filePath(TFolderLock::FileName);
  ASSERT_EQ(::mkfifo(QFile::encodeName(lockPath).constData(), 0600), 0);
  Dialogs.ExpectMessage(
      "ist bereits geöffnet durch ein unbekanntes Programm (.rackora.lock ist keine gewöhnliche "
      "Sperrdatei).");
  Open();
  EXPECT_TRUE(Window->isVisible());
  EXPECT_EQ(Site()->Name, "Hauptsitz");
}

// ---- The device-type library ------------------------------------------------------------------

namespace {
// "Name:ports" of every type of the library file, sorted.
QStringList LibraryFileContents(const QString& file) {
  TTypeLibrary saved;
  LoadFromFile(saved, file);
  QStringList items;
  for (const auto& t : saved.Items()) items << t->Name + ":" + QString::number(t->PortCount);
  items.sort();
  return items;
}
}  // namespace

class SharedLibraryTest : public TypesEditorTest {
 protected:
  // The library with one type "Basis", saved by this program.
  void OpenWithSavedLibrary() {
    Open();
    AddLibraryType(QStringLiteral("Basis"));
    Window->Workspace().SaveTypes();
  }
  QString LibraryFile() const { return Window->Workspace().TypesFile(); }
  // The other program reads the library, changes it and saves it.
  void OtherProgramSaves(const std::function<void(TTypeLibrary&)>& change) {
    TTypeLibrary theirs;
    LoadFromFile(theirs, LibraryFile());
    change(theirs);
    SaveToFile(theirs, LibraryFile());
    MakeLater(LibraryFile());
  }
};

TEST_F(SharedLibraryTest, TypesTheOtherProgramAddedAreKeptAndNamed) {
  OpenWithSavedLibrary();
  OtherProgramSaves([](TTypeLibrary& l) { l.Add(std::make_unique<TDeviceType>())->Name = QStringLiteral("Fremd"); });
  RunEditor([&](QDialog& w) {
    Click(w, QStringLiteral("Neu"));
    QTest::keyClicks(In<QLineEdit>(w, "TypeName"), QStringLiteral("Eigen"));
    Dialogs.ExpectMessage(QStringLiteral(
        "Ein anderes Programm hat Gerätetypen angelegt oder geändert; sie wurden übernommen: \"Fremd\""));
    Click(w, QStringLiteral("Schließen"));
  });
  EXPECT_EQ(LibraryFileContents(LibraryFile()), QStringList({"Basis:24", "Eigen:24", "Fremd:24"}));
  EXPECT_FALSE(TypeLibrary().Modified);
}

class SharedLibraryConflictTest : public SharedLibraryTest, public ::testing::WithParamInterface<OutsideCase> {};

TEST_P(SharedLibraryConflictTest, ATypeBothChangedIsWrittenOverOnlyWhenConfirmed) {
  const bool overwrite = GetParam().Overwrite;
  OpenWithSavedLibrary();
  OtherProgramSaves([](TTypeLibrary& l) { l.Items().front()->PortCount = 48; });
  TypeLibrary().Items().front()->PortCount = 12;
  TypeLibrary().Modified = true;
  RunEditor([&](QDialog& w) {
    Dialogs.ExpectConfirm(overwrite,
                          QStringLiteral("Die Datei \"Gerätetypen.kbtypes\" wurde seit dem Laden von außerhalb "
                                         "geändert (Gerätetypen \"Basis\"). Trotzdem überschreiben?"));
    Click(w, QStringLiteral("Schließen"));
  });
  EXPECT_EQ(LibraryFileContents(LibraryFile()), QStringList({overwrite ? "Basis:12" : "Basis:48"}));
  EXPECT_EQ(TypeLibrary().Modified, !overwrite);
}

INSTANTIATE_TEST_SUITE_P(Answers, SharedLibraryConflictTest,
                         ::testing::Values(OutsideCase{"Yes", true}, OutsideCase{"No", false}), CaseName());
