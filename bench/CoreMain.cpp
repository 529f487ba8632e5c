// The main of the benchmarks that need no display: the heaps set up as the programs set them,
// Qt Core's application object, then the runs.
#include "HeapGrowth.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
  GrowHeapsInLargeSteps();
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
