// Speed of the JSON form and of site files on a large site (about 96,000 ports).
#include "SyntheticData.h"
#include "uWorkspace.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {
const TSite& LargeSite() {
  static const auto site = BuildLargeSite({});
  return *site;
}

void BM_ToJSON(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(LargeSite().ToJSON());
}
BENCHMARK(BM_ToJSON)->Unit(benchmark::kMillisecond);

void BM_FromJSON(benchmark::State& state) {
  const TJson json = LargeSite().ToJSON();
  for (auto _ : state) {
    TSite site;
    site.FromJSON(json);
    benchmark::DoNotOptimize(site.Children().size());
  }
}
BENCHMARK(BM_FromJSON)->Unit(benchmark::kMillisecond);

void BM_WriteSiteFile(benchmark::State& state) {
  QTemporaryDir dir;
  for (auto _ : state) TWorkspace::WriteSiteFile(LargeSite(), dir.filePath("groß.kbsite"));
}
BENCHMARK(BM_WriteSiteFile)->Unit(benchmark::kMillisecond);

void BM_LoadSiteFile(benchmark::State& state) {
  QTemporaryDir dir;
  TWorkspace::WriteSiteFile(LargeSite(), dir.filePath("groß.kbsite"));
  for (auto _ : state) benchmark::DoNotOptimize(TWorkspace::LoadSiteFile(dir.filePath("groß.kbsite")));
}
BENCHMARK(BM_LoadSiteFile)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
