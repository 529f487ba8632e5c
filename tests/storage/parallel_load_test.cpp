// A folder load reads its site files on several threads: the outcome must be that of reading them
// one after the other in the order of their names, and the caller hears of the progress.
#include "TestFiles.h"
#include "TestModel.h"
#include "WorkspaceFixture.h"
#include "uTypesFile.h"
#include "uWorkspace.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <thread>

namespace {

const QString SharedSiteId = QStringLiteral("{5A5A5A5A-0000-4000-8000-000000000001}");
const QString ConflictTypeId = QStringLiteral("{5A5A5A5A-0000-4000-8000-000000000002}");
const QString LibraryTypeId = QStringLiteral("{5A5A5A5A-0000-4000-8000-000000000003}");
const QString PlanTypeId = QStringLiteral("{5A5A5A5A-0000-4000-8000-000000000004}");
const QString LastTypeId = QStringLiteral("{5A5A5A5A-0000-4000-8000-000000000005}");
const QString PlanFloorId = QStringLiteral("{5A5A5A5A-0000-4000-8000-000000000006}");

struct TParallelSite {
  QString File;
  QString Name;
  QString Id;      // empty: a fresh one
  QString TypeId;  // a type the site uses and so brings; empty: none
  QString TypeName;
  int Racks = 1;  // with 20 devices of 48 filled ports each: many make a file slow to read
  bool Plan = false;
};

struct ParallelLoadTest : WorkspaceFixture {
  // Writes the site with its type through a library of the moment, which is left empty.
  void Write(const TParallelSite& s, const QString& path) {
    TypeLibrary().Clear();
    if (!s.TypeId.isEmpty()) {
      auto t = std::make_unique<TDeviceType>();
      t->Id = s.TypeId;
      t->Name = s.TypeName;
      TypeLibrary().Add(std::move(t));
    }
    TSite site;
    site.Name = s.Name;
    if (!s.Id.isEmpty()) site.Id = s.Id;
    auto* floor = AddNew<TFloor>(*AddNew<TBuilding>(site));
    if (s.Plan) {
      floor->Id = PlanFloorId;
      floor->SetPlan(QByteArray(5000, 'p'), ".png");
    }
    TRoom* room = AddNew<TRoom>(*floor);
    for (int r = 0; r < s.Racks; ++r) {
      auto* rack = AddNew<TRack>(*room, QStringLiteral("Rack %1").arg(r));
      for (int p = 0; p < 20; ++p) {
        TPatchPanel* panel = AddPanel(*rack, 1 + 2 * p, 2, pkCopper, 48);
        panel->TypeId = s.TypeId;
        for (const auto& port : panel->Ports()) {
          port->SetCaption(QStringLiteral("D%1.%2").arg(p).arg(port->Number));
          port->SetTarget(QStringLiteral("Büro %1 Dose %2").arg(r).arg(port->Number));
        }
      }
    }
    TWorkspace::WriteSiteFile(site, path);
    TypeLibrary().Clear();
  }

  struct TSiteSeen {
    QString File;
    QString Name;
    bool KeptId;
    bool Modified;
    bool operator==(const TSiteSeen&) const = default;
  };
  std::vector<TSiteSeen> SitesSeen(const QString& sharedId) const {
    std::vector<TSiteSeen> seen;
    for (const TSite* s : ws.Sites())
      seen.push_back({QFileInfo(s->FileName).fileName(), s->Name, s->Id == sharedId, s->Modified});
    return seen;
  }
};

// "name / which type" for each type of the library in its order.
std::vector<std::string> TypesSeen(const TTypeLibrary& library) {
  const std::map<QString, std::string> which = {
      {ConflictTypeId, "conflict"}, {LibraryTypeId, "library"}, {PlanTypeId, "plan"}, {LastTypeId, "last"}};
  std::vector<std::string> list;
  for (const auto& t : library.Items())
    list.push_back(t->Name.toStdString() + " / " + (which.count(t->Id) ? which.at(t->Id) : t->Id.toStdString()));
  return list;
}

std::ostream& operator<<(std::ostream& os, const ParallelLoadTest::TSiteSeen& s) {
  return os << s.File.toStdString() << " \"" << s.Name.toStdString() << "\" kept id " << s.KeptId << " modified "
            << s.Modified;
}

}  // namespace

TEST_F(ParallelLoadTest, OutcomeIsThatOfReadingTheFilesOneByOneInNameOrder) {
  // The first file is by far the slowest: the files after it are read before it is done, and
  // must still lose every conflict with it.
  const TParallelSite sites[] = {
      {"01 Gross.kbsite", "Lager", SharedSiteId, ConflictTypeId, "Patchfeld A", 40},
      {"02 Klein.kbsite", "lager", SharedSiteId, ConflictTypeId, "Patchfeld B"},
      {"04 Plan.kbsite", "Mit Plan", {}, PlanTypeId, "Plan-Typ", 1, true},
      {"05 Noch ein Lager.kbsite", "Lager", {}, LibraryTypeId, "Anders benannt"},
      {"06 Archiv.kbsite", "Archiv", SharedSiteId, LastTypeId, "Abschluss"},
  };
  for (const TParallelSite& s : sites) Write(s, Path(s.File));
  WriteBytes(Path("03 Defekt.kbsite"), "PK\x03\x04 kein ganzes Archiv");
  // A stored plan with a flipped bit: the site fails after its types were read.
  const QString planEntry = "plans/" + PlanFloorId + ".png";
  const QString good = dir.filePath("plan.kbsite.orig");
  ASSERT_TRUE(QFile::rename(Path("04 Plan.kbsite"), good));
  RunPythonFixture("ziptool.py", {"damage", good, Path("04 Plan.kbsite"), planEntry, "flip:100"});
  QFile::remove(good);
  const QString planError = RackoraErrorOf([&] { TWorkspace::LoadSiteFile(Path("04 Plan.kbsite")); });
  ASSERT_TRUE(planError.startsWith("\"04 Plan.kbsite\" ist beschädigt")) << planError.toStdString();
  {
    TTypeLibrary library;
    auto t = std::make_unique<TDeviceType>();
    t->Id = LibraryTypeId;
    t->Name = "Aus der Bibliothek";
    library.Add(std::move(t));
    SaveToFile(library, Path(TypesFileName));
  }
  TypeLibrary().Clear();

  ws.LoadFolder(dir.path(), &errors);

  EXPECT_EQ(errors, QStringList({"03 Defekt.kbsite: \"03 Defekt.kbsite\" ist keine gültige Standort-Datei.",
                                 "04 Plan.kbsite: " + planError}));
  // Sorted by name without regard to case; equal names keep the order of their files. The first
  // file of the shared id keeps it, the later ones get a new one and count as changed.
  const std::vector<TSiteSeen> expectedSites = {
      {"06 Archiv.kbsite", "Archiv", false, true},
      {"01 Gross.kbsite", "Lager", true, false},
      {"02 Klein.kbsite", "lager", false, true},
      {"05 Noch ein Lager.kbsite", "Lager", false, false},
  };
  EXPECT_EQ(SitesSeen(SharedSiteId), expectedSites);
  EXPECT_EQ(ws.Sites()[1]->Children()[0]->Children()[0]->Children()[0]->Children().size(), 40u);

  // The library file's type and the first file's version of a type win; the type of the site
  // that failed on its plan was read before the failure and is kept, as a one-file load keeps it.
  const std::vector<std::string> expectedTypes = {"Abschluss / last", "Aus der Bibliothek / library",
                                                  "Patchfeld A / conflict", "Plan-Typ / plan"};
  EXPECT_EQ(TypesSeen(TypeLibrary()), expectedTypes);
  EXPECT_FALSE(TypeLibrary().Modified) << "saved";
  TTypeLibrary saved;
  LoadFromFile(saved, Path(TypesFileName));
  EXPECT_EQ(TypesSeen(saved), expectedTypes);
}

TEST_F(ParallelLoadTest, ProgressComesOnTheCallingThreadAndReachesTheTotal) {
  QStringList names;
  for (int i = 0; i < 7; ++i) {
    const QString name = QStringLiteral("Standort %1.kbsite").arg(i);
    Write({name, name, {}, {}, {}, i == 0 ? 20 : 1}, Path(name));
    names << name;
  }
  WriteBytes(Path("Notizen.txt"), "kein Standort");

  struct TCall {
    std::thread::id Thread;
    QString File;
    int Done;
    int Total;
  };
  std::vector<TCall> calls;
  ws.LoadFolder(dir.path(), &errors, [&](const QString& file, int done, int total) {
    calls.push_back({std::this_thread::get_id(), file, done, total});
  });

  EXPECT_TRUE(errors.isEmpty());
  ASSERT_EQ(ws.Sites().size(), 7u);
  ASSERT_FALSE(calls.empty());
  std::vector<int> doneSeen;
  for (const TCall& c : calls) {
    EXPECT_EQ(c.Thread, std::this_thread::get_id());
    EXPECT_TRUE(names.contains(c.File)) << c.File.toStdString();
    EXPECT_EQ(c.Total, 7);
    EXPECT_TRUE(doneSeen.empty() || c.Done >= doneSeen.back()) << "done never falls";
    if (doneSeen.empty() || c.Done != doneSeen.back()) doneSeen.push_back(c.Done);
  }
  EXPECT_EQ(doneSeen, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7})) << "a call at the start and after each file";
}
