// What one site or library file may hold: the readers refuse more, naming the file and the limit,
// before they have built more than the limit; the writers refuse what the readers would refuse and
// keep the old file; a site at every limit at once is saved and read back whole.
#include "CaseName.h"
#include "FileLimits.h"
#include "JsonText.h"
#include "JsonTextWriter.h"
#include "TestFiles.h"
#include "TestModel.h"
#include "Zip.h"
#include "uTypesFile.h"
#include "uWorkspace.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A site file whose site.json is `json`, written with the archive writer alone.
void WriteSiteJson(const QString& fn, const QByteArray& json) {
  TZipWriter zip(fn);
  zip.Add("site.json", json, TZipWriter::Deflated);
  zip.Close();
}

// "[<item>,<item>,…]" with n items.
QByteArray ArrayOf(const QByteArray& item, int n) {
  QByteArray text = "[";
  text.reserve(n * (item.size() + 1) + 2);
  for (int i = 0; i < n; ++i) {
    if (i) text += ',';
    text += item;
  }
  return text + "]";
}

// A room holding `racks` racks, each with the given devices (JSON array text).
QByteArray SiteWithRacks(int racks, const QByteArray& devices) {
  const QByteArray rack = R"({"type": "rack", "children": )" + devices + "}";
  return R"({"format": "Kabelbuch-Site", "version": 2, "site": {"type": "site", "name": "Feindlich", "children": [
      {"type": "building", "children": [{"type": "floor", "children": [{"type": "room", "children": )" +
         ArrayOf(rack, racks) + "}]}]}]}}";
}

struct TReadLimitCase {
  const char* Name;
  QByteArray Json;
  QString Reason;
};
std::ostream& operator<<(std::ostream& os, const TReadLimitCase& c) { return os << c.Name; }

const QString Source = QStringLiteral("Eintrag \"site.json\" in \"Standort.kbsite\" ist zu groß: ");

class SiteReadLimitTest : public ::testing::TestWithParam<TReadLimitCase> {};

}  // namespace

// The hostile file of the report: 50,000 devices of 96 empty ports, about 80 KB deflated, once
// held 1.2 GB; and the same with elements or device types instead of ports.
TEST_P(SiteReadLimitTest, RefusedNamingFileAndLimitWithMemoryBounded) {
  QTemporaryDir dir;
  const QString fn = dir.filePath("Standort.kbsite");
  WriteSiteJson(fn, GetParam().Json);
  const long before = PeakRssMB();
  EXPECT_EQ(RackoraErrorOf([&] { TWorkspace::LoadSiteFile(fn); }), Source + GetParam().Reason);
  EXPECT_LT(PeakRssMB() - before, 400);
  TypeLibrary().Clear();
}

INSTANTIATE_TEST_SUITE_P(
    HostileSites, SiteReadLimitTest,
    ::testing::Values(
        TReadLimitCase{"MillionsOfEmptyPorts",
                       SiteWithRacks(1000, ArrayOf(R"({"type": "panel", "ports": )" + ArrayOf("{}", 96) + "}", 50)),
                       QStringLiteral("Ein Standort darf höchstens 250.000 Ports enthalten.")},
        TReadLimitCase{"EmptyDevicesBeyondTheElements",
                       SiteWithRacks(10, ArrayOf(R"({"type": "panel", "ports": []})", MaxSiteElements / 10)),
                       QStringLiteral("Ein Standort darf höchstens 50.000 Elemente enthalten.")},
        TReadLimitCase{"EmptyDeviceTypes",
                       R"({"site": {"type": "site"}, "types": )" + ArrayOf("{}", MaxDeviceTypes + 1) + "}",
                       QStringLiteral("Ein Standort darf höchstens 200.000 Gerätetypen enthalten.")}),
    CaseName());

TEST(LibraryReadLimitTest, TooManyTypesAreRefusedNamingTheFile) {
  QTemporaryDir dir;
  const QString fn = dir.filePath(TypesFileName);
  {
    TZipWriter zip(fn);
    zip.Add("types.json", R"({"types": )" + ArrayOf(R"({"name": "T"})", MaxDeviceTypes + 1) + "}",
            TZipWriter::Deflated);
    zip.Close();
  }
  TTypeLibrary library;
  EXPECT_EQ(RackoraErrorOf([&] { LoadFromFile(library, fn); }),
            "Eintrag \"types.json\" in \"" + TypesFileName +
                "\" ist zu groß: Die Gerätetyp-Bibliothek darf höchstens 200.000 Gerätetypen enthalten.");
  EXPECT_TRUE(library.Items().empty());
}

namespace {
// A site with exactly `elements` elements below it and `ports` ports, every port text set and
// every port placed: as large in values as a site within the limits can be.
std::unique_ptr<TSite> SiteOfSize(int elements, int ports) {
  TTestTree tree;  // building, floor, room and one rack: four elements
  int made = 4;
  TDocNode* rack = tree.Rack;
  int rackDevices = 0;
  while (made < elements) {
    if (rackDevices == 60 && made + 1 < elements) {
      rack = AddNew<TRack>(*tree.Room, QStringLiteral("Schrank"));
      rackDevices = 0;
      ++made;
      continue;
    }
    const int n = std::min(ports, MaxPorts);
    TPatchPanel* p = AddPanel(*rack, 1, 1, pkCopper, n, QStringLiteral("Gerät mit einem Namen"));
    p->Notes = QStringLiteral("Bemerkung zum Gerät");
    for (const auto& port : p->Ports()) {
      port->SetCaption(QStringLiteral("1.0.14/2A"));
      port->SetTarget(QStringLiteral("Dose 1.0.14"));
      port->SetRemote(QStringLiteral("SW-Core-01 Port 7"));
      port->SetCableType(QStringLiteral("Cat6A S/FTP"));
      port->SetColor(QStringLiteral("Blau"));
      port->SetVLAN(QStringLiteral("30"));
      port->SetNotes(QStringLiteral("geprüft"));
      port->SetPlanFloor(tree.Floor->Id);
      port->PlanX = 0.5F;
      port->PlanY = 0.25F;
    }
    ports -= n;
    ++made;
    ++rackDevices;
  }
  return std::move(tree.Site);
}

int PortsOf(const TSite& site) {
  int n = 0;
  ForEachNode<const TDocNode>(site, [&](const TDocNode& node) {
    if (const auto* p = dynamic_cast<const TPatchPanel*>(&node)) n += p->PortCount();
  });
  return n;
}
}  // namespace

TEST(SiteWriteLimitTest, ASiteAtEveryLimitIsSavedAndReadBackWhole) {
  QTemporaryDir dir;
  const QString fn = dir.filePath("Am Limit.kbsite");
  const std::unique_ptr<TSite> site = SiteOfSize(MaxSiteElements, MaxSitePorts);
  ASSERT_EQ(PortsOf(*site), MaxSitePorts);
  ASSERT_EQ(SiteTooLarge(*site), QString());
  TWorkspace::WriteSiteFile(*site, fn);
  const std::unique_ptr<TSite> read = TWorkspace::LoadSiteFile(fn);
  EXPECT_EQ(PortsOf(*read), MaxSitePorts);
  EXPECT_EQ(NodesOf<TDocNode>(*read).size(), NodesOf<TDocNode>(*site).size());
  TypeLibrary().Clear();
}

// The report's sites that saved but never loaded again: beyond a limit the save is refused with the
// reason, and the file keeps what it held.
TEST(SiteWriteLimitTest, BeyondALimitTheSaveIsRefusedAndTheOldFileKept) {
  QTemporaryDir dir;
  const QString fn = dir.filePath("Groß.kbsite");
  TTestTree small;
  TWorkspace::WriteSiteFile(*small.Site, fn);
  const QByteArray before = ReadBytes(fn);

  struct TCase {
    int Elements, Ports;
    QString Reason;
  };
  for (const TCase& c :
       {TCase{MaxSiteElements, MaxSitePorts + 1,
              QStringLiteral("Der Standort hat 250.001 Ports, eine Standortdatei darf höchstens 250.000 enthalten.")},
        TCase{
            MaxSiteElements + 1, 0,
            QStringLiteral("Der Standort hat 50.001 Elemente, eine Standortdatei darf höchstens 50.000 enthalten.")}}) {
    const std::unique_ptr<TSite> site = SiteOfSize(c.Elements, c.Ports);
    EXPECT_EQ(RackoraErrorOf([&] { TWorkspace::WriteSiteFile(*site, fn); }),
              "\"Groß.kbsite\" kann nicht gespeichert werden: " + c.Reason);
    EXPECT_EQ(ReadBytes(fn), before);
    EXPECT_EQ(FolderEntries(dir.path()), QStringList{"Groß.kbsite"});
  }
}

TEST(JsonWriteLimitTest, MoreValuesThanTheReaderTakesAreRefused) {
  for (const std::size_t values : {MaxJsonValues, MaxJsonValues + 1}) {
    TJsonTextWriter json;  // the top-level object and the array are two values
    json.BeginArray("x");
    for (std::size_t i = 2; i < values; ++i) {
      json.BeginElement();
      json.End();
    }
    json.End();
    const QString error = RackoraErrorOf([&] { json.FinishForFile("Datei.kbsite"); });
    if (values <= MaxJsonValues) {
      EXPECT_EQ(error, QString());
    } else {
      EXPECT_EQ(error,
                "\"Datei.kbsite\" kann nicht gespeichert werden: Die Daten sind zu umfangreich (5.000.001 Werte, "
                "höchstens 5.000.000 können gelesen werden).");
    }
  }
}

// Fifteen floors with 72 MB scans once saved as a 1.09 GB file that the next load called damaged.
// Entries are refused as they are added, before anything is written.
TEST(ZipWriteLimitTest, EntriesBeyondWhatTheReaderReadsAreRefused) {
  QTemporaryDir dir;
  const QString fn = dir.filePath("x.kbsite");
  const QByteArray scan(64 * 1024 * 1024, 'b');  // shared, not copied, by every entry
  TZipWriter zip(fn, "Standort.kbsite");
  for (int i = 0; i < MaxArchiveReadBytes / scan.size(); ++i)
    EXPECT_EQ(RackoraErrorOf([&] { zip.Add(QStringLiteral("plans/%1.bmp").arg(i), scan, TZipWriter::Stored); }),
              QString());
  const QString error = RackoraErrorOf([&] { zip.Add("site.json", "{}", TZipWriter::Deflated); });
  EXPECT_TRUE(
      error.startsWith("\"Standort.kbsite\" kann nicht gespeichert werden: Die Daten wären größer als die "
                       "1.024 MB"))
      << error.toStdString();
  EXPECT_FALSE(QFileInfo::exists(fn));

  const QByteArray huge(MaxEntryBytes + 1, 'h');
  EXPECT_NE(RackoraErrorOf([&] { TZipWriter(dir.filePath("y.kbsite")).Add("a", huge, TZipWriter::Stored); }),
            QString());
}
