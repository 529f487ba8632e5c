/*
 * Keeps its state on the owner's thread: the worker gets copies of key, job and ticket, and its
 * result returns as a queued call to Finished, which hands it over and then starts the waiting
 * job.
 */
#include "PlanPreparer.h"

#include <QCoreApplication>

TPlanPreparer::TPlanPreparer(TDone done) : FDone(std::move(done)) { FPool.setMaxThreadCount(1); }

TPlanPreparer::~TPlanPreparer() {
  FPool.clear();
  FPool.waitForDone();
}

void TPlanPreparer::Want(const TPlanPrepKey& key, std::function<TPlanJob()> make) {
  // A ready key counts only while nothing runs, because the running job's result would replace it.
  if ((FReady && FReadyKey == key && !FRunning) || FRunning == key) {
    FWaiting.reset();  // what runs or is ready is wanted again, not what waited
    FWaitingJob = nullptr;
    return;
  }
  if (FRunning) {
    FWaiting = key;
    FWaitingJob = std::move(make);
    return;
  }
  Start(key, make());
}

void TPlanPreparer::Drop() {
  // A job started with ticket 3 finds 4 in Finished and is ignored.
  ++FTicket;
  FRunning.reset();
  FWaiting.reset();
  FWaitingJob = nullptr;
  FReady.reset();
  FReadyKey = {};
}

void TPlanPreparer::Finish() {
  do {  // a dropped job may still run; its result is then taken and ignored
    FPool.waitForDone();
    // Delivers the queued Finished here; it may start the waiting job, hence the loop.
    QCoreApplication::sendPostedEvents(&FReceiver);
  } while (FRunning);
}

void TPlanPreparer::Start(const TPlanPrepKey& key, const TPlanJob& job) {
  FRunning = key;
  const quint64 ticket = FTicket;
  FPool.start([this, ticket, key, job] {
    const TPreparedPlan plan = PreparePlan(job);
    QMetaObject::invokeMethod(
        &FReceiver, [this, ticket, key, plan] { Finished(ticket, key, plan); }, Qt::QueuedConnection);
  });
}

void TPlanPreparer::Finished(quint64 ticket, const TPlanPrepKey& key, const TPreparedPlan& plan) {
  if (ticket != FTicket) return;  // dropped since it started
  FRunning.reset();
  FReadyKey = key;
  FReady = plan;
  FDone(key, plan);
  // FDone may have called Want and started a job; the waiting one then stays until that finishes.
  if (FWaiting && !FRunning) {
    const TPlanPrepKey next = *FWaiting;
    FWaiting.reset();
    Start(next, std::exchange(FWaitingJob, nullptr)());
  }
}
