// Connections in site files as python3's zipfile and json see them: both ends named, the texts that
// name the other end written for readers that know no connections, and damaged connections
// mended on load and reported.
#include "CaseName.h"
#include "LinkProbe.h"
#include "TestFiles.h"
#include "TestModel.h"
#include "Trace.h"
#include "WorkspaceFixture.h"
#include "uSiteFile.h"

#include <QDir>

#include <nlohmann/json.hpp>

namespace {

// check ZIP: the connections of site.json as JSON: every end ("PP-01/1 patch → SW-Core-01/1"),
// every end that its partner does not name back, the keys of every connected port, and the texts
// of connected ports.
// strip IN OUT: IN without any "patch" or "trunk" key, every other entry as it was.
// edit IN OUT EDITS: IN with the connection keys EDITS names set or removed; EDITS is a JSON list
// of [device name, port, key, [device name or id, port] or null].
const char* const SiteTool = R"(
import json, sys, zipfile

def panels(node):
    for child in node.get("children", []):
        if child.get("type") == "panel":
            yield child
        yield from panels(child)

def rewrite(src, dst, change):
    with zipfile.ZipFile(src) as zin, zipfile.ZipFile(dst, "w") as zout:
        for info in zin.infolist():
            data = zin.read(info)
            if info.filename == "site.json":
                doc = json.loads(data)
                change(doc)
                data = json.dumps(doc, indent=2, ensure_ascii=False).encode("utf-8")
            zout.writestr(info, data, compress_type=info.compress_type)

mode = sys.argv[1]
if mode == "check":
    doc = json.loads(zipfile.ZipFile(sys.argv[2]).read("site.json"))
    devices = {d["id"]: d for d in panels(doc["site"])}
    report = {"ends": [], "not_named_back": [], "keys": {}, "texts": {}}
    for d in devices.values():
        for p in d["ports"]:
            at = "%s/%d" % (d["name"], p["nr"])
            for key in ("patch", "trunk"):
                if key not in p:
                    continue
                far = devices.get(p[key]["device"])
                report["ends"].append("%s %s → %s/%d" % (at, key, far["name"] if far else "?", p[key]["port"]))
                far_ports = far["ports"] if far else []
                n = p[key]["port"]
                back = far_ports[n - 1].get(key) if 1 <= n <= len(far_ports) else None
                if back != {"device": d["id"], "port": p["nr"]}:
                    report["not_named_back"].append(at + " " + key)
            if "patch" in p or "trunk" in p:
                report["keys"][at] = list(p.keys())
                report["texts"][at] = [p["target"], p["remote"]]
    json.dump(report, sys.stdout, ensure_ascii=False)
elif mode == "strip":
    def strip(doc):
        for d in panels(doc["site"]):
            for p in d["ports"]:
                p.pop("patch", None)
                p.pop("trunk", None)
    rewrite(sys.argv[2], sys.argv[3], strip)
elif mode == "edit":
    def edit(doc):
        devices = {d["name"]: d for d in panels(doc["site"])}
        for name, nr, key, to in json.loads(sys.argv[4]):
            port = devices[name]["ports"][nr - 1]
            if to is None:
                port.pop(key, None)
            else:
                far = devices.get(to[0])
                port[key] = {"device": far["id"] if far else to[0], "port": to[1]}
    rewrite(sys.argv[2], sys.argv[3], edit)
)";

QString Tool(const QStringList& args) { return RunPython(SiteTool, args); }

struct ConnectionsFileTest : WorkspaceFixture {
  // Site "Zentrale": rack 1 with PP-01 and the switch SW-Core-01 (first named SW-01), patched port
  // for port 1 to 4; rack 2 in another room with PP-02, trunked to PP-01 on port 10. PP-01's port 1
  // and port 5 are outlets on the plan of the ground floor.
  std::unique_ptr<TSite> Site = std::make_unique<TSite>();
  TFloor* Ground = nullptr;
  TPatchPanel* Pp1 = nullptr;
  TPatchPanel* Sw = nullptr;
  TPatchPanel* Pp2 = nullptr;

  void SetUp() override {
    WorkspaceFixture::SetUp();
    Site->Name = "Zentrale";
    Ground = AddNew<TFloor>(*AddNew<TBuilding>(*Site, "Haus A"), "Erdgeschoss");
    Ground->SetPlan(EncodedImage(8, 4, 0xFF336699), ".png");
    TRack* rack = AddNew<TRack>(*AddNew<TRoom>(*Ground, "Technik"), "Rack 1");
    Pp1 = AddPanel(*rack, 40, 1, pkCopper, 24, "PP-01");
    Sw = AddPanel(*rack, 38, 1, pkSwitch, 24, "SW-01");
    Pp2 = AddPanel(*AddNew<TRack>(*AddNew<TRoom>(*Ground, "Verteiler"), "Rack 2"), 40, 1, pkFiber, 24, "PP-02");
    for (int n = 1; n <= 4; ++n) Connect(*Site, lsPatch, PortOf(*Pp1, n), PortOf(*Sw, n), nullptr);
    Connect(*Site, lsTrunk, PortOf(*Pp1, 10), PortOf(*Pp2, 10), nullptr);
    PortAt(*Sw, 3).SetCaption("Gi1/0/3");
    Sw->Name = "SW-Core-01";  // the file names the switch as it is now
    for (int n : {1, 5}) {
      TPort& outlet = PortAt(*Pp1, n);
      outlet.SetCaption(QStringLiteral("E.%1").arg(n));
      outlet.SetTarget(QStringLiteral("Büro %1").arg(n));
      outlet.SetPlanFloor(Ground->Id);
      outlet.PlanX = 0.5f;
    }
  }

  QString Written() {
    const QString fn = Path("Zentrale.kbsite");
    TWorkspace::WriteSiteFile(*Site, fn);
    return fn;
  }

  // The written file with the edits: [device name, port, key, [device, port] or null].
  QString Damaged(const TJson& edits) {
    const QString fn = Path("damaged.kbsite");
    Tool({"edit", Written(), fn, QString::fromStdString(edits.dump())});
    return fn;
  }
};

using Strings = std::vector<std::string>;

const Strings SoundEnds{"PP-01/1 Patch → SW-Core-01/1", "PP-01/2 Patch → SW-Core-01/2", "PP-01/3 Patch → SW-Core-01/3",
                        "PP-01/4 Patch → SW-Core-01/4", "PP-01/10 Trunk → PP-02/10",    "SW-Core-01/1 Patch → PP-01/1",
                        "SW-Core-01/2 Patch → PP-01/2", "SW-Core-01/3 Patch → PP-01/3", "SW-Core-01/4 Patch → PP-01/4",
                        "PP-02/10 Trunk → PP-01/10"};

// Every pair's "patch"/"trunk" keys, taken out of a JSON form.
void WithoutLinkKeys(TJson& node) {
  if (auto it = node.find("ports"); it != node.end())
    for (TJson& port : *it) {
      port.erase("patch");
      port.erase("trunk");
    }
  if (auto it = node.find("children"); it != node.end())
    for (TJson& child : *it) WithoutLinkKeys(child);
}

TEST_F(ConnectionsFileTest, EveryEndIsNamedBackAndTheTextsNameTheOtherEnd) {
  const TJson report = TJson::parse(Tool({"check", Written()}).toStdString());
  EXPECT_EQ(report["ends"].get<Strings>(),
            (Strings{"PP-01/1 patch → SW-Core-01/1", "PP-01/2 patch → SW-Core-01/2", "PP-01/3 patch → SW-Core-01/3",
                     "PP-01/4 patch → SW-Core-01/4", "PP-01/10 trunk → PP-02/10", "SW-Core-01/1 patch → PP-01/1",
                     "SW-Core-01/2 patch → PP-01/2", "SW-Core-01/3 patch → PP-01/3", "SW-Core-01/4 patch → PP-01/4",
                     "PP-02/10 trunk → PP-01/10"}));
  EXPECT_EQ(report["not_named_back"], TJson::array());

  const Strings fields{"nr", "caption", "target", "remote", "cable", "color", "vlan", "notes"};
  const auto with = [&](std::initializer_list<const char*> more) {
    Strings keys = fields;
    keys.insert(keys.end(), more.begin(), more.end());
    return keys;
  };
  EXPECT_EQ(report["keys"]["PP-01/1"].get<Strings>(), with({"plan", "patch"}));
  EXPECT_EQ(report["keys"]["PP-01/2"].get<Strings>(), with({"patch"}));
  EXPECT_EQ(report["keys"]["PP-01/10"].get<Strings>(), with({"trunk"}));
  EXPECT_EQ(report["keys"].size(), 10u) << "only connected ports have the keys";

  EXPECT_EQ(report["texts"]["PP-01/1"], TJson::array({"Büro 1", "SW-Core-01 · Port 1"}));
  EXPECT_EQ(report["texts"]["PP-01/3"], TJson::array({"", "Gi1/0/3"}));
  EXPECT_EQ(report["texts"]["SW-Core-01/3"], TJson::array({"", "PP-01 · Port 3"}));
  EXPECT_EQ(report["texts"]["SW-Core-01/1"], TJson::array({"", "E.1"}));
  EXPECT_EQ(report["texts"]["PP-01/10"], TJson::array({"PP-02 · Port 10", ""}));
  EXPECT_EQ(report["texts"]["PP-02/10"], TJson::array({"PP-01 · Port 10", ""}));
}

TEST_F(ConnectionsFileTest, ReadBackTheSiteIsTheSameAndNeedsNoRepair) {
  const TSiteFileRead read = ReadSiteFileDetached(Written());
  ASSERT_TRUE(read.Site) << Utf8(read.Error);
  EXPECT_EQ(read.RepairedLinks, 0);
  EXPECT_FALSE(read.Site->Modified);
  EXPECT_EQ(LinkEnds(*read.Site), SoundEnds);
  EXPECT_EQ(read.Site->ToJSON(), Site->ToJSON());
}

TEST_F(ConnectionsFileTest, WithoutTheConnectionKeysTheFileOpensWithAllItsTexts) {
  const QString stripped = Path("ohne.kbsite");
  Tool({"strip", Written(), stripped});
  EXPECT_EQ(TJson::parse(Tool({"check", stripped}).toStdString())["ends"], TJson::array());

  const auto site = TWorkspace::LoadSiteFile(stripped);
  EXPECT_TRUE(LinkEnds(*site).empty());
  EXPECT_FALSE(site->Modified);
  TJson expected = Site->ToJSON();
  WithoutLinkKeys(expected);
  EXPECT_EQ(site->ToJSON(), expected);
  const TPatchPanel& pp1 = *NodesOf<TPatchPanel>(*site)[0];
  EXPECT_EQ(pp1.Ports()[0]->Remote(), "SW-Core-01 · Port 1");
  EXPECT_EQ(pp1.Ports()[9]->Target(), "PP-02 · Port 10");
  EXPECT_EQ(NodesOf<TPatchPanel>(*site)[1]->Ports()[0]->Remote(), "E.1");
  EXPECT_TRUE(NodesOf<TFloor>(*site)[0]->HasPlan());
}

// The damage of the file below: one end of a cord taken away, a free port patched to a device that
// is not there, a switch port patched to a port beyond the panel's ports, and a trunk on the switch
// named at both ends.
TJson Damage() {
  return TJson::parse(R"([
    ["SW-Core-01", 2, "patch", null],
    ["PP-01", 5, "patch", ["{00000000-0000-4000-8000-000000000000}", 1]],
    ["SW-Core-01", 6, "patch", ["PP-01", 30]],
    ["SW-Core-01", 7, "trunk", ["PP-02", 7]],
    ["PP-02", 7, "trunk", ["SW-Core-01", 7]]
  ])");
}

TEST_F(ConnectionsFileTest, DamagedConnectionsAreMendedAndTheSiteIsUnsaved) {
  const QString fn = Damaged(Damage());
  const TJson report = TJson::parse(Tool({"check", fn}).toStdString());
  EXPECT_EQ(report["not_named_back"].get<Strings>(), (Strings{"PP-01/2 patch", "PP-01/5 patch", "SW-Core-01/6 patch"}));

  const TSiteFileRead read = ReadSiteFileDetached(fn);
  ASSERT_TRUE(read.Site) << Utf8(read.Error);
  EXPECT_EQ(read.RepairedLinks, 4);
  EXPECT_TRUE(read.Site->Modified);
  EXPECT_EQ(LinkEnds(*read.Site), SoundEnds);
  ExpectBothEndsName(*read.Site);

  // Saved, the mended file reads without repair.
  const QString again = Path("again.kbsite");
  TWorkspace::WriteSiteFile(*read.Site, again);
  EXPECT_EQ(TJson::parse(Tool({"check", again}).toStdString())["not_named_back"], TJson::array());
  const TSiteFileRead reread = ReadSiteFileDetached(again);
  EXPECT_EQ(reread.RepairedLinks, 0);
  EXPECT_FALSE(reread.Site->Modified);
  EXPECT_EQ(reread.Site->ToJSON(), read.Site->ToJSON());
}

TEST_F(ConnectionsFileTest, LoadingTheFolderReportsTheMendedSite) {
  const QString folder = Path("daten");
  QDir().mkpath(folder);
  Tool({"edit", Written(), folder + "/Zentrale.kbsite", QString::fromStdString(Damage().dump())});
  Site->Name = "Außenstelle";
  TWorkspace::WriteSiteFile(*Site, folder + "/Außenstelle.kbsite");

  ws.LoadFolder(folder, &errors);
  EXPECT_TRUE(errors.isEmpty()) << Utf8(errors.join('\n'));
  EXPECT_EQ(Utf8(ws.Repairs().join('\n')), "Zentrale.kbsite: Standort \"Zentrale\", 4 Verbindung(en)");
  const std::vector<TSite*> sites = ws.Sites();
  ASSERT_EQ(sites.size(), 2u);
  EXPECT_FALSE(sites[0]->Modified) << Utf8(sites[0]->Name);
  EXPECT_TRUE(sites[1]->Modified) << Utf8(sites[1]->Name);
  EXPECT_EQ(ws.ModifiedCount(), 1);

  // A folder loaded again starts a new report.
  ws.SaveAll();
  ws.LoadFolder(folder, &errors);
  EXPECT_TRUE(ws.Repairs().isEmpty());
}

struct TMendedPathCase {
  const char* Name;
  const char* Device;
  int Port;
  const char* Path;
};

void PrintTo(const TMendedPathCase& c, std::ostream* os) { *os << c.Name; }

class MendedPathTest : public ConnectionsFileTest, public ::testing::WithParamInterface<TMendedPathCase> {};

TEST_P(MendedPathTest, ReadsAsAPathWithoutTheDamage) {
  const auto site = TWorkspace::LoadSiteFile(Damaged(Damage()));
  const TPatchPanel* device = nullptr;
  for (TPatchPanel* d : NodesOf<TPatchPanel>(*site))
    if (d->Name == GetParam().Device) device = d;
  ASSERT_NE(device, nullptr);
  EXPECT_EQ(Utf8(TraceText(TracePath(*site, *device, GetParam().Port))), GetParam().Path);
}

INSTANTIATE_TEST_SUITE_P(
    Damage, MendedPathTest,
    ::testing::Values(
        TMendedPathCase{"DanglingCordDropped", "PP-01", 5, "Dose E.5 (Büro 5, Erdgeschoss) → PP-01 Port 5"},
        TMendedPathCase{"CordBeyondThePanelDropped", "SW-Core-01", 6, "SW-Core-01 Port 6"},
        TMendedPathCase{"TrunkOnTheSwitchDropped", "PP-02", 7, "PP-02 Port 7"},
        TMendedPathCase{"OneSidedCordCompleted", "SW-Core-01", 2, "PP-01 Port 2 → Patchkabel → SW-Core-01 Port 2"},
        TMendedPathCase{"SoundPathUntouched", "SW-Core-01", 1,
                        "Dose E.1 (Büro 1, Erdgeschoss) → PP-01 Port 1 → Patchkabel → SW-Core-01 Port 1"}),
    CaseName());

}  // namespace
