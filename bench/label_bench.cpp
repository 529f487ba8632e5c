// Cable labels as PDF: 2,000 labels of a cabled site (outlet panels patched to switches, some
// through trunked panels, each label naming its own end and the far end, with a QR code holding
// both) on the 38.1 × 21.2 mm sheet, 65 to a sheet: fitting the texts, encoding the codes and
// writing the sheets as the exporter does; the goal is at most 3 s. Beside it, in each iteration,
// the same labels without their QR codes, so that the ratio shows what the codes cost.
#include "LabelPages.h"
#include "PageOutput.h"
#include "SyntheticData.h"
#include "uDraw.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <stdexcept>

namespace {

constexpr std::size_t Labels = 2000;

using TClock = std::chrono::steady_clock;
double Seconds(TClock::duration d) { return std::chrono::duration<double>(d).count(); }

// Four racks of ten 48-port devices, every port cabled: 576 connected ports a rack, each the end
// of a patch cable or of a trunk.
std::vector<TLabel> CableLabels() {
  TSiteSize size;
  size.Buildings = 1;
  size.FloorsPerBuilding = 1;
  size.RacksPerFloor = 4;
  size.PanelsPerRack = 10;
  std::unique_ptr<TSite> site = BuildLargeSite(size);
  site->ShortName = QStringLiteral("GS");
  CableLargeSite(*site);
  TLabelChoice choice;
  choice.Kind = lkCables;
  choice.OnlyUsed = true;
  std::vector<TLabel> labels = CollectLabels(*site, choice);
  if (labels.size() < Labels) throw std::logic_error("the site gives too few cable labels");
  labels.resize(Labels);
  return labels;
}

// The labels fitted and encoded onto sheets, and the sheets written; returns the sheets.
int WriteLabelsPdf(const std::vector<TLabel>& labels, const TLabelSheet& sheet, const QString& path) {
  const TLabelSheetPages pages(labels, sheet, 0);
  return WritePagesPdf(pages, path);
}

void BM_CableLabelsPdf(benchmark::State& state) {
  const std::vector<TLabel> labels = CableLabels();
  std::vector<TLabel> withoutQr = labels;
  for (TLabel& label : withoutQr) label.Qr.clear();
  const TLabelSheet sheet = *SheetByKey(QStringLiteral("38.1x21.2"));
  QTemporaryDir dir;
  const QString path = dir.filePath("Etiketten.pdf"), plainPath = dir.filePath("ohne-qr.pdf");
  int sheets = 0;
  double withSeconds = 0, withoutSeconds = 0;
  for (auto _ : state) {
    const TClock::time_point start = TClock::now();
    sheets = WriteLabelsPdf(labels, sheet, path);
    const TClock::time_point written = TClock::now();
    benchmark::DoNotOptimize(WriteLabelsPdf(withoutQr, sheet, plainPath));
    const TClock::time_point plain = TClock::now();
    withSeconds += Seconds(written - start);
    withoutSeconds += Seconds(plain - written);
    state.SetIterationTime(Seconds(written - start));
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["labels"] = static_cast<double>(labels.size());
  state.counters["sheets"] = sheets;
  state.counters["MB"] = static_cast<double>(QFile(path).size()) / 1e6;
  state.counters["without_qr_ms"] = withoutSeconds / iterations * 1e3;
  state.counters["without_qr_MB"] = static_cast<double>(QFile(plainPath).size()) / 1e6;
  state.counters["ratio_to_without_qr"] = withSeconds / withoutSeconds;
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(labels.size()));
}
BENCHMARK(BM_CableLabelsPdf)->Iterations(5)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  InstallFontSubstitutes();  // the fonts the exporter draws with
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
