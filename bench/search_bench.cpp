// The search on a million ports: 100 sites of 10,000 ports with varied texts (captions such as
// "1.0.14/2A", outlets, switch ports, cable types, VLANs, a few notes, some ports patched). One
// query against the kept texts, and in the same run the baseline: a plain walk over every site,
// element and port that tests each searched field with ContainsText for every word, as a search
// without the kept texts would. Besides: the first build of the texts of all sites, their memory,
// and a query right after one site changed.
#include "Connections.h"
#include "Search.h"
#include "SyntheticData.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <random>
#include <string>

namespace {

constexpr int Sites = 100;
constexpr int Limit = 500;  // as many hits as the search panel lists

const char* const Cities[] = {"Berlin",  "Hamburg", "München", "Köln",     "Frankfurt",
                              "Leipzig", "Dresden", "Bremen",  "Hannover", "Nürnberg"};
const char* const Vlans[] = {"10", "20", "30", "100", "110", "120", "200", "310", "999", ""};

QString Pick(std::minstd_rand& random, int count) { return QString::number(random() % static_cast<unsigned>(count)); }

// The texts of a port as documented installations have them; every choice from the random
// numbers of the site, so every run builds the same sites.
void Document(TPort& port, const TPatchPanel& device, int building, int floor, int rack, int index,
              std::minstd_rand& random) {
  const int n = port.Number;
  if (device.Kind == pkSwitch) {
    port.SetCaption(QStringLiteral("Gi1/0/%1").arg(n));
  } else {
    port.Caption() =
        QStringLiteral("%1.%2.%3/%4%5").arg(building + 1).arg(floor).arg(n).arg(rack + 1).arg(QChar(u'A' + index % 4));
    const int room = floor * 100 + (index * 50 + n) / 6 % 40;
    switch (random() % 10) {
      case 0:
      case 1:
      case 2:
      case 3:
        port.SetTarget(QStringLiteral("Büro %1.%2 Dose %3").arg(floor).arg(ZeroPad(room, 3)).arg(n % 4 + 1));
        break;
      case 4: port.SetTarget(QStringLiteral("Arbeitsplatz %1").arg(room * 4 + n % 4)); break;
      case 5: port.SetTarget(QStringLiteral("Drucker %1-%2").arg(floor).arg(Pick(random, 20))); break;
      case 6: port.SetTarget(QStringLiteral("WLAN-AP %1.%2").arg(floor).arg(Pick(random, 30))); break;
      case 7: port.SetTarget(QStringLiteral("Telefon %1").arg(2000 + room)); break;
      case 8: port.SetTarget(QStringLiteral("Besprechung %1.%2").arg(floor).arg(ZeroPad(room % 12, 2))); break;
      default: break;
    }
    if (random() % 3 == 0) port.SetRemote(QStringLiteral("SW-%1-%2 Gi1/0/%3").arg(floor).arg(rack + 1).arg(n));
  }
  const unsigned cable = random() % 20;
  port.SetCableType(cable < 11   ? QStringLiteral("Cat6A")
                    : cable < 15 ? QStringLiteral("Cat7")
                                 : CableTypes[cable % 11]);
  port.SetColor(PortColorNames[random() % 12]);
  port.SetVLAN(QString::fromUtf8(Vlans[random() % 10]));
  const unsigned note = random() % 400;
  if (note < 50)
    port.SetNotes(QStringLiteral("geprüft %1/2024").arg(note % 12 + 1));
  else if (note < 54)
    port.SetNotes(QStringLiteral("defekt, Tausch angefragt"));
  else if (note < 62)
    port.SetNotes(QStringLiteral("Reserve"));
}

// BuildLargeSite's tree of 2 buildings, 5 floors, 2 racks a floor and 10 devices of 50 ports a
// rack; of each rack's devices the last three are switches, and every eighth port of the
// panels is patched to the next free switch port.
std::unique_ptr<TSite> VariedSite(int number) {
  TSiteSize size;
  size.Buildings = 2;
  size.FloorsPerBuilding = 5;
  size.RacksPerFloor = 2;
  size.PanelsPerRack = 10;
  size.PortsPerPanel = 50;
  std::unique_ptr<TSite> site = BuildLargeSite(size);
  site->Name = QStringLiteral("Standort %1 %2").arg(ZeroPad(number, 3), QString::fromUtf8(Cities[number % 10]));
  site->ShortName = QStringLiteral("S%1").arg(number);
  site->Address = QStringLiteral("Hauptstraße %1, %2").arg(number + 1).arg(QString::fromUtf8(Cities[number % 10]));
  std::minstd_rand random(static_cast<unsigned>(number) + 1);
  for (int b = 0; b < size.Buildings; ++b)
    for (int f = 0; f < size.FloorsPerBuilding; ++f) {
      TDocNode& room = *site->Children()[b]->Children()[f]->Children()[0];
      for (int r = 0; r < size.RacksPerFloor; ++r) {
        const auto& devices = room.Children()[r]->Children();
        std::vector<TPatchPanel*> switches;
        for (int d = 0; d < size.PanelsPerRack; ++d) {
          auto& device = static_cast<TPatchPanel&>(*devices[d]);
          device.Kind = d >= 7 ? pkSwitch : pkCopper;
          device.Name = d >= 7 ? QStringLiteral("SW-%1-%2%3-%4").arg(number).arg(b + 1).arg(f).arg(d - 6)
                               : QStringLiteral("PP-%1%2-%3-%4").arg(b + 1).arg(f).arg(r + 1).arg(ZeroPad(d + 1, 2));
          if (d >= 7) switches.push_back(&device);
          for (int n = 0; n < device.PortCount(); ++n) {
            TPort& port = *device.Ports()[static_cast<std::size_t>(n)];
            port = TPort();
            port.Number = n + 1;
            Document(port, device, b, f, r, d, random);
          }
        }
        std::size_t next = 0;
        for (int d = 0; d < 7; ++d) {
          auto& panel = static_cast<TPatchPanel&>(*devices[d]);
          for (int n = 0; n < panel.PortCount(); n += 8, ++next) {
            TPatchPanel* sw = switches[next / 50];
            Connect(*site, lsPatch, {&panel, panel.Ports()[n].get()}, {sw, sw->Ports()[next % 50].get()}, nullptr);
          }
        }
      }
    }
  if (number == 57) {  // building 2, floor 3, rack 2, the fifth panel, port 22
    auto& device =
        static_cast<TPatchPanel&>(*site->Children()[1]->Children()[3]->Children()[0]->Children()[1]->Children()[4]);
    device.Ports()[21]->SetNotes(QStringLiteral("Protokoll 4711 vom Mai"));
  }
  return site;
}

struct TBigProject {
  TProject Root;
  int Ports = 0;
  TBigProject() {
    for (int s = 0; s < Sites; ++s) {
      auto* site = static_cast<TSite*>(Root.AddChild(VariedSite(s)));
      ForEachNode<TDocNode>(*site, [&](TDocNode& n) {
        if (const auto* device = dynamic_cast<TPatchPanel*>(&n)) Ports += device->PortCount();
      });
    }
  }
};

TBigProject& Project() {
  static TBigProject project;
  return project;
}

// The index of the benchmarks of one query: the texts of all sites already kept.
TSearchIndex& BuiltIndex() {
  static TSearchIndex index = [] {
    TSearchIndex built;
    built.Find(Project().Root, "x", {}, 0);
    return built;
  }();
  return index;
}

// The search without kept texts: the same walk, the same fields, each tested with ContainsText.
// Written as a plain search would be: a device's name tested once for all its ports, a number
// only for a word of digits, the shown texts of a connected port worked out once.
class TScan {
 public:
  TScan(const QString& query, int limit) : FWords(SearchWords(query)), FLimit(limit) {
    // The hits name the field of the longest word, as the kept texts do.
    for (const QString& word : FWords)
      if (word.size() > FLongest.size()) FLongest = word;
  }

  TSearchResult Run(const TProject& root) {
    if (FWords.isEmpty()) return {};
    for (const TNodePtr& child : root.Children())
      if (const auto* site = dynamic_cast<const TSite*>(child.get())) Walk(*site, *site);
    return std::move(FResult);
  }

 private:
  void Walk(const TSite& site, const TDocNode& element) {
    const auto fields = SearchFields(element, 0);
    if (AllWords([&](int, const QString& word) {
          return std::any_of(fields.begin(), fields.end(), [&](const auto& f) { return ContainsText(f.second, word); });
        }))
      Hit(element, 0);
    if (const auto* device = dynamic_cast<const TPatchPanel*>(&element); device && device->HasPorts()) {
      FInName.clear();
      for (const QString& word : FWords) FInName.push_back(ContainsText(device->Name, word));
      for (const auto& port : device->Ports()) ScanPort(site, *device, *port);
    }
    if (const auto* rack = dynamic_cast<const TRack*>(&element)) {
      for (const TPatchPanel* device : rack->SortedPanels()) Walk(site, *device);
    } else {
      for (const TNodePtr& child : element.Children()) Walk(site, *child);
    }
  }

  void ScanPort(const TSite& site, const TPatchPanel& device, const TPort& port) {
    const bool linked = port.HasLinks();
    if (linked) {
      QStringList ends;
      for (int field = 1; field <= 7; ++field)
        FShown[static_cast<std::size_t>(field - 1)] = PortShownText(device, port, field);
      for (const TLinkSide side : {lsPatch, lsTrunk})
        if (const TConstPortRef end = LinkedPort(site, port, side); end.Port)
          ends << end.Panel->Name + QStringLiteral(" · Port ") + QString::number(end.Port->Number);
      FEnds = ends.join(QStringLiteral(", "));
    }
    const bool all = AllWords([&](int w, const QString& word) {
      if (FInName[static_cast<std::size_t>(w)]) return true;
      if (IsNumber(word) && ContainsText(QString::number(port.Number), word)) return true;
      for (int field = 1; field <= 7; ++field)
        if (ContainsText(linked ? FShown[static_cast<std::size_t>(field - 1)] : port.Text(field), word)) return true;
      return linked && ContainsText(FEnds, word);
    });
    if (all) Hit(device, port.Number);
  }

  template <typename Found>
  bool AllWords(const Found& found) const {
    for (int w = 0; w < FWords.size(); ++w)
      if (!found(w, FWords[w])) return false;
    return true;
  }
  static bool IsNumber(const QString& word) {
    return std::all_of(word.begin(), word.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
  }

  void Hit(const TDocNode& element, int port) {
    ++FResult.Total;
    if (static_cast<int>(FResult.Hits.size()) >= FLimit) return;
    TSearchHit hit{&element, port, nullptr, {}, {}, 0, 0};
    for (const auto& [caption, text] : SearchFields(element, port))
      if (ContainsText(text, FLongest)) {
        hit.Field = caption;
        hit.Text = text;
        break;
      }
    FResult.Hits.push_back(std::move(hit));
  }

  const QStringList FWords;
  const int FLimit;
  QString FLongest;
  std::vector<bool> FInName;
  std::array<QString, 7> FShown;
  QString FEnds;
  TSearchResult FResult;
};

// Rare and common words, one and several, and words found nowhere; each word of three or more
// characters, as the search panel asks for.
const char* const Queries[] = {
    "Protokoll 4711",     // one port of the million
    "1.0.14/2A",          // two panels' ports in every site
    "defekt",             // one port in a hundred
    "Drucker 3-17",       // a printer's outlets
    "Büro Dose 212",      // three words, the rare one last
    "Gi1/0/24 110 Cat7",  // switch ports by number, VLAN and cable
    "Standort 042",       // one site, no port
    "Reserve Grün",       // rare and common
    "nirgendwo",          // nothing
    "Cat6A",              // more than half of all ports
};

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// One query against the kept texts (the time reported) and the plain scan of the same query,
// taken in turn first and second, so neither always finds the caches the other left.
void BM_Query(benchmark::State& state) {
  const QString query = QString::fromUtf8(Queries[state.range(0)]);
  const TProject& root = Project().Root;
  TSearchIndex& index = BuiltIndex();
  double find = 0, scan = 0;
  int total = 0;
  bool scanFirst = false;
  for (auto _ : state) {
    TSearchResult scanned;
    const auto runScan = [&] {
      const auto start = std::chrono::steady_clock::now();
      scanned = TScan(query, Limit).Run(root);
      scan += Seconds(std::chrono::steady_clock::now() - start);
    };
    if (scanFirst) runScan();
    const auto start = std::chrono::steady_clock::now();
    const TSearchResult found = index.Find(root, query, {}, Limit);
    const double took = Seconds(std::chrono::steady_clock::now() - start);
    if (!scanFirst) runScan();
    scanFirst = !scanFirst;
    find += took;
    state.SetIterationTime(took);
    total = found.Total;
    bool same = found.Total == scanned.Total && found.Hits.size() == scanned.Hits.size();
    for (std::size_t i = 0; same && i < found.Hits.size(); ++i)
      same = found.Hits[i].Element == scanned.Hits[i].Element && found.Hits[i].Port == scanned.Hits[i].Port;
    if (!same) {
      state.SkipWithError("the kept texts and the scan find different hits");
      break;
    }
  }
  const double runs = static_cast<double>(state.iterations());
  state.SetLabel(query.toStdString());
  state.counters["hits"] = total;
  state.counters["ports"] = Project().Ports;
  state.counters["find_ms"] = find / runs * 1e3;
  state.counters["scan_ms"] = scan / runs * 1e3;
  state.counters["ScanRatio"] = find / scan;
}
BENCHMARK(BM_Query)
    ->DenseRange(0, static_cast<int>(std::size(Queries)) - 1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(8);

// The first query of a session: the texts of all 100 sites are built, then searched once.
void BM_FirstBuildOfAllSites(benchmark::State& state) {
  const TProject& root = Project().Root;
  std::size_t bytes = 0;
  for (auto _ : state) {
    TSearchIndex index;
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(index.Find(root, "nirgendwo", {}, Limit));
    state.SetIterationTime(Seconds(std::chrono::steady_clock::now() - start));
    bytes = index.TextBytes();
  }
  state.counters["ports"] = Project().Ports;
  state.counters["index_bytes"] = static_cast<double>(bytes);
  state.counters["index_MB"] = static_cast<double>(bytes) / 1e6;
  state.counters["bytes_per_port"] = static_cast<double>(bytes) / Project().Ports;
}
BENCHMARK(BM_FirstBuildOfAllSites)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// A query right after an edit of one site: that site's texts are built again, the others kept.
void BM_QueryAfterEditingOneSite(benchmark::State& state) {
  const TProject& root = Project().Root;
  TSearchIndex& index = BuiltIndex();
  int site = 0;
  for (auto _ : state) {
    static_cast<const TSite&>(*root.Children()[static_cast<std::size_t>(site++ % Sites)]).Touch();
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(index.Find(root, "Drucker 3-17", {}, Limit));
    state.SetIterationTime(Seconds(std::chrono::steady_clock::now() - start));
  }
}
BENCHMARK(BM_QueryAfterEditingOneSite)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
