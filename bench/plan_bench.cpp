// Painting the floor plan: a large plan must cost about as much as a small one at the same box
// size (a copy scaled to the box is kept), a floor with many outlets stays quick (markers and
// labels are copied from pre-rendered images) and a drag repaints only what it changes.
#include "SyntheticData.h"
#include "uDraw.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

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
}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
