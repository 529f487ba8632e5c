#pragma once
// Reads many files on worker threads and hands the results to the calling thread in order.

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// Calls read(i) for i = 0 … count-1 on `workers` threads and take(i, result) on the calling thread
// in the order of i, each as soon as it and all before it are read. At most workers + 1 files are
// read but not yet taken, which bounds the memory they hold. While waiting, the calling thread
// calls idle() about every `tick`, so it never blocks for long.
// What read(i) raises is raised on the calling thread in place of take(i). When take or idle
// raise, the files already begun are finished and the workers joined before the exception leaves.
template <typename Result, typename Read, typename Take, typename Idle>
void ReadInOrder(int count, int workers, Read&& read, Take&& take, Idle&& idle, std::chrono::milliseconds tick) {
  struct TSlot {
    std::optional<Result> Value;
    std::exception_ptr Error;
    bool Done = false;
  };
  workers = std::max(workers, 1);
  std::vector<TSlot> results(count);
  std::mutex mutex;
  std::condition_variable slotDone, roomForMore;
  int next = 0;   // the next index a worker begins
  int taken = 0;  // results handed to take
  bool stop = false;
  const int window = workers + 1;

  const auto work = [&] {
    for (;;) {
      int i;
      {
        std::unique_lock lock(mutex);
        roomForMore.wait(lock, [&] { return stop || next >= count || next < taken + window; });
        if (stop || next >= count) return;
        i = next++;
      }
      std::optional<Result> value;
      std::exception_ptr error;
      try {
        value.emplace(read(i));
      } catch (...) {
        error = std::current_exception();
      }
      {
        std::lock_guard lock(mutex);
        results[i].Value = std::move(value);
        results[i].Error = error;
        results[i].Done = true;
      }
      slotDone.notify_one();
    }
  };

  // Declared after the state the workers use: they are stopped and joined before it goes.
  struct TWorkers {
    std::mutex& Mutex;
    std::condition_variable& RoomForMore;
    bool& Stop;
    std::vector<std::thread> Threads;
    ~TWorkers() {
      {
        std::lock_guard lock(Mutex);
        Stop = true;
      }
      RoomForMore.notify_all();
      for (std::thread& t : Threads) t.join();
    }
  } pool{mutex, roomForMore, stop, {}};
  for (int w = 0; w < std::min(workers, count); ++w) pool.Threads.emplace_back(work);

  auto lastIdle = std::chrono::steady_clock::now();
  for (int i = 0; i < count; ++i) {
    std::optional<Result> value;
    std::exception_ptr error;
    {
      std::unique_lock lock(mutex);
      while (!results[i].Done) {
        slotDone.wait_for(lock, tick);
        if (std::chrono::steady_clock::now() - lastIdle < tick) continue;
        lock.unlock();
        idle();
        lastIdle = std::chrono::steady_clock::now();
        lock.lock();
      }
      value = std::move(results[i].Value);
      error = results[i].Error;
      results[i] = TSlot{};
      ++taken;
    }
    roomForMore.notify_all();
    if (error) std::rethrow_exception(error);
    take(i, *value);
  }
}
