// Connections between ports on large installations.
// Following a path: TracePath from every connected port of the 96,000-port site, cabled so that
// every outlet reaches a switch port through its panel, a quarter of them through a trunk as well;
// the goal is at most 1 ms per hop.
// Loading a folder whose every port is connected, set beside loading the same folder whose ports
// carry the same texts naming the other ends and no connection keys, both per byte of site JSON and
// loaded in turn within each iteration on the same threads; the goal is a ratio of at most 1.1.
#include "Connections.h"
#include "SyntheticData.h"
#include "Trace.h"
#include "Zip.h"
#include "uWorkspace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <stdexcept>

#include <time.h>

namespace {

// ---- Following a path ---------------------------------------------------------------------------

void BM_TracePath(benchmark::State& state) {
  const std::unique_ptr<TSite> site = BuildLargeSite(TSiteSize());
  const int connections = CableLargeSite(*site);
  std::vector<TConstPortRef> starts;
  ForEachNode<const TDocNode>(*site, [&](const TDocNode& n) {
    if (const auto* device = dynamic_cast<const TPatchPanel*>(&n))
      for (const auto& port : device->Ports())
        if (port->HasLinks()) starts.push_back({device, port.get()});
  });
  // In no order the tree would favour: each trace starts where the last one did not end.
  std::shuffle(starts.begin(), starts.end(), std::mt19937(96));
  std::size_t next = 0;
  std::int64_t hops = 0, traces = 0;
  for (auto _ : state) {
    const TConstPortRef& start = starts[next];
    next = (next + 1) % starts.size();
    const TTrace trace = TracePath(*site, *start.Panel, start.Port->Number);
    hops += static_cast<std::int64_t>(trace.size());
    ++traces;
    benchmark::DoNotOptimize(trace.data());
  }
  state.counters["connections"] = connections;
  state.counters["hops_per_path"] = traces ? static_cast<double>(hops) / static_cast<double>(traces) : 0;
  state.counters["time_per_hop"] =
      benchmark::Counter(static_cast<double>(hops), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.SetItemsProcessed(hops);
}
BENCHMARK(BM_TracePath)->Unit(benchmark::kMicrosecond);

// ---- Loading a folder ---------------------------------------------------------------------------

constexpr int SiteFiles = 20;
constexpr TSiteSize SiteSize{1, 4, 5, 20, 24, true};
// Names the generated folders: change it whenever the generator or the file format changes.
const QString FolderVersion = QStringLiteral("v1-20x1.4.5.20.24-documented-cabled");

// The two folders, made once per version: the sites cabled with connection keys, and the same sites
// with every connection taken away but their texts kept as the file showed them.
struct TFolders {
  QString Linked;
  QString Texts;
};

TFolders BenchFolders() {
  const QString base = QDir::temp().filePath("rackora-connections-bench-" + FolderVersion);
  const TFolders folders{QDir(base).filePath("verbunden"), QDir(base).filePath("nur-texte")};
  const QString complete = QDir(base).filePath(".vollständig");
  if (QFileInfo::exists(complete)) return folders;
  QDir(base).removeRecursively();
  QDir().mkpath(folders.Linked);
  QDir().mkpath(folders.Texts);
  for (int i = 1; i <= SiteFiles; ++i) {
    std::unique_ptr<TSite> site = BuildLargeSite(SiteSize);
    site->Name = QStringLiteral("Standort %1").arg(i, 3, 10, QChar('0'));
    CableLargeSite(*site);
    TWorkspace::WriteSiteFile(*site, QDir(folders.Linked).filePath(site->Name + ".kbsite"));
    ForEachNode<TDocNode>(*site, [](TDocNode& n) {
      if (auto* device = dynamic_cast<TPatchPanel*>(&n))
        for (const auto& port : device->Ports()) {
          for (const int field : {2, 3}) port->SetText(field, PortShownText(*device, *port, field));
          port->SetLink(lsPatch, {});
          port->SetLink(lsTrunk, {});
        }
    });
    TWorkspace::WriteSiteFile(*site, QDir(folders.Texts).filePath(site->Name + ".kbsite"));
  }
  QFile marker(complete);
  if (!marker.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot mark the bench folders complete");
  return folders;
}

// The bytes of every site.json of the folder.
qint64 JsonBytes(const QString& folder) {
  qint64 bytes = 0;
  for (const QFileInfo& f : QDir(folder).entryInfoList({"*.kbsite"}, QDir::Files, QDir::Name))
    bytes += TZipReader(f.filePath()).Read("site.json").value().size();
  return bytes;
}

// The CPU time of all threads of the process so far.
double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct TLoadTime {
  double Wall = 0;
  double Cpu = 0;
  TLoadTime& operator+=(const TLoadTime& t) {
    Wall += t.Wall;
    Cpu += t.Cpu;
    return *this;
  }
};

TLoadTime LoadTime(const QString& folder, std::size_t& links) {
  TWorkspace ws;
  QStringList errors;
  const double cpu = ProcessCpuSeconds();
  const auto start = std::chrono::steady_clock::now();
  ws.LoadFolder(folder, &errors);
  const TLoadTime time{std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                       ProcessCpuSeconds() - cpu};
  if (!errors.isEmpty() || !ws.Repairs().isEmpty())
    throw std::runtime_error("the bench folder did not load cleanly: " + errors.join('\n').toStdString());
  links = 0;
  for (const TSite* s : ws.Sites())
    ForEachNode<const TDocNode>(*s, [&](const TDocNode& n) {
      if (const auto* device = dynamic_cast<const TPatchPanel*>(&n))
        for (const auto& port : device->Ports()) links += port->HasLinks() ? 1 : 0;
    });
  return time;  // the workspace is freed outside the time taken
}

// Each iteration loads both folders, in turn the one or the other first; the iteration's time is
// that of the folder with connections.
void BM_LoadFolderWithConnections(benchmark::State& state) {
  const TFolders folders = BenchFolders();
  const qint64 linkedBytes = JsonBytes(folders.Linked), textBytes = JsonBytes(folders.Texts);
  TLoadTime linked, texts;
  std::size_t linkedPorts = 0, textPorts = 0;
  bool textsFirst = true;  // taken in turn, so that neither load always finds the memory the other freed
  for (auto _ : state) {
    if (textsFirst) texts += LoadTime(folders.Texts, textPorts);
    const TLoadTime time = LoadTime(folders.Linked, linkedPorts);
    if (!textsFirst) texts += LoadTime(folders.Texts, textPorts);
    textsFirst = !textsFirst;
    linked += time;
    state.SetIterationTime(time.Wall);
  }
  if (textPorts != 0) state.SkipWithError("the folder without connection keys has connections");
  const auto perByte = [&](double seconds, qint64 bytes) {
    return seconds / static_cast<double>(state.iterations()) / static_cast<double>(bytes) * 1e9;
  };
  state.counters["files"] = SiteFiles;
  state.counters["threads"] = TWorkspace::LoadWorkers();
  state.counters["connected_ports"] = static_cast<double>(linkedPorts);
  state.counters["json_MB_connected"] = static_cast<double>(linkedBytes) / 1e6;
  state.counters["json_MB_texts"] = static_cast<double>(textBytes) / 1e6;
  state.counters["ns_per_byte_connected"] = perByte(linked.Wall, linkedBytes);
  state.counters["ns_per_byte_texts"] = perByte(texts.Wall, textBytes);
  state.counters["ratio_per_byte"] = perByte(linked.Wall, linkedBytes) / perByte(texts.Wall, textBytes);
  state.counters["cpu_ratio_per_byte"] = perByte(linked.Cpu, linkedBytes) / perByte(texts.Cpu, textBytes);
  state.counters["ratio_per_folder"] = linked.Wall / texts.Wall;
}
BENCHMARK(BM_LoadFolderWithConnections)->Iterations(30)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
