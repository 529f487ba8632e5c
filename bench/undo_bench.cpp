// The history on the 96,000-port site: the memory of 500 typing steps above the model, and undoing
// the deletion of a rack with 20 devices of 48 ports at the command layer (the tree's refresh
// after it is the window's and measured in tree_bench).
#include "FieldCommands.h"
#include "History.h"
#include "SyntheticData.h"
#include "TreeCommands.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <chrono>

namespace {

struct TLargeProject {
  TProject Root;
  TSite* Site = static_cast<TSite*>(Root.AddChild(BuildLargeSite(TSiteSize())));
  std::vector<TRack*> Racks = NodesOfRacks();

  std::vector<TRack*> NodesOfRacks() {
    std::vector<TRack*> racks;
    ForEachNode<TDocNode>(*Site, [&](TDocNode& n) {
      if (auto* rack = dynamic_cast<TRack*>(&n)) racks.push_back(rack);
    });
    return racks;
  }
};

std::size_t HeapInUse() { return mallinfo2().uordblks; }

// 500 steps of typing a name, each a step of its own (the field lost the focus in between), each
// keystroke merged into its step as in the window.
void BM_FiveHundredTypingSteps(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    TLargeProject project;
    THistory history(project.Root);
    const std::size_t before = HeapInUse();
    state.ResumeTiming();
    for (int step = 0; step < THistory::MaxSteps; ++step) {
      TRack& rack = *project.Racks[static_cast<std::size_t>(step) % project.Racks.size()];
      for (const QString& typed : {rack.Name + "-", rack.Name + "-N", rack.Name + "-Nr"})
        history.Push(new TSetTextCommand(project.Root, rack, tfName, "Name", typed));
      history.SealTyping();
    }
    state.PauseTiming();
    state.counters["bytes_above_model"] = static_cast<double>(HeapInUse() - before);
    state.counters["steps"] = history.Stack().count();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FiveHundredTypingSteps)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_UndoDeletingARackOf20Devices(benchmark::State& state) {
  TLargeProject project;
  THistory history(project.Root);
  TRack& rack = *project.Racks.back();  // found last, at the end of the site's walk
  for (auto _ : state) {
    history.Push(new TDeleteNodeCommand(project.Root, rack, "Schrank löschen"));
    const auto start = std::chrono::steady_clock::now();
    history.Undo();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["devices"] = static_cast<double>(rack.Children().size());
}
BENCHMARK(BM_UndoDeletingARackOf20Devices)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
