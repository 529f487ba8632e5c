// Painting the floor plan: a large plan must cost about as much as a small one at the same box
// size (only the cached decoded image is scaled), and a floor with many outlets stays quick.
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
      port.PlanFloor = floor->Id;
      port.PlanX = float((done + i) % 50) / 50;
      port.PlanY = float((done + i) / 50 % 40) / 40;
    }
  }
  return building;
}

void PaintPlan(benchmark::State& state, int w, int h, int outlets) {
  const auto building = Building(w, h, outlets);
  const auto& floor = static_cast<const TFloor&>(*building->Children().front());
  QImage box(1200, 800, QImage::Format_ARGB32_Premultiplied);
  PlanImage(floor);  // decoded once, as in the window
  for (auto _ : state) {
    QPainter canvas(&box);
    canvas.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    DrawPlan(canvas, {0, 0, 1200, 800}, floor, nullptr, 9, 12, true);
  }
}

void BM_PaintSmallPlan(benchmark::State& state) { PaintPlan(state, 1000, 667, 0); }
void BM_PaintLargePlan(benchmark::State& state) { PaintPlan(state, 6000, 4000, 0); }
void BM_PaintPlanWith2000Outlets(benchmark::State& state) { PaintPlan(state, 1000, 667, 2000); }
BENCHMARK(BM_PaintSmallPlan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintLargePlan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintPlanWith2000Outlets)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
