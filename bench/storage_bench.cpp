// Speed of the JSON form and of site files on a large site (about 96,000 ports).
#include "JsonTextWriter.h"
#include "SyntheticData.h"
#include "Zip.h"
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

// Only the JSON text of the site, as the site file writer streams it.
void BM_SiteJsonText(benchmark::State& state) {
  for (auto _ : state) {
    TJsonTextWriter json;
    json.BeginObject("site");
    LargeSite().WriteJSON(json);
    json.End();
    benchmark::DoNotOptimize(json.Finish());
  }
}
BENCHMARK(BM_SiteJsonText)->Unit(benchmark::kMillisecond);

// The large site written once; its site.json is what the deflate and inflate baselines work on.
const QString& LargeSiteFile() {
  static QTemporaryDir dir;
  static const QString fn = [] {
    const QString path = dir.filePath("groß.kbsite");
    TWorkspace::WriteSiteFile(LargeSite(), path);
    return path;
  }();
  return fn;
}

const QByteArray& LargeSiteJson() {
  static const QByteArray json = TZipReader(LargeSiteFile()).Read("site.json").value();
  return json;
}

void BM_WriteSiteFile(benchmark::State& state) {
  QTemporaryDir dir;
  for (auto _ : state) TWorkspace::WriteSiteFile(LargeSite(), dir.filePath("groß.kbsite"));
}
BENCHMARK(BM_WriteSiteFile)->Unit(benchmark::kMillisecond);

// The baseline of writing: only deflating the same site.json into an archive, as the writer does.
void BM_DeflateSiteJson(benchmark::State& state) {
  QTemporaryDir dir;
  const QByteArray& json = LargeSiteJson();
  for (auto _ : state) {
    TZipWriter zip(dir.filePath("nur-json.kbsite"));
    zip.Add("site.json", json, TZipWriter::Deflated);
    zip.Close();
  }
  state.counters["json_MB"] = static_cast<double>(json.size()) / 1e6;
}
BENCHMARK(BM_DeflateSiteJson)->Unit(benchmark::kMillisecond);

void BM_LoadSiteFile(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(TWorkspace::LoadSiteFile(LargeSiteFile()));
}
BENCHMARK(BM_LoadSiteFile)->Unit(benchmark::kMillisecond);

// The baseline of loading: only inflating the same file's site.json.
void BM_InflateSiteJson(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(TZipReader(LargeSiteFile()).Read("site.json"));
}
BENCHMARK(BM_InflateSiteJson)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  LargeSite();  // built once before timing starts, not inside the first benchmark
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
