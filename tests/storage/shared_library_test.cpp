// Two programs on one data folder and its device-type library: what the other saved meanwhile is
// taken in before this workspace saves, unless both changed the same type.
#include "TestFiles.h"
#include "WorkspaceFixture.h"
#include "uTypesFile.h"

#include <QDateTime>
#include <QFile>

#include <functional>

namespace {

using TChange = std::function<void(TTypeLibrary&)>;

TDeviceType* Named(const TTypeLibrary& library, const QString& name) {
  for (const auto& t : library.Items())
    if (t->Name == name) return t.get();
  ADD_FAILURE() << "no type " << name.toStdString();
  return nullptr;
}

void AddType(TTypeLibrary& library, const QString& name, int ports = 24) {
  auto t = std::make_unique<TDeviceType>();
  t->Name = name;
  t->PortCount = ports;
  library.Add(std::move(t));
}

// "Name:ports" of every type, sorted.
QStringList Contents(const TTypeLibrary& library) {
  QStringList items;
  for (const auto& t : library.Items()) items << t->Name + ":" + QString::number(t->PortCount);
  items.sort();
  return items;
}

struct SharedLibraryTest : WorkspaceFixture {
  QString File() const { return ws.TypesFile(); }

  // What the other program does: reads the file, changes its types and saves them, later than us.
  void OtherProgramSaves(const TChange& change) {
    TTypeLibrary theirs;
    LoadFromFile(theirs, File());
    change(theirs);
    SaveToFile(theirs, File());
    QFile f(File());
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
  }

  QStringList FileContents() const {
    TTypeLibrary saved;
    LoadFromFile(saved, File());
    return Contents(saved);
  }
};

struct TSharedCase {
  const char* Name;
  TChange Theirs, Ours;
  QStringList Taken, Conflicts;
  QStringList Saved;  // the file after this workspace saved
};

}  // namespace

TEST_F(SharedLibraryTest, WhatTheOtherProgramSavedIsTakenInUnlessBothChangedIt) {
  const TSharedCase cases[] = {
      {"both add a type",
       [](TTypeLibrary& l) { AddType(l, "Fremd"); },
       [](TTypeLibrary& l) { AddType(l, "Eigen"); },
       {"Fremd"},
       {},
       {"A:24", "B:24", "Eigen:24", "Fremd:24"}},
      {"they change a type we left",
       [](TTypeLibrary& l) { Named(l, "A")->PortCount = 48; },
       [](TTypeLibrary& l) { AddType(l, "Eigen"); },
       {"A"},
       {},
       {"A:48", "B:24", "Eigen:24"}},
      {"both change one type",
       [](TTypeLibrary& l) { Named(l, "A")->PortCount = 48; },
       [](TTypeLibrary& l) { Named(l, "A")->PortCount = 12; },
       {},
       {"A"},
       {"A:12", "B:24"}},
      {"both make the same change",
       [](TTypeLibrary& l) { Named(l, "A")->PortCount = 48; },
       [](TTypeLibrary& l) { Named(l, "A")->PortCount = 48; },
       {},
       {},
       {"A:48", "B:24"}},
      {"they remove a type we hold",
       [](TTypeLibrary& l) { l.Remove(Named(l, "B")); },
       [](TTypeLibrary&) {},
       {},
       {"B"},
       {"A:24", "B:24"}},
      {"we remove a type they left",
       [](TTypeLibrary& l) { AddType(l, "Fremd"); },
       [](TTypeLibrary& l) { l.Remove(Named(l, "B")); },
       {"Fremd"},
       {},
       {"A:24", "Fremd:24"}},
      {"they change a type we removed",
       [](TTypeLibrary& l) { Named(l, "B")->PortCount = 48; },
       [](TTypeLibrary& l) { l.Remove(Named(l, "B")); },
       {},
       {"B"},
       {"A:24"}},
      {"nothing saved by them", {}, [](TTypeLibrary& l) { AddType(l, "Eigen"); }, {}, {}, {"A:24", "B:24", "Eigen:24"}},
  };
  for (const TSharedCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TTypeLibrary start;
    AddType(start, "A");
    AddType(start, "B");
    SaveToFile(start, Path("Gerätetypen.kbtypes"));
    ws.LoadFolder(dir.path(), &errors);
    if (c.Theirs) OtherProgramSaves(c.Theirs);
    c.Ours(TypeLibrary());

    const TWorkspace::TOtherTypes other = ws.TakeOtherTypes();
    EXPECT_EQ(other.Taken, c.Taken);
    EXPECT_EQ(other.Conflicts, c.Conflicts);
    ws.SaveTypes();  // a conflict answered with "write over"
    EXPECT_EQ(FileContents(), c.Saved);
    EXPECT_EQ(Contents(TypeLibrary()), c.Saved);
    // Saved and recorded: nothing to take in any more.
    EXPECT_TRUE(ws.TakeOtherTypes().Taken.isEmpty());
    EXPECT_TRUE(ws.TakeOtherTypes().Conflicts.isEmpty());
  }
}

// The other program saved the first library of a new folder, or replaced a damaged one.
TEST_F(SharedLibraryTest, ALibraryFileThatAppearedAfterTheLoadIsTakenIn) {
  for (const QByteArray& before : {QByteArray(), QByteArray("kaputt")}) {
    SCOPED_TRACE(before.isEmpty() ? "missing" : "damaged");
    QFile::remove(File());
    if (!before.isEmpty()) WriteBytes(Path("Gerätetypen.kbtypes"), before);
    ws.LoadFolder(dir.path(), &errors);
    TTypeLibrary theirs;
    AddType(theirs, "Fremd");
    SaveToFile(theirs, File());
    AddType(TypeLibrary(), "Eigen");

    EXPECT_EQ(ws.TakeOtherTypes().Taken, QStringList({"Fremd"}));
    EXPECT_TRUE(ws.SaveTypes().isEmpty());  // nothing damaged is kept aside any more
    EXPECT_EQ(FileContents(), QStringList({"Eigen:24", "Fremd:24"}));
  }
  EXPECT_EQ(FolderEntries(dir.path()), QStringList({"Gerätetypen.kbtypes"}));
}
