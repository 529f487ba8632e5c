// Saving pages, in wall time and in the CPU time of all threads: the PNG files of N pages against
// saving N blank page bitmaps of the same size the same way (the export's encoder settings, threads
// and file writes, only nothing drawn), and the PDF of the same pages beside them. Also against
// encoding the blank bitmaps one after another with Qt's default PNG settings (goals: at most 1.5
// times that, and with the pages encoded on all cores at most half of it). Compare the per-page
// times of one run.
#include "PageOutput.h"
#include "uSample.h"

#include <QBuffer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The sample site's six pages (floor plan, two racks and three device sheets), twice.
const TPageList& SamplePages() {
  static const std::unique_ptr<TSite> site = BuildSampleSite();
  static const TPageList pages = [] {
    TPageList twice = BuildPages(site.get(), true);
    twice.insert(twice.end(), twice.begin(), twice.end());
    return twice;
  }();
  return pages;
}

void BM_SavePagesAsPng(benchmark::State& state) {
  QTemporaryDir dir;
  const TPageList& pages = SamplePages();
  const int count = static_cast<int>(pages.size());
  for (auto _ : state)
    WritePagesPng(pages, ExportWidthPx, [&](int i) { return dir.filePath(NumberedPngName("S", i + 1, count)); });
  state.SetItemsProcessed(state.iterations() * count);
  // What the faster compression costs in file size (goal: below 1.15).
  qint64 written = 0, withDefaults = 0;
  for (int i = 0; i < count; ++i) {
    written += QFileInfo(dir.filePath(NumberedPngName("S", i + 1, count))).size();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(RenderPage(pages[i], i + 1, count, ExportWidthPx));
    withDefaults += buffer.size();
  }
  state.counters["size_vs_default"] = double(written) / double(withDefaults);
}

// What the export costs with nothing to draw: blank bitmaps through the same encoding and writing.
void BM_EncodeBlankPagesAsPng(benchmark::State& state) {
  QTemporaryDir dir;
  const int count = static_cast<int>(SamplePages().size());
  QImage blank(ExportWidthPx, PageHeightPx(ExportWidthPx), QImage::Format_RGB32);
  blank.setDotsPerMeterX(PageDotsPerMeter(ExportWidthPx));  // a page's resolution goes into its file
  blank.setDotsPerMeterY(PageDotsPerMeter(ExportWidthPx));
  blank.fill(Qt::white);
  for (auto _ : state)
    WriteBitmapsPng(
        count, [&](QImage& bitmap, int) { bitmap = blank; },
        [&](int i) { return dir.filePath(NumberedPngName("B", i + 1, count)); });
  state.SetItemsProcessed(state.iterations() * count);
}

// The reference of the goals: Qt's PNG writer with its defaults, one page after another.
void BM_EncodeBlankPagesAsPngQtDefaults(benchmark::State& state) {
  QTemporaryDir dir;
  const int count = static_cast<int>(SamplePages().size());
  QImage blank(ExportWidthPx, PageHeightPx(ExportWidthPx), QImage::Format_RGB32);
  blank.fill(Qt::white);
  for (auto _ : state)
    for (int i = 0; i < count; ++i) QImageWriter(dir.filePath(NumberedPngName("B", i + 1, count)), "png").write(blank);
  state.SetItemsProcessed(state.iterations() * count);
}

void BM_SavePagesAsPdf(benchmark::State& state) {
  QTemporaryDir dir;
  const TPageList& pages = SamplePages();
  for (auto _ : state) WritePagesPdf(pages, dir.filePath("S.pdf"));
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(pages.size()));
}

}  // namespace

// The encoding runs on worker threads: the CPU time counts the whole process.
BENCHMARK(BM_SavePagesAsPng)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(BM_EncodeBlankPagesAsPng)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(BM_EncodeBlankPagesAsPngQtDefaults)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
BENCHMARK(BM_SavePagesAsPdf)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime()->MeasureProcessCPUTime();

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
