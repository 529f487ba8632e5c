// One freeing thread, started when first needed, fed through a queue.
#include "BackgroundFree.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace {

// Frees batches of nodes on a single thread, in the order they were queued. Add puts a batch in
// the queue and wakes Run, which destroys it with the mutex released, so callers can go on
// queueing meanwhile. Wait blocks until the queue is empty and no batch is in work.
class TFreer {
 public:
  ~TFreer() {
    {
      const std::lock_guard lock(FMutex);
      FStop = true;
    }
    FWake.notify_all();
    if (FThread.joinable()) FThread.join();
  }

  void Add(std::vector<TNodePtr> nodes) {
    {
      const std::lock_guard lock(FMutex);
      FQueue.push_back(std::move(nodes));
      // Started under the mutex, so two first callers cannot both start a thread.
      if (!FThread.joinable()) FThread = std::thread([this] { Run(); });
    }
    FWake.notify_all();
  }

  void Wait() {
    std::unique_lock lock(FMutex);
    FDone.wait(lock, [this] { return FQueue.empty() && !FBusy; });
  }

 private:
  void Run() {
    std::unique_lock lock(FMutex);
    for (;;) {
      FWake.wait(lock, [this] { return FStop || !FQueue.empty(); });
      if (FQueue.empty()) return;  // stopped, and nothing left
      std::vector<TNodePtr> nodes = std::move(FQueue.front());
      FQueue.pop_front();
      // Set before the mutex is released; otherwise Wait could see an empty queue while this batch
      // is still being freed.
      FBusy = true;
      lock.unlock();
      nodes.clear();  // the freeing itself, outside the lock
      lock.lock();
      FBusy = false;
      FDone.notify_all();
    }
  }

  std::mutex FMutex;
  std::condition_variable FWake, FDone;
  std::deque<std::vector<TNodePtr>> FQueue;
  bool FBusy = false;
  bool FStop = false;
  std::thread FThread;
};

TFreer& Freer() {
  static TFreer freer;
  return freer;
}

}  // namespace

void FreeInBackground(std::vector<TNodePtr> nodes) {
  if (!nodes.empty()) Freer().Add(std::move(nodes));
}

void WaitForBackgroundFrees() { Freer().Wait(); }
