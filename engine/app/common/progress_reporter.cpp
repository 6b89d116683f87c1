/*
 * Threads add to relaxed atomic counters without a lock; the mutex is taken only to send a report.
 * advance() tries for it and gives up when it is held, unless the planned work is done: then it
 * goes through finish(), which waits. Both end in report(), where finished_ lets a single final
 * report out.
 */
#include "app/common/progress_reporter.h"

#include <algorithm>
#include <cmath>

namespace zelo {

ProgressReporter::ProgressReporter(ProgressCallback callback, std::uint64_t planned,
                                   std::chrono::milliseconds interval)
    : callback_(std::move(callback)),
      planned_(planned),
      interval_ns_(std::chrono::duration_cast<std::chrono::nanoseconds>(interval).count()),
      start_(Clock::now()) {}

std::int64_t ProgressReporter::now_ns() const {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start_).count();
}

void ProgressReporter::advance(std::uint64_t parts, std::uint64_t evaluations) {
  if (!callback_) return;
  if (evaluations != 0) evaluations_.fetch_add(evaluations, std::memory_order_relaxed);
  const std::uint64_t done = parts == 0 ? done_.load(std::memory_order_relaxed)
                                        : done_.fetch_add(parts, std::memory_order_relaxed) + parts;
  if (done >= planned_) {
    finish();
    return;
  }
  // last_report_ns_ starts at 0, the time of construction, so the first report also waits a full
  // interval.
  if (now_ns() - last_report_ns_.load(std::memory_order_relaxed) < interval_ns_) return;
  std::unique_lock lock(mutex_, std::try_to_lock);
  if (lock.owns_lock()) report(false);
}

void ProgressReporter::offer_best(double value) {
  if (callback_ && !std::isnan(value)) best_.raise(value);
}

void ProgressReporter::finish() {
  if (!callback_) return;
  // Waits rather than tries: giving up here would lose the final report.
  std::lock_guard lock(mutex_);
  report(true);
}

Progress ProgressReporter::snapshot() const {
  Progress p;
  p.planned = planned_;
  // done_ itself may pass planned_: 48 + 5 parts of 50 show as 50.
  p.done = std::min(done_.load(std::memory_order_relaxed), planned_);
  p.evaluations = evaluations_.load(std::memory_order_relaxed);
  // best_ starts at minus infinity, so an infinite value leaves the report without a best.
  if (const double b = best_.value(); !std::isinf(b)) p.best = b;
  p.elapsed_seconds = static_cast<double>(now_ns()) * 1e-9;
  return p;
}

void ProgressReporter::report(bool final_report) {
  // Under the lock, and the counters only grow: each report reads values at
  // least those of the one before.
  if (finished_.load(std::memory_order_relaxed)) return;
  Progress p = snapshot();
  if (final_report) {
    // finish() may be called before the counter reaches planned_.
    p.done = planned_;
    finished_.store(true, std::memory_order_release);
  } else if (p.done >= planned_) {
    return;  // the thread that got there sends the final report
  }
  last_report_ns_.store(now_ns(), std::memory_order_relaxed);
  callback_(p);
}

}  // namespace zelo
