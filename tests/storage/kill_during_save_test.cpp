// Saves killed at random moments: the site file and the library file always hold either the old
// or the new content, temporaries are never loaded, and the next save removes them.
#include "TestFiles.h"
#include "TestModel.h"
#include "uTypesFile.h"
#include "uWorkspace.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <random>
#include <thread>

namespace {

// The notes tell which version a loaded site is; the plan and the type names must then match that
// version.
struct TKillVersion {
  QString Notes;
  QByteArray Plan;
  QStringList TypeNames;
};

// The versions differ in plan size and in the number of types, so a file mixed from both, or cut
// short, matches neither.
const TKillVersion KillVersions[] = {
    {"Fassung A", QByteArray(40000, 'A'), {"Typ A"}},
    {"Fassung B", QByteArray(90000, 'B'), {"Typ B", "Typ B2", "Typ B3"}},
};

std::unique_ptr<TSite> KillSite(const TKillVersion& v) {
  TTestTree tree;
  tree.Site->Notes = v.Notes;
  tree.Floor->SetPlan(v.Plan, ".png");
  // The site outlives the helper tree, which gives up its ownership here; the floor goes along as
  // part of the site.
  return std::move(tree.Site);
}

void FillLibrary(const TKillVersion& v) {
  TypeLibrary().Clear();
  for (const QString& name : v.TypeNames) {
    auto t = std::make_unique<TDeviceType>();
    t->Name = name;
    t->SetImage(v.Plan.left(5000), ".png");
    TypeLibrary().Add(std::move(t));
  }
}

// The child's work until it is killed: both versions in turn, site file and library.
[[noreturn]] void SaveForever(const QString& site, const QString& library) {
  try {
    for (int i = 0;; ++i) {
      const TKillVersion& v = KillVersions[i % 2];
      TWorkspace::WriteSiteFile(*KillSite(v), site);
      FillLibrary(v);
      SaveToFile(TypeLibrary(), library);
    }
  } catch (...) {
    // Leaves without unwinding: an exception passing on into the test would destroy the child's
    // copy of the temporary folder object and delete the parent's files, and the child would go on
    // running tests.
    _exit(3);
  }
}

QStringList Temporaries(const QString& folder) {
  // Hidden files are listed too, as temporaries may start with a dot.
  return QDir(folder).entryList({"*.tmp", "*.tmp.*"}, QDir::Files | QDir::Hidden);
}

}  // namespace

TEST(KillDuringSave, FilesHoldTheOldOrTheNewContentAndLeftoversGoWithTheNextSave) {
  QTemporaryDir dir;
  const QString folder = dir.path();
  const QString site = QDir(folder).filePath("Killtest.kbsite");
  const QString library = QDir(folder).filePath(TypesFileName);
  // Both files must exist before the first kill, as a child stopped at once would otherwise leave
  // nothing to load.
  TWorkspace::WriteSiteFile(*KillSite(KillVersions[0]), site);
  FillLibrary(KillVersions[0]);
  SaveToFile(TypeLibrary(), library);
  TypeLibrary().Clear();

  // The fixed seed repeats the same delays on each run, though where in a save a kill lands still
  // depends on the machine.
  std::mt19937 random(20240614);
  std::uniform_int_distribution<int> delayUs(0, 12000);
  int killsWithLeftovers = 0;
  constexpr int Kills = 220;
  // The counter hides the function of the same name, hence the leading :: in the call.
  for (int kill = 0; kill < Kills; ++kill) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) SaveForever(site, library);
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    // Waits until the child is really gone, so nothing writes to the folder while it is checked.
    // An exit by itself, such as status 3 after an exception, fails the next check.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself: " << WEXITSTATUS(status);
    // Counted before anything else touches the folder, as a later save removes the leftovers.
    killsWithLeftovers += !Temporaries(folder).isEmpty();

    TWorkspace ws;
    QStringList errors;
    ws.LoadFolder(folder, &errors);
    ASSERT_TRUE(errors.isEmpty()) << "kill " << kill << ": " << errors.join(" | ").toStdString();
    ASSERT_EQ(ws.Sites().size(), 1u) << "kill " << kill << ": a temporary was loaded as a site";
    const TSite& loaded = *ws.Sites()[0];
    const auto version = std::find_if(std::begin(KillVersions), std::end(KillVersions),
                                      [&](const TKillVersion& v) { return v.Notes == loaded.Notes; });
    ASSERT_NE(version, std::end(KillVersions)) << "kill " << kill << ": " << loaded.Notes.toStdString();
    const auto* floor = static_cast<const TFloor*>(loaded.Children()[0]->Children()[0].get());
    // Notes of one version with the plan of the other fail here.
    ASSERT_EQ(floor->PlanData(), version->Plan) << "kill " << kill;

    // Loading the folder can bring types in, so the library is emptied to see what its file alone
    // holds.
    TypeLibrary().Clear();
    LoadFromFile(TypeLibrary(), library);
    QStringList names;
    for (const auto& t : TypeLibrary().Items()) names << t->Name;
    // The library may be a version ahead of or behind the site, because the child saves them one
    // after the other; only a mixture within one file is wrong.
    ASSERT_TRUE(names == KillVersions[0].TypeNames || names == KillVersions[1].TypeNames)
        << "kill " << kill << ": " << names.join(", ").toStdString();
    TypeLibrary().Clear();
  }
  // Without this the test could pass although each kill fell between two saves.
  EXPECT_GT(killsWithLeftovers, 0) << "no kill hit a save in progress";

  TWorkspace::WriteSiteFile(*KillSite(KillVersions[1]), site);
  FillLibrary(KillVersions[1]);
  SaveToFile(TypeLibrary(), library);
  TypeLibrary().Clear();
  EXPECT_EQ(Temporaries(folder), QStringList());
}

namespace {
// The child's work until it is killed: renaming the folder's one site back and forth, saving each.
[[noreturn]] void RenameForever(const QString& folder) {
  try {
    TWorkspace ws;
    ws.LoadFolder(folder, nullptr);
    for (int i = 0;; ++i) {
      TSite* site = ws.Sites().at(0);
      // Even rounds name the site "Hauptsitz" and odd ones "Zentrale", so from the second round on
      // each save has to change the file name.
      site->Name = i % 2 ? QStringLiteral("Zentrale") : QStringLiteral("Hauptsitz");
      site->Modified = true;
      ws.SaveSite(*site);
    }
  } catch (...) {
    _exit(3);
  }
}
}  // namespace

// Killed between writing the renamed file and removing the old one, a save left the site twice.
TEST(KillDuringSave, ARenamingSaveNeverLeavesTheSiteTwice) {
  QTemporaryDir dir;
  const QString folder = dir.path();
  TWorkspace::WriteSiteFile(*KillSite(KillVersions[0]), QDir(folder).filePath("Hauptsitz.kbsite"));
  TypeLibrary().Clear();

  std::mt19937 random(20261214);
  std::uniform_int_distribution<int> delayUs(0, 12000);
  // The folder is not reset between rounds: each child starts from what the last kill and the load
  // after it left.
  for (int kill = 0; kill < 150; ++kill) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) RenameForever(folder);
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself: " << WEXITSTATUS(status);

    TWorkspace ws;
    QStringList errors;
    ws.LoadFolder(folder, &errors);
    ASSERT_EQ(ws.Sites().size(), 1u) << "kill " << kill << ": " << errors.join(" | ").toStdString();
    // A report that a file was set aside ("beiseitegelegt") is allowed after a kill; any other
    // message fails the test.
    for (const QString& line : errors) ASSERT_TRUE(line.contains("beiseitegelegt")) << line.toStdString();
    TypeLibrary().Clear();
  }
}
