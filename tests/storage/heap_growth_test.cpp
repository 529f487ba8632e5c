// The heap settings a program makes at its start and a load worker makes for itself: blocks of
// every size are still taken, written and given back afterwards, on the main thread and on workers.
#include "HeapGrowth.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace {
// Blocks of sizes from a few bytes to beyond a megabyte, each filled and checked before it goes.
bool AllocatesAndFrees() {
  std::vector<std::unique_ptr<unsigned char[]>> blocks;
  std::vector<std::size_t> sizes;
  for (std::size_t size = 8; size <= 4 * 1024 * 1024; size = size * 3 + 1) {
    for (int i = 0; i < 20; ++i) {
      blocks.push_back(std::make_unique<unsigned char[]>(size));
      sizes.push_back(size);
      std::memset(blocks.back().get(), static_cast<int>(blocks.size() & 0xFF), size);
    }
  }
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    const auto fill = static_cast<unsigned char>((i + 1) & 0xFF);
    if (blocks[i][0] != fill || blocks[i][sizes[i] - 1] != fill) return false;
  }
  for (std::size_t i = 0; i < blocks.size(); i += 2) blocks[i].reset();  // every other one first
  blocks.clear();
  return true;
}
}  // namespace

TEST(HeapGrowth, BlocksAreTakenAndGivenBackAfterTheSettings) {
  GrowHeapsInLargeSteps();
  EXPECT_TRUE(AllocatesAndFrees());
  OpenThreadHeap();
  EXPECT_TRUE(AllocatesAndFrees());

  std::vector<char> results(4, 0);
  std::vector<std::thread> workers;
  for (std::size_t w = 0; w < results.size(); ++w)
    workers.emplace_back([&results, w] {
      OpenThreadHeap();
      OpenThreadHeap();  // a second call on the same thread as well
      results[w] = AllocatesAndFrees() ? 1 : 0;
    });
  for (std::thread& t : workers) t.join();
  for (std::size_t w = 0; w < results.size(); ++w) EXPECT_EQ(results[w], 1) << "worker " << w;
}
