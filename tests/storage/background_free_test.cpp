// Leaving a data folder hands its sites to the freeing thread: they are freed there, in the order
// handed over, and waiting for it sees them all gone.
#include "BackgroundFree.h"
#include "uWorkspace.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// A site that notes where and in which order it was freed.
struct TFreedLog {
  std::mutex Mutex;
  std::vector<int> Order;
  std::vector<std::thread::id> Threads;
};

class TNotingSite : public TSite {
 public:
  TNotingSite(TFreedLog& log, int number) : FLog(log), FNumber(number) {}
  ~TNotingSite() override {
    const std::lock_guard lock(FLog.Mutex);
    FLog.Order.push_back(FNumber);
    FLog.Threads.push_back(std::this_thread::get_id());
  }

 private:
  TFreedLog& FLog;
  int FNumber;
};

TEST(BackgroundFree, NodesAreFreedOnTheFreeingThreadInTheOrderHandedOver) {
  TFreedLog log;
  for (int batch = 0; batch < 3; ++batch) {
    std::vector<TNodePtr> nodes;
    for (int i = 0; i < 2; ++i) nodes.push_back(std::make_unique<TNotingSite>(log, batch * 2 + i));
    FreeInBackground(std::move(nodes));
  }
  WaitForBackgroundFrees();
  EXPECT_EQ(log.Order, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  for (const std::thread::id& id : log.Threads) EXPECT_NE(id, std::this_thread::get_id());
}

TEST(BackgroundFree, ClearingTheWorkspaceTakesEverySiteOutAtOnce) {
  TFreedLog log;
  TWorkspace ws;
  for (int i = 0; i < 3; ++i) ws.Root()->AddChild(std::make_unique<TNotingSite>(log, i));
  ws.Clear();
  EXPECT_TRUE(ws.Sites().empty());
  WaitForBackgroundFrees();
  EXPECT_EQ(log.Order.size(), 3u);
}

}  // namespace
