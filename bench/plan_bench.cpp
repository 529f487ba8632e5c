// Painting the floor plan: a large plan must cost about as much as a small one at the same box
// size (a copy scaled to the box is kept), a floor with many outlets stays quick (markers and
// labels are copied from pre-rendered images), a drag repaints only what it changes, and the first
// paint of a floor at a zoom level finds what it copies prepared (as the window prepares it on a
// worker thread once the floor is shown or the zoom changes).
#include "PlanPrepare.h"
#include "SyntheticData.h"
#include "uDraw.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {
QByteArray PlanPng(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(0xFFE8ECF0);
  QPainter p(&image);
  for (int x = 0; x < w; x += w / 40) p.drawLine(x, 0, x, h);  // some walls
  p.end();
  QByteArray png;
  QBuffer out(&png);
  out.open(QIODevice::WriteOnly);
  image.save(&out, "PNG");
  return png;
}

// Outlet `i`'s caption as an installer labels them, building.floor.room/outlet and jack
// ("1.0.14/2A"): no two alike, as on a real floor, so no label's image serves another.
QString OutletLabel(int i) {
  return QStringLiteral("%1.%2.%3/%4%5")
      .arg(i / 400 + 1)
      .arg(i / 100 % 4)
      .arg(i / 4 % 25 + 1)
      .arg(i / 2 % 2 + 1)
      .arg(i % 2 ? QChar('B') : QChar('A'));
}

// A building with one floor of the given plan size and `outlets` ports placed on it.
std::unique_ptr<TBuilding> Building(int w, int h, int outlets) {
  auto building = std::make_unique<TBuilding>();
  auto* floor = static_cast<TFloor*>(building->AddChild(std::make_unique<TFloor>()));
  floor->SetPlan(PlanPng(w, h), QStringLiteral(".png"));
  auto* room = floor->AddChild(std::make_unique<TRoom>());
  auto* rack = room->AddChild(std::make_unique<TRack>());
  for (int done = 0; done < outlets; done += MaxPorts) {
    auto* panel = static_cast<TPatchPanel*>(rack->AddChild(std::make_unique<TPatchPanel>()));
    panel->SetPortCount(std::min(MaxPorts, outlets - done));
    for (int i = 0; i < panel->PortCount(); ++i) {
      TPort& port = *panel->Ports()[i];
      port.SetCaption(OutletLabel(done + i));
      port.SetPlanFloor(floor->Id);
      port.PlanX = float((done + i) % 50) / 50;
      port.PlanY = float((done + i) / 50 % 40) / 40;
    }
  }
  return building;
}

// Paints the 1200 × 800 box as the window does; `exposed` limits it as a paint event's region.
void PaintPlan(benchmark::State& state, int w, int h, int outlets, const TPlanPaintOptions& options = {}) {
  const auto building = Building(w, h, outlets);
  const auto& floor = static_cast<const TFloor&>(*building->Children().front());
  QImage box(1200, 800, QImage::Format_ARGB32_Premultiplied);
  PlanImage(floor);  // decoded once, as in the window
  for (auto _ : state) {
    QPainter canvas(&box);
    canvas.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    if (!options.Exposed.isEmpty()) canvas.setClipRect(options.Exposed);  // as the window system clips
    DrawPlan(canvas, {0, 0, 1200, 800}, floor, nullptr, 9, 12, true, options);
  }
}

// What the window prepares for the first paint of the floor in the 1200 × 800 box: the plan fitted
// into it, the markers with their labels.
TPlanJob FirstPaintJob(const TFloor& floor, const QImage& box, const QImage& plan) {
  TPlanJob job;
  job.Decoded = plan;
  job.View = FitPlan({}, 1200, 800, plan.width(), plan.height());
  QPainter canvas(const_cast<QImage*>(&box));
  job.Canvas = PlanCanvasOf(canvas);
  job.Markers = PlanMarkers(PortsOnFloor(&floor), nullptr, true);
  job.Radius = 9;
  job.FontSize = 12;
  return job;
}

void PaintFitted(const TFloor& floor, QImage& box, const QImage& plan) {
  QPainter canvas(&box);
  canvas.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  const TPlanView view = FitPlan({}, 1200, 800, plan.width(), plan.height());
  DrawPlan(canvas, PlanImageRect(view, plan.width(), plan.height()), floor, nullptr, 9, 12, true);
}

// Each iteration paints a floor whose labels were never drawn, from empty caches. `prepared`: what
// the window prepares before the first paint is done first, outside the timed region; its cost is
// reported as "prepare_ms". The plan is decoded beforehand in both, as the window decodes it
// before it shows it. Qt's own glyph caches stay warm from one iteration to the next.
void FirstPaint(benchmark::State& state, int w, int h, bool prepared) {
  const auto building = Building(w, h, 800);
  const auto& floor = static_cast<const TFloor&>(*building->Children().front());
  QImage box(1200, 800, QImage::Format_ARGB32_Premultiplied);
  const QImage plan = *PlanImage(floor);
  const TPlanJob job = FirstPaintJob(floor, box, plan);
  double prepareMs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ClearPaintCaches();
    if (prepared) {
      const auto start = std::chrono::steady_clock::now();
      PreparePlan(job);
      prepareMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    state.ResumeTiming();
    PaintFitted(floor, box, plan);
  }
  if (prepared) state.counters["prepare_ms"] = prepareMs / double(state.iterations());
}

void BM_FirstPaintPlanWith800Labels(benchmark::State& state) { FirstPaint(state, 1000, 667, true); }
void BM_FirstPaintLargePlanWith800Labels(benchmark::State& state) { FirstPaint(state, 6000, 4000, true); }
// The same paints with nothing prepared: what the first paint cost before it was prepared.
void BM_FirstPaintPlanWith800LabelsUnprepared(benchmark::State& state) { FirstPaint(state, 1000, 667, false); }
void BM_FirstPaintLargePlanWith800LabelsUnprepared(benchmark::State& state) { FirstPaint(state, 6000, 4000, false); }
// The preparation alone, as the window's worker thread runs it: decoding the plan (PNG) and
// making its scaled copy and the 800 markers' sprites.
void PreparePlanJob(benchmark::State& state, int w, int h) {
  const auto building = Building(w, h, 800);
  const auto& floor = static_cast<const TFloor&>(*building->Children().front());
  QImage box(1200, 800, QImage::Format_ARGB32_Premultiplied);
  TPlanJob job = FirstPaintJob(floor, box, *PlanImage(floor));
  job.Decoded = QImage();
  job.Bytes = floor.PlanData();
  for (auto _ : state) {
    state.PauseTiming();
    ClearPaintCaches();
    state.ResumeTiming();
    benchmark::DoNotOptimize(PreparePlan(job));
  }
}
void BM_PreparePlanWith800Labels(benchmark::State& state) { PreparePlanJob(state, 1000, 667); }
void BM_PrepareLargePlanWith800Labels(benchmark::State& state) { PreparePlanJob(state, 6000, 4000); }

void BM_PaintSmallPlan(benchmark::State& state) { PaintPlan(state, 1000, 667, 0); }
void BM_PaintLargePlan(benchmark::State& state) { PaintPlan(state, 6000, 4000, 0); }
void BM_PaintPlanWith2000Outlets(benchmark::State& state) { PaintPlan(state, 1000, 667, 2000); }
// The same with every marker and label drawn as shapes and text: the cost without sprites.
void BM_PaintPlanWith2000OutletsDirect(benchmark::State& state) {
  PaintPlan(state, 1000, 667, 2000, {QRectF(), false});
}
// One step of dragging a marker: only the area of its old and new place is painted.
void BM_RepaintDraggedMarker(benchmark::State& state) {
  PaintPlan(state, 1000, 667, 2000, {QRectF(400, 300, 120, 40), true});
}
// What every paint and every hover spends finding the outlets of a floor in a large site: it walks
// all 96,000 ports of 2,000 devices to collect the 4,800 placed on this floor.
void BM_PortsOnFloorOfLargeSite(benchmark::State& state) {
  const auto site = BuildLargeSite({});
  const TDocNode* building = site->Children().front().get();
  const auto* floor = static_cast<const TFloor*>(building->Children().front().get());
  for (auto _ : state) benchmark::DoNotOptimize(PortsOnFloor(floor));
}

// Qt's raster engine hands large fills to worker threads: CPU time counts the whole process.
BENCHMARK(BM_PaintSmallPlan)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_PaintLargePlan)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_PaintPlanWith2000Outlets)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_PaintPlanWith2000OutletsDirect)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_RepaintDraggedMarker)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_PortsOnFloorOfLargeSite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstPaintPlanWith800Labels)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_FirstPaintLargePlanWith800Labels)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_FirstPaintPlanWith800LabelsUnprepared)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_FirstPaintLargePlanWith800LabelsUnprepared)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_PreparePlanWith800Labels)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_PrepareLargePlanWith800Labels)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
