// Reading port lists: the bytes as a CSV file and as an XLSX workbook, each read with small
// bounds and planned against the sample site. Any failure must be the program's own German error;
// what reads stays within the bounds, and the plan never names a port the site does not have.
#include "FuzzSupport.h"
#include "PortImport.h"
#include "uSample.h"

#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  StartHeadlessQt();
  static const std::unique_ptr<TProject> root = [] {
    auto sample = std::make_unique<TProject>();
    sample->AddChild(BuildSampleSite());
    return sample;
  }();
  TTableLimits limits;
  limits.FileBytes = 1 << 20;
  limits.Rows = 2000;
  limits.Columns = 64;
  limits.CellChars = 4096;
  for (const char* name : {"Liste.csv", "Liste.xlsx"}) {
    const QString fn = WriteScratch(name, data, size);
    try {
      const TTable table = ReadTableFile(fn, limits);
      if (table.RowCount() > limits.Rows) std::abort();
      for (int r = 0; r < table.RowCount(); ++r) {
        if (table.CellCount(r) > limits.Columns) std::abort();
        for (const QString& cell : table.Row(r))
          if (cell.size() > limits.CellChars) std::abort();
      }
      const TImportPlan plan = PlanPortImport(*root, table, name, true);
      for (const TImportChange& change : plan.Changes)
        if (change.Port < 1 || change.Port > change.Device->PortCount()) std::abort();
    } catch (const ERackoraError&) {
    }
  }
  return 0;
}
