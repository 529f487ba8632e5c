#pragma once
// Runs the preparation of a floor plan's first paint (PlanPrepare.h) on a worker thread and hands
// the result back on the thread that made the preparer, through its event loop. One job runs at a
// time: a job wanted while another runs waits for it, so the plan decoded by the first is handed to
// the next rather than decoded twice, and of several wanted meanwhile only the last one runs.

#include "PlanPrepare.h"

#include <QObject>
#include <QThreadPool>

#include <functional>
#include <optional>

// What a preparation is for: the floor (compared, never followed), its plan's bytes (by buffer: new
// bytes are a new buffer) and what the paint's sprites depend on.
struct TPlanPrepKey {
  const TFloor* Floor = nullptr;
  const char* Bytes = nullptr;
  float Zoom = 0;
  qreal Scale = 1;
  int Dpi = 0;
  bool operator==(const TPlanPrepKey&) const = default;
};

class TPlanPreparer {
 public:
  using TDone = std::function<void(const TPlanPrepKey&, const TPreparedPlan&)>;
  explicit TPlanPreparer(TDone done);
  // Waits for a running job: it renders into caches the process shares.
  ~TPlanPreparer();
  TPlanPreparer(const TPlanPreparer&) = delete;
  TPlanPreparer& operator=(const TPlanPreparer&) = delete;

  // Prepares for `key` with the job `make` returns (called on this thread when the job starts),
  // unless that key is ready or on its way.
  void Want(const TPlanPrepKey& key, std::function<TPlanJob()> make);
  // Forgets what is ready and wanted; a running job's result is not handed over.
  void Drop();
  // The last result handed over and what it was for; nullptr before any.
  const TPreparedPlan* Ready() const { return FReady ? &*FReady : nullptr; }
  const TPlanPrepKey& ReadyKey() const { return FReadyKey; }
  bool Busy() const { return FRunning.has_value(); }
  // Waits until no job runs or waits and hands the results over.
  void Finish();

 private:
  void Start(const TPlanPrepKey& key, const TPlanJob& job);
  void Finished(quint64 ticket, const TPlanPrepKey& key, const TPreparedPlan& plan);

  TDone FDone;
  QObject FReceiver;    // the results' queued calls go to it; they die with it
  QThreadPool FPool;    // after FReceiver: destroyed first, waiting for its job
  quint64 FTicket = 0;  // of the jobs whose results are still wanted
  std::optional<TPlanPrepKey> FRunning;
  std::optional<TPlanPrepKey> FWaiting;
  std::function<TPlanJob()> FWaitingJob;
  TPlanPrepKey FReadyKey;
  std::optional<TPreparedPlan> FReady;
};
