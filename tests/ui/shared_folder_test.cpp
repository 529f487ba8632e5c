// Two programs on one data folder: a site file changed by the other is not written over without a
// question, and the second program is told that the folder is already open.
#include "UiFixture.h"

#include "FolderLock.h"
#include "TestFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace {
// What another program does: writes the file anew (other bytes, a later time).
void ChangeFromOutside(const QString& file) {
  QByteArray bytes = ReadBytes(file);
  bytes.append('\0');
  WriteBytes(file, bytes);
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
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
  Window->EditorChanged(Node("Technikraum"));

  Dialogs.ExpectConfirm(overwrite, "Die Datei \"Hauptsitz.kbsite\" wurde seit dem Laden von außerhalb geändert. "
                                   "Trotzdem überschreiben?");
  EXPECT_EQ(Window->SaveChanges(), overwrite);
  EXPECT_EQ(Site()->Modified, !overwrite);
  EXPECT_EQ(ReadBytes(file) == theirs, !overwrite);
  EXPECT_EQ(Window->windowTitle().endsWith(" *"), !overwrite);
  if (overwrite) SaveAllClean();  // written and recorded: no second question
}

INSTANTIATE_TEST_SUITE_P(Answers, ChangedOutsideTest,
                         ::testing::Values(OutsideCase{"Yes", true}, OutsideCase{"No", false}),
                         CaseName());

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
  Dialogs.ExpectMessage("ist bereits geöffnet durch ein unbekanntes Programm (.rackora.lock ist keine gewöhnliche "
                        "Sperrdatei).");
  Open();
  EXPECT_TRUE(Window->isVisible());
  EXPECT_EQ(Site()->Name, "Hauptsitz");
}
