// Start-up with a large data folder: 100 site files of 20 racks, 400 devices and 9,600 ports
// each, about 5 MB of site JSON per file, and a variant in which no two ports share a text.
// Loading the folder is set beside its floor in the same run (FloorRatio): reading and inflating
// every site.json on the load's threads, one pass over every value, and fresh memory of the
// model's size. The model's size is given per port (BytesPerPort) and against the JSON bytes.
// What is compared shares one unit, in wall time and in the CPU time of all threads.
#include "BackgroundFree.h"
#include "OrderedReads.h"
#include "SyntheticData.h"
#include "Zip.h"
#include "uWorkspace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <simdjson.h>
#include <sys/mman.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int SiteFiles = 100;
constexpr TSiteSize SiteSize{1, 4, 5, 20, 24, true};
constexpr TSiteSize DistinctSiteSize{1, 4, 5, 20, 24, true, true};

// A folder of SiteFiles generated sites, made once in the temporary folder. Its name carries the
// version: change it whenever the generator or the file format changes.
QString GeneratedFolder(const QString& version, const TSiteSize& size) {
  const QString folder = QDir::temp().filePath("rackora-folder-bench-" + version);
  const QString complete = QDir(folder).filePath(".vollständig");
  if (QFileInfo::exists(complete)) return folder;
  QDir(folder).removeRecursively();
  QDir().mkpath(folder);
  for (int i = 1; i <= SiteFiles; ++i) {
    std::unique_ptr<TSite> site = BuildLargeSite(size);
    site->Name = QStringLiteral("Standort %1").arg(i, 3, 10, QChar('0'));
    TWorkspace::WriteSiteFile(*site, QDir(folder).filePath(site->Name + ".kbsite"));
  }
  QFile marker(complete);
  if (!marker.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot mark the bench folder complete");
  return folder;
}

QString LargeFolder() { return GeneratedFolder(QStringLiteral("v2-100x1.4.5.20.24-documented"), SiteSize); }
// The same installation where no two ports share a caption, target, remote end or note.
QString DistinctTextsFolder() {
  return GeneratedFolder(QStringLiteral("v2-100x1.4.5.20.24-distinct"), DistinctSiteSize);
}

QStringList SiteFilesOf(const QString& folder) {
  QStringList files;
  for (const QFileInfo& f : QDir(folder).entryInfoList({"*.kbsite"}, QDir::Files, QDir::Name)) files << f.filePath();
  return files;
}

// Inflates the site.json entry of the archive into one buffer of its size (with `padding` bytes
// to spare beyond it) and passes it to `use`; returns its length.
template <typename Use>
qint64 InflateSiteJson(const QString& path, qsizetype padding, Use&& use) {
  int code = 0;
  zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
  if (!archive) throw std::runtime_error("cannot open " + path.toStdString());
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat(archive, "site.json", 0, &st) != 0) throw std::runtime_error("no site.json");
  QByteArray data(static_cast<qsizetype>(st.size) + padding, Qt::Uninitialized);
  data.resize(static_cast<qsizetype>(st.size));
  zip_file_t* file = zip_fopen(archive, "site.json", 0);
  const zip_int64_t got = file ? zip_fread(file, data.data(), data.size()) : -1;
  if (file) zip_fclose(file);
  zip_discard(archive);
  if (got != data.size()) throw std::runtime_error("short read");
  use(data);
  return got;
}

qint64 InflateSiteJson(const QString& path) {
  return InflateSiteJson(path, 0, [](const QByteArray& data) { benchmark::DoNotOptimize(data.data()); });
}

// A value of /proc/self/status in bytes ("VmRSS", "VmHWM").
qint64 StatusBytes(const std::string& key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(key + ":", 0) == 0) return std::stoll(line.substr(key.size() + 1)) * 1024;
  return 0;
}

// The bytes of the heap's blocks in use, with the allocator's bookkeeping of each.
qint64 HeapBytesInUse() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<qint64>(info.uordblks + info.hblkhd);
}

// Starts a new peak of resident memory at the present size.
void ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

// Every site.json of the folder inflated on the threads the load reads with, handed over in the
// order of the files as the load takes them; returns the bytes inflated.
qint64 InflateFolder(const QStringList& files) {
  qint64 bytes = 0;
  ReadInOrder<qint64>(
      static_cast<int>(files.size()), TWorkspace::LoadWorkers(), [&](int i) { return InflateSiteJson(files[i]); },
      [&](int, qint64 got) { bytes += got; }, [] {}, std::chrono::milliseconds(100));
  return bytes;
}

void BM_InflateSiteJson(benchmark::State& state) {
  const QStringList files = SiteFilesOf(LargeFolder());
  qint64 bytes = 0;
  for (auto _ : state) bytes = InflateFolder(files);
  state.counters["files"] = static_cast<double>(files.size());
  state.counters["json_MB"] = static_cast<double>(bytes) / 1e6;
  state.counters["threads"] = TWorkspace::LoadWorkers();
  state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_InflateSiteJson)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime()->MeasureProcessCPUTime();

// The same on the calling thread alone, one file after the other.
void BM_InflateSiteJsonOnOneThread(benchmark::State& state) {
  const QStringList files = SiteFilesOf(LargeFolder());
  qint64 bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    for (const QString& f : files) bytes += InflateSiteJson(f);
  }
  state.counters["files"] = static_cast<double>(files.size());
  state.counters["json_MB"] = static_cast<double>(bytes) / 1e6;
  state.counters["threads"] = 1;
  state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_InflateSiteJsonOnOneThread)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

// One On-Demand pass over every value of a JSON text: strings decoded, numbers parsed.
void VisitValue(simdjson::ondemand::value v) {
  using simdjson::ondemand::json_type;
  switch (v.type().value_unsafe()) {
    case json_type::object:
      for (auto field : v.get_object()) VisitValue(field.value());
      break;
    case json_type::array:
      for (auto element : v.get_array()) VisitValue(element.value_unsafe());
      break;
    case json_type::string: benchmark::DoNotOptimize(v.get_string().value_unsafe().size()); break;
    case json_type::number: benchmark::DoNotOptimize(v.get_number().value_unsafe()); break;
    case json_type::boolean: benchmark::DoNotOptimize(v.get_bool().value_unsafe()); break;
    case json_type::null: benchmark::DoNotOptimize(v.is_null().value_unsafe()); break;
  }
}

void VisitJson(simdjson::ondemand::parser& parser, const QByteArray& json) {
  const simdjson::padded_string_view text(json.constData(), static_cast<std::size_t>(json.size()),
                                          static_cast<std::size_t>(json.capacity()));
  simdjson::ondemand::document doc;
  if (const auto error = parser.iterate(text).get(doc)) throw std::runtime_error(simdjson::error_message(error));
  simdjson::ondemand::object root;
  if (doc.get_object().get(root) != simdjson::SUCCESS) throw std::runtime_error("not an object");
  for (auto field : root) VisitValue(field.value());
}

// A memory region taken fresh from the system, each page touched once; given back when it goes.
class TFreshPages {
 public:
  explicit TFreshPages(std::size_t bytes) : FBytes(bytes) {
    FBlock = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (FBlock == MAP_FAILED) throw std::runtime_error("no memory for the fresh pages");
    auto* bytesOf = static_cast<volatile char*>(FBlock);
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    for (std::size_t i = 0; i < bytes; i += page) bytesOf[i] = 1;
  }
  ~TFreshPages() { munmap(FBlock, FBytes); }
  TFreshPages(const TFreshPages&) = delete;
  TFreshPages& operator=(const TFreshPages&) = delete;

 private:
  void* FBlock;
  std::size_t FBytes;
};

// The least any load of the folder does, on the load's own threads and in its order: read and
// inflate every site.json, make one On-Demand pass over every value, and touch fresh memory of
// the model's size, each file its share, kept until the end as the model is.
void LoadFloor(const QStringList& files, std::size_t modelBytes) {
  const std::size_t share = std::max<std::size_t>(modelBytes / static_cast<std::size_t>(files.size()), 1);
  std::vector<std::shared_ptr<TFreshPages>> kept;
  ReadInOrder<std::shared_ptr<TFreshPages>>(
      static_cast<int>(files.size()), TWorkspace::LoadWorkers(),
      [&](int i) {
        thread_local simdjson::ondemand::parser parser;  // each thread keeps one, as the load's workers do
        InflateSiteJson(files[i], simdjson::SIMDJSON_PADDING, [](const QByteArray& json) { VisitJson(parser, json); });
        return std::make_shared<TFreshPages>(share);
      },
      [&](int, const std::shared_ptr<TFreshPages>& pages) { kept.push_back(pages); }, [] {},
      std::chrono::milliseconds(100));
}

double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// What the last BM_LoadFolder kept for its model.
qint64 LastModelBytes = 0;

// Loading the folder, with the model's size per port and, in the same run, the load's CPU time
// against the floor's (FloorRatio). Returns the model's bytes.
qint64 LoadFolder(benchmark::State& state, const QString& folder) {
  const QStringList files = SiteFilesOf(folder);
  qint64 jsonBytes = 0;
  for (const QString& f : files) jsonBytes += InflateSiteJson(f);
  qint64 peak = 0, kept = 0;
  double loadCpu = 0, floorCpu = 0;
  std::size_t racks = 0, devices = 0, ports = 0, sites = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto ws = std::make_unique<TWorkspace>();
    malloc_trim(0);
    const qint64 before = StatusBytes("VmRSS");
    const qint64 heldBefore = HeapBytesInUse();
    ResetPeakMemory();
    const double loadStart = ProcessCpuSeconds();
    state.ResumeTiming();

    QStringList errors;
    ws->LoadFolder(folder, &errors);

    state.PauseTiming();
    loadCpu += ProcessCpuSeconds() - loadStart;
    peak = StatusBytes("VmHWM") - before;
    // What the model holds of the heap, blocks and their bookkeeping: unlike the resident memory,
    // this does not depend on what earlier runs left resident.
    kept = HeapBytesInUse() - heldBefore;
    if (!errors.isEmpty()) state.SkipWithError(errors.join('\n').toStdString().c_str());
    sites = ws->Sites().size();
    racks = devices = ports = 0;
    for (TSite* s : ws->Sites())
      ForEachNode<const TDocNode>(*s, [&](const TDocNode& n) {
        if (n.NodeType() == ntRack) ++racks;
        if (const auto* p = dynamic_cast<const TPatchPanel*>(&n)) {
          ++devices;
          ports += p->Ports().size();
        }
      });
    ws.reset();
    WaitForBackgroundFrees();
    const double floorStart = ProcessCpuSeconds();
    if (!getenv("NOFLOOR")) LoadFloor(files, static_cast<std::size_t>(std::max<qint64>(kept, 1)));
    floorCpu += ProcessCpuSeconds() - floorStart;
    state.ResumeTiming();
  }
  state.counters["sites"] = static_cast<double>(sites);
  state.counters["racks"] = static_cast<double>(racks);
  state.counters["devices"] = static_cast<double>(devices);
  state.counters["ports"] = static_cast<double>(ports);
  state.counters["json_MB"] = static_cast<double>(jsonBytes) / 1e6;
  state.counters["threads"] = TWorkspace::LoadWorkers();
  state.counters["peak_MB"] = static_cast<double>(peak) / 1e6;
  state.counters["peak_per_json"] = static_cast<double>(peak) / static_cast<double>(jsonBytes);
  state.counters["model_MB"] = static_cast<double>(kept) / 1e6;
  state.counters["BytesPerPort"] = ports ? static_cast<double>(kept) / static_cast<double>(ports) : 0;
  state.counters["model_per_json"] = static_cast<double>(kept) / static_cast<double>(jsonBytes);
  state.counters["floor_cpu_s"] = floorCpu / static_cast<double>(state.iterations());
  state.counters["FloorRatio"] = floorCpu > 0 ? loadCpu / floorCpu : 0;
  return kept;
}

void BM_LoadFolder(benchmark::State& state) { LastModelBytes = LoadFolder(state, LargeFolder()); }
BENCHMARK(BM_LoadFolder)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime()->MeasureProcessCPUTime();

void BM_LoadFolderDistinctTexts(benchmark::State& state) { LoadFolder(state, DistinctTextsFolder()); }
BENCHMARK(BM_LoadFolderDistinctTexts)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime()->MeasureProcessCPUTime();

// Switching the data folder: what the window waits for while the old sites go (handing them to
// the freeing thread) against freeing them in place as before, with what the freeing thread then
// takes as a counter. Both on the same loaded folder.
void BM_LeaveFolder(benchmark::State& state) {
  const QString folder = LargeFolder();
  double inPlaceSeconds = 0, backgroundSeconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    TWorkspace ws;
    ws.LoadFolder(folder, nullptr);
    std::vector<TNodePtr> sites;
    while (!ws.Root()->Children().empty()) sites.push_back(ws.Root()->ExtractChild(ws.Root()->Children().back().get()));
    const auto start = std::chrono::steady_clock::now();
    sites.clear();  // the old way: in place
    inPlaceSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ws.LoadFolder(folder, nullptr);
    state.ResumeTiming();

    ws.Clear();  // what the window waits for

    state.PauseTiming();
    const auto freeing = std::chrono::steady_clock::now();
    WaitForBackgroundFrees();
    backgroundSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - freeing).count();
    state.ResumeTiming();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["free_in_place_ms"] = inPlaceSeconds / n * 1e3;
  state.counters["freeing_thread_ms"] = backgroundSeconds / n * 1e3;
}
BENCHMARK(BM_LeaveFolder)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The least a load pays for the memory of the model, on any allocator: taking as many bytes as
// BM_LoadFolder kept (400 MB when it did not run) fresh from the system and touching each page
// once, spread over the threads the load reads with. Inflating reuses its buffers and pays none
// of this, so it bounds how close to inflating a load can come on this machine.
void BM_FreshPagesOfTheModel(benchmark::State& state) {
  const std::size_t bytes = LastModelBytes > 0 ? static_cast<std::size_t>(LastModelBytes) : std::size_t{400} << 20;
  const int threads = std::max(TWorkspace::LoadWorkers(), 1);
  const std::size_t share = bytes / static_cast<std::size_t>(threads);
  const long page = sysconf(_SC_PAGESIZE);
  for (auto _ : state) {
    std::vector<std::thread> touching;
    for (int t = 0; t < threads; ++t)
      touching.emplace_back([&] {
        void* block = mmap(nullptr, share, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (block == MAP_FAILED) return;
        auto* bytesOf = static_cast<volatile char*>(block);
        for (std::size_t i = 0; i < share; i += static_cast<std::size_t>(page)) bytesOf[i] = 1;
        munmap(block, share);
      });
    for (std::thread& t : touching) t.join();
  }
  state.counters["MB"] = static_cast<double>(bytes) / 1e6;
  state.counters["threads"] = threads;
}
BENCHMARK(BM_FreshPagesOfTheModel)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime()->MeasureProcessCPUTime();

// One deflated entry of 20 MB: TZipReader::Read against inflating into a buffer of the final size.
QString LargeEntryArchive() {
  static QTemporaryDir dir;
  const QString fn = dir.filePath("groß.zip");
  if (QFileInfo::exists(fn)) return fn;
  QByteArray text;
  for (int i = 0; text.size() < 20'000'000; ++i)
    text += QStringLiteral("{\"nr\": %1, \"target\": \"Büro %2\"},\n").arg(i).arg(i % 977).toUtf8();
  TZipWriter zip(fn);
  zip.Add("site.json", text, TZipWriter::Deflated);
  zip.Close();
  return fn;
}

void BM_ZipReadLargeEntry(benchmark::State& state) {
  const QString fn = LargeEntryArchive();
  for (auto _ : state) {
    TZipReader zip(fn);
    benchmark::DoNotOptimize(zip.Read("site.json"));
  }
}
BENCHMARK(BM_ZipReadLargeEntry)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

void BM_InflateLargeEntry(benchmark::State& state) {
  const QString fn = LargeEntryArchive();
  for (auto _ : state) benchmark::DoNotOptimize(InflateSiteJson(fn));
}
BENCHMARK(BM_InflateLargeEntry)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace
