// What the import makes of files it did not write itself: damaged and hostile archives leave
// everything as it was; a file made by another writer arrives with its plan and type image.
#include "TestFiles.h"
#include "TestModel.h"
#include "UiFixture.h"
#include "uDraw.h"

#include <QDir>
#include <QFileInfo>

namespace {
// A good site file with a plan and a device type (with image) that the library does not hold.
QString WriteSiteWithNewType(const QString& folder) {
  const QString fn = QDir(folder).filePath("gut.kbsite");
  auto t = std::make_unique<TDeviceType>();
  t->Name = QStringLiteral("Nur in der Datei");
  t->SetImage(EncodedImage(50, 5, 0xFF808080), ".png");
  // The library takes ownership here; the raw pointer serves only to apply the type and to remove
  // it again.
  TDeviceType* type = TypeLibrary().Add(std::move(t));
  TTestTree tree;
  tree.Site->Name = QStringLiteral("Fremd");
  tree.Floor->SetPlan(EncodedImage(300, 200, 0xFFFFFFFF), ".png");
  // Applying the type to a panel ties it to the site, the only object handed to WriteSiteFile.
  tree.AddPanel(pkCopper, 1, 1, 24)->ApplyType(type);
  TWorkspace::WriteSiteFile(*tree.Site, fn);
  // Removed only after the file is written. The import must meet a type the library lacks,
  // otherwise a failed import would have nothing to take back.
  TypeLibrary().Remove(type);
  // The bad-import test expects this flag to be false at the end, so adding and removing the type
  // here must not leave it set.
  TypeLibrary().Modified = false;
  return fn;
}

// The entries come in groups of three: name, storage method and content, as in "site.json",
// "deflated", "[]". They are passed on to the script unchanged.
QString MakeZip(const QString& folder, const QString& name, const QStringList& entries) {
  const QString fn = QDir(folder).filePath(name);
  RunPythonFixture(QStringLiteral("ziptool.py"), QStringList{"make", fn} + entries);
  return fn;
}

// Writes the damaged copy next to the good file and leaves that one as it was. The entry names the
// part of the archive to damage, and ops, such as "flip:100", goes to the script as it stands.
QString Damaged(const QString& good, const QString& entry, const QString& ops) {
  const QString fn = QFileInfo(good).path() + "/beschädigt.kbsite";
  RunPythonFixture(QStringLiteral("ziptool.py"), {"damage", good, fn, entry, ops});
  return fn;
}

// Reads the name from the archive because the caller does not know it in advance. The first entry
// below plans/ is taken, which is enough for a site with a single plan; trimmed() drops the line
// break that print adds.
QString PlanEntryOf(const QString& siteFile) {
  return RunPython(QStringLiteral(
                       "import sys, zipfile\n"
                       "print([n for n in zipfile.ZipFile(sys.argv[1]).namelist() if n.startswith('plans/')][0])\n"),
                   {siteFile})
      .trimmed();
}
}  // namespace

// Make runs with the window open and everything saved, so it may use the type library, but it has
// to restore it before returning: the test takes its counts afterwards.
struct SiteImportBadCase {
  const char* Name;
  std::function<QString(const QString& folder)> Make;  // the file to import
  QString Message;                                     // what the message starts with
};

class SiteImportBadTest : public UiTest, public ::testing::WithParamInterface<SiteImportBadCase> {};

TEST_P(SiteImportBadTest, FailsWithItsReasonAndChangesNothing) {
  Open();
  SaveAllClean();
  const QString source = QDir(Home()).filePath("Quelle");
  ASSERT_TRUE(QDir().mkpath(source));
  const QString file = GetParam().Make(source);
  const QString folder = Window->Workspace().Folder();
  // The state is recorded after Make, so a difference found later comes from the import and not
  // from preparing the file.
  const QStringList filesBefore = FolderEntries(folder);
  const size_t typesBefore = TypeLibrary().Items().size();
  TDocNode* shown = Window->Current();

  Dialogs.ExpectOpenFile(file, QStringLiteral("Standort importieren"));
  Dialogs.ExpectMessage(GetParam().Message);
  Window->ImportSite();
  // The scripted step only asks that the text be contained somewhere; this check ties it to the
  // start of the message.
  EXPECT_TRUE(Dialogs.Shown().last().startsWith(GetParam().Message));
  EXPECT_EQ(Window->Workspace().Sites().size(), 1u);
  EXPECT_EQ(Window->Workspace().ModifiedCount(), 0);
  // Compares the node itself, so a tree rebuilt with an equal-looking node would not pass.
  EXPECT_EQ(Window->Current(), shown);
  EXPECT_EQ(FolderEntries(folder), filesBefore);
  EXPECT_EQ(TypeLibrary().Items().size(), typesBefore) << "types of a failed import are taken back";
  EXPECT_FALSE(TypeLibrary().Modified);
}

// The cases fail at successive depths: no archive, no site.json, a wrong JSON root, no site
// object, then damaged entries. The last two give only the common prefix, so the exact reason they
// report is left open.
INSTANTIATE_TEST_SUITE_P(
    Files, SiteImportBadTest,
    ::testing::Values(
        SiteImportBadCase{"NotAZip",
                          [](const QString& folder) {
                            const QString fn = QDir(folder).filePath("kaputt.kbsite");
                            WriteBytes(fn, "Das ist kein ZIP-Archiv.");
                            return fn;
                          },
                          QStringLiteral("Import fehlgeschlagen: \"kaputt.kbsite\" ist keine gültige Standort-Datei.")},
        SiteImportBadCase{"WithoutSiteJson",
                          [](const QString& folder) {
                            return MakeZip(folder, "ohne.kbsite", {"liesmich.txt", "deflated", "hallo"});
                          },
                          QStringLiteral("Import fehlgeschlagen: \"ohne.kbsite\" enthält keine Standortdaten.")},
        SiteImportBadCase{"JsonArray",
                          [](const QString& folder) {
                            // Valid JSON, but the root is an array and not an object, which is
                            // reported as damaged data.
                            return MakeZip(folder, "liste.kbsite", {"site.json", "deflated", "[]"});
                          },
                          QStringLiteral("Import fehlgeschlagen: Standortdaten sind beschädigt.")},
        SiteImportBadCase{"NoSiteObject",
                          [](const QString& folder) {
                            // Here the root is an object as required and only the site in it is
                            // absent, so the message differs from that for the array.
                            return MakeZip(folder, "leer.kbsite", {"site.json", "deflated", "{}"});
                          },
                          QStringLiteral("Import fehlgeschlagen: Standortdaten fehlen.")},
        SiteImportBadCase{
            "InflatingBomb",
            [](const QString& folder) { return Damaged(WriteSiteWithNewType(folder), "site.json", "bomb:300"); },
            QStringLiteral("Import fehlgeschlagen: ")},
        // The types are read before the plans, so they reached the library before the failure.
        SiteImportBadCase{"DamagedPlanAfterNewType",
                          [](const QString& folder) {
                            // The good file has to exist first, because the name of its plan entry
                            // is looked up in it before the damage is done.
                            const QString good = WriteSiteWithNewType(folder);
                            return Damaged(good, PlanEntryOf(good), "flip:100");
                          },
                          QStringLiteral("Import fehlgeschlagen: ")}),
    CaseName());

// Builds the archive with Python's zipfile, so none of the program's own writing code shapes it.
// It carries two types: one unknown to the library, with an image, and one that has the id of a
// library type but another name and port count.
TEST_F(UiTest, ImportOfAFileByAnotherWriterBringsPlanAndTypeImage) {
  Open();
  auto known = std::make_unique<TDeviceType>();
  known->Name = QStringLiteral("Kupfer 24");
  // Copied before the move below, which leaves known empty.
  const QString knownId = known->Id;
  TypeLibrary().Add(std::move(known));
  SaveAllClean();
  const QString plan = QDir(Home()).filePath("plan.png");
  const QString front = QDir(Home()).filePath("front.png");
  // The plan and the front get different sizes, 400 by 300 and 120 by 12, so the checks below
  // would notice if the two were swapped.
  WriteBytes(plan, EncodedImage(400, 300, 0xFFEEEEEE));
  WriteBytes(front, EncodedImage(120, 12, 0xFF204060));
  const QString file = QDir(Home()).filePath("Von woanders.kbsite");
  // Upper-case entry names; the document names them in lower case.
  RunPython(
      QStringLiteral("import json, sys, zipfile\n"
                     "out, plan, front, known = sys.argv[1:5]\n"
                     "T = '{0A0B0C0D-0000-4000-8000-00000000000A}'\n"
                     "F = '{0A0B0C0D-0000-4000-8000-00000000000F}'\n"
                     "def node(tag, n, name, children=(), **extra):\n"
                     "    d = {'type': tag, 'id': '{0A0B0C0D-0000-4000-8000-0000000001%02d}' % n, 'name': name}\n"
                     "    d.update(extra)\n"
                     "    d['children'] = list(children)\n"
                     "    return d\n"
                     "panel = node('panel', 6, 'SW-01', pos=1, he=1, width='19\"', kind=2, deviceType=T,\n"
                     "             ports=[{'nr': i + 1, 'target': 'Dose %d' % (i + 1)} for i in range(8)])\n"
                     "floor = node('floor', 3, 'EG', [node('room', 4, 'Lager', [node('rack', 5, 'R1', [panel])])],\n"
                     "             plan='plans/' + F.lower() + '.png')\n"
                     "floor['id'] = F\n"
                     "site = node('site', 1, 'Außenlager', [node('building', 2, 'Halle', [floor])], short='AL')\n"
                     "types = [{'id': T, 'name': 'Fremd-Switch', 'kind': 2, 'width': '19\"', 'he': 1, 'ports': 8,\n"
                     "          'image': 'types/' + T.lower() + '.png'},\n"
                     "         {'id': known, 'name': 'Fremder Name', 'kind': 0, 'ports': 48}]\n"
                     "doc = {'format': 'Kabelbuch-Site', 'version': 2, 'saved': '2025-03-14T09:26:53', 'site': site,\n"
                     "       'types': types}\n"
                     "with zipfile.ZipFile(out, 'w') as z:\n"
                     "    z.writestr('TYPES/' + T + '.PNG', open(front, 'rb').read())\n"
                     "    z.writestr('Site.JSON', json.dumps(doc, ensure_ascii=False).encode('utf-8'),\n"
                     "               zipfile.ZIP_DEFLATED)\n"
                     "    z.writestr('PLANS/' + F + '.PNG', open(plan, 'rb').read())\n"),
      {file, plan, front, knownId});

  Dialogs.ExpectOpenFile(file, QStringLiteral("Standort importieren"));
  Window->ImportSite();
  ASSERT_EQ(Window->Workspace().Sites().size(), 2u);
  auto* site = static_cast<TSite*>(Node(QStringLiteral("Außenlager")));
  ASSERT_NE(site, nullptr);
  EXPECT_EQ(Window->Current(), site);
  EXPECT_FALSE(site->Modified);
  // The new file is named after the site, not after the archive "Von woanders.kbsite" it came
  // from.
  EXPECT_EQ(QFileInfo(site->FileName).fileName(), QStringLiteral("Außenlager.kbsite"));
  auto* floor = static_cast<TFloor*>(Node(QStringLiteral("EG")));
  ASSERT_TRUE(floor->HasPlan());
  // The archive entry ends in .PNG while the document says .png; the floor must report the
  // lower-case form.
  EXPECT_EQ(floor->PlanExt(), QStringLiteral(".png"));
  // HasPlan only tells that a plan is there; the decoded size shows that the right picture arrived
  // intact.
  ASSERT_NE(PlanImage(*floor), nullptr);
  EXPECT_EQ(PlanImage(*floor)->size(), QSize(400, 300));
  auto* panel = static_cast<TPatchPanel*>(Node(QStringLiteral("SW-01")));
  // The panel entry names no image itself. It refers to the type by id, and the type leads to the
  // picture.
  ASSERT_NE(PanelImage(*panel), nullptr);
  EXPECT_EQ(PanelImage(*panel)->size(), QSize(120, 12));
  // The script gives each of the eight ports a target, "Dose 1" to "Dose 8", so all of them count
  // as used.
  EXPECT_EQ(panel->UsedPorts(), 8);
  EXPECT_EQ(TypeLibrary().Find(knownId)->Name, QStringLiteral("Kupfer 24")) << "the library's version wins";
  // A type was added, yet the library is not marked as changed: the import has to save it itself,
  // which the types file read next confirms.
  EXPECT_FALSE(TypeLibrary().Modified);
  EXPECT_TRUE(RunPython(QStringLiteral("import sys, zipfile\n"
                                       "print(zipfile.ZipFile(sys.argv[1]).read('types.json').decode('utf-8'))\n"),
                        {Window->Workspace().TypesFile()})
                  .contains(QStringLiteral("Fremd-Switch")));
}
