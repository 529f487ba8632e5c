// Port lists written as files, from a data folder of 100 documented, cabled sites of 10,080 ports
// each (1,008,000 rows).
// CSV: the export of all the rows, set beside writing the same bytes, line by line, through a
// plain buffered file and flushing it to disk as the export does, both in each iteration; the goal
// is a ratio of at most 2.
// XLSX: the export of ten such sites (100,800 rows); the goal is at most 10 s.
#include "PortListCsv.h"
#include "PortListXlsx.h"
#include "SyntheticData.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <stdexcept>

#include <unistd.h>

namespace {

constexpr int Sites = 100;
constexpr int XlsxSites = 10;

using TClock = std::chrono::steady_clock;
double Seconds(TClock::duration d) { return std::chrono::duration<double>(d).count(); }

// A data folder's sites, each with 21 devices of 48 ports in each of ten racks, cabled.
std::unique_ptr<TProject> BuildRoot(int sites) {
  auto root = std::make_unique<TProject>();
  TSiteSize size;
  size.Buildings = 1;
  size.FloorsPerBuilding = 2;
  size.PanelsPerRack = 21;
  size.Documented = true;
  for (int s = 0; s < sites; ++s) {
    std::unique_ptr<TSite> site = BuildLargeSite(size);
    site->Name = QStringLiteral("Standort %1").arg(s + 1, 3, 10, QLatin1Char('0'));
    CableLargeSite(*site);
    root->AddChild(std::move(site));
  }
  return root;
}

// What an export without rows and cells would do: the finished lines through a buffered file,
// flushed to disk and closed.
void WritePlain(const QString& path, const std::vector<QByteArrayView>& lines) {
  std::FILE* file = std::fopen(QFile::encodeName(path).constData(), "wb");
  if (!file) throw std::runtime_error("cannot create the plain file");
  std::setvbuf(file, nullptr, _IOFBF, 256 * 1024);
  for (const QByteArrayView line : lines) std::fwrite(line.data(), 1, static_cast<std::size_t>(line.size()), file);
  const bool written = std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
  if (std::fclose(file) != 0 || !written) throw std::runtime_error("cannot write the plain file");
}

void BM_CsvExport(benchmark::State& state) {
  const std::unique_ptr<TProject> root = BuildRoot(Sites);
  QTemporaryDir dir;
  const QString path = dir.filePath("Ports.csv"), plainPath = dir.filePath("plain.csv");
  const qint64 rows = WritePortListCsv(*root, path);  // the bytes for the plain write
  QFile written(path);
  if (!written.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read the export");
  const QByteArray bytes = written.readAll();
  std::vector<QByteArrayView> lines;
  lines.reserve(static_cast<std::size_t>(rows) + 1);
  for (qsizetype start = 0; start < bytes.size();) {
    const qsizetype end = bytes.indexOf("\r\n", start) + 2;  // a line break inside a cell would split a row, too
    lines.emplace_back(bytes.constData() + start, end - start);
    start = end;
  }
  double exportSeconds = 0, plainSeconds = 0;
  for (auto _ : state) {
    const TClock::time_point start = TClock::now();
    benchmark::DoNotOptimize(WritePortListCsv(*root, path));
    const TClock::time_point exported = TClock::now();
    WritePlain(plainPath, lines);
    const TClock::time_point plain = TClock::now();
    exportSeconds += Seconds(exported - start);
    plainSeconds += Seconds(plain - exported);
    state.SetIterationTime(Seconds(exported - start));
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["rows"] = static_cast<double>(rows);
  state.counters["MB"] = static_cast<double>(bytes.size()) / 1e6;
  state.counters["plain_ms"] = plainSeconds / iterations * 1e3;
  state.counters["ratio_to_plain"] = exportSeconds / plainSeconds;
  state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_CsvExport)->Iterations(10)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_XlsxExport(benchmark::State& state) {
  const std::unique_ptr<TProject> root = BuildRoot(XlsxSites);
  QTemporaryDir dir;
  const QString path = dir.filePath("Ports.xlsx");
  qint64 rows = 0;
  for (auto _ : state) rows = WritePortListXlsx(*root, path);
  state.counters["rows"] = static_cast<double>(rows);
  state.counters["MB"] = static_cast<double>(QFile(path).size()) / 1e6;
  state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_XlsxExport)->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace
