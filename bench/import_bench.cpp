// Reading a port list back: the preview of an import of 100,000 rows (reading the file and
// matching every row to its port) from CSV and from XLSX (goal: at most 2 s), and the memory the
// read table holds against the file's size (goal: about twice).
#include "PortImport.h"
#include "PortList.h"
#include "SyntheticData.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace {

// 4 buildings × 5 floors × 5 racks × 20 devices × 50 ports: 100,000 ports, every text filled.
const TSiteSize Size{4, 5, 5, 20, 50, true};

struct TExported {
  QTemporaryDir Folder;
  TProject Root;
  QString Csv = Folder.filePath("Ports.csv");
  QString Xlsx = Folder.filePath("Ports.xlsx");

  TExported() {
    Root.AddChild(BuildLargeSite(Size));
    WritePortList(Root, Csv);
    WritePortList(Root, Xlsx);
  }
};

TExported& Exported() {
  static TExported exported;
  return exported;
}

std::size_t HeapInUse() { return mallinfo2().uordblks; }

void PreviewOf(benchmark::State& state, const QString& file, bool csv) {
  TExported& data = Exported();
  int changes = 0, unchanged = 0;
  for (auto _ : state) {
    const TTable table = ReadTableFile(file);
    const TImportPlan plan = PlanPortImport(data.Root, table, QFileInfo(file).fileName(), csv);
    changes = static_cast<int>(plan.Changes.size());
    unchanged = plan.Unchanged;
  }
  state.counters["rows"] = unchanged + changes;
  state.counters["changes"] = changes;  // an export read back changes nothing
}

void BM_ImportPreviewCsv(benchmark::State& state) { PreviewOf(state, Exported().Csv, true); }
void BM_ImportPreviewXlsx(benchmark::State& state) { PreviewOf(state, Exported().Xlsx, false); }

// What the table read from the CSV file holds, per byte of the file.
void BM_CsvTableMemory(benchmark::State& state) {
  const QString file = Exported().Csv;
  for (auto _ : state) {
    const std::size_t before = HeapInUse();
    const TTable table = ReadTableFile(file);
    state.counters["bytes_per_file_byte"] =
        static_cast<double>(HeapInUse() - before) / static_cast<double>(QFileInfo(file).size());
    benchmark::DoNotOptimize(table.RowCount());
  }
  state.counters["file_MB"] = static_cast<double>(QFileInfo(file).size()) / (1024 * 1024);
}

}  // namespace

BENCHMARK(BM_ImportPreviewCsv)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ImportPreviewXlsx)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CsvTableMemory)->Unit(benchmark::kMillisecond)->Iterations(1);
