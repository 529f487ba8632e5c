// Saving pages: the PNG files of N pages should cost at most 1.5 times encoding N blank page
// bitmaps of the same size (so drawing and bitmap handling add little beyond the encoder), and
// the PDF of the same pages is measured beside them. Compare the per-page times in one run.
#include "PageOutput.h"
#include "uSample.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The sample site's six pages: floor plan, two racks and three device sheets.
const TPageList& SamplePages() {
  static const std::unique_ptr<TSite> site = BuildSampleSite();
  static const TPageList pages = BuildPages(site.get(), true);
  return pages;
}

void BM_SavePagesAsPng(benchmark::State& state) {
  QTemporaryDir dir;
  const TPageList& pages = SamplePages();
  const int count = static_cast<int>(pages.size());
  for (auto _ : state)
    WritePagesPng(pages, ExportWidthPx, [&](int i) { return dir.filePath(NumberedPngName("S", i + 1, count)); });
  state.SetItemsProcessed(state.iterations() * count);
}

void BM_EncodeBlankPagesAsPng(benchmark::State& state) {
  QTemporaryDir dir;
  const int count = static_cast<int>(SamplePages().size());
  QImage blank(ExportWidthPx, PageHeightPx(ExportWidthPx), QImage::Format_RGB32);
  blank.fill(Qt::white);
  for (auto _ : state)
    for (int i = 0; i < count; ++i) WritePagePng(blank, dir.filePath(NumberedPngName("B", i + 1, count)));
  state.SetItemsProcessed(state.iterations() * count);
}

void BM_SavePagesAsPdf(benchmark::State& state) {
  QTemporaryDir dir;
  const TPageList& pages = SamplePages();
  for (auto _ : state) WritePagesPdf(pages, dir.filePath("S.pdf"));
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(pages.size()));
}

}  // namespace

BENCHMARK(BM_SavePagesAsPng)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_EncodeBlankPagesAsPng)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_SavePagesAsPdf)->Unit(benchmark::kMillisecond)->MinTime(2);

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
