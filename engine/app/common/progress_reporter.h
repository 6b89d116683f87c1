// Progress of a long search, reported from whichever thread makes it.
//
// A search plans its work as a number of parts (candidate slices, simulation
// batches, rows...) and tells the reporter as parts finish. The reporter calls
// the callback:
//   - one call at a time (never two at once), from one of the search's threads;
//   - with `done` and `evaluations` that never go back from one call to the next;
//   - at most about once per interval while the work runs (a thread that finds
//     another one reporting skips its report rather than wait);
//   - exactly once with done == planned, and never after that.
// The callback must not call back into the reporter.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>

#include "app/common/shared_threshold.h"

namespace zelo {

struct Progress {
  std::uint64_t done = 0;         // parts finished
  std::uint64_t planned = 0;      // parts planned; done == planned when finished
  std::uint64_t evaluations = 0;  // candidates evaluated so far
  std::optional<double> best;     // the best value found so far, when there is one
  double elapsed_seconds = 0;     // since the reporter was made

  double fraction() const { return planned == 0 ? 1.0 : static_cast<double>(done) / static_cast<double>(planned); }
};

using ProgressCallback = std::function<void(const Progress&)>;

class ProgressReporter {
 public:
  // An empty callback makes every call a cheap no-op. `planned` may be 0 (then
  // the first report is the final one).
  ProgressReporter(ProgressCallback callback, std::uint64_t planned,
                   std::chrono::milliseconds interval = std::chrono::milliseconds(100));

  // From any thread: `parts` more parts finished (done stops at planned) and
  // `evaluations` more candidates evaluated. Reaching planned sends the final
  // report. Offer a part's best value before advancing past it.
  void advance(std::uint64_t parts, std::uint64_t evaluations = 0);
  // From any thread: a value found; the report's best is the highest offered.
  void offer_best(double value);
  // Sends the final report (done = planned) if it has not been sent. A search
  // that was cancelled does not call it: it never finished.
  void finish();

  Progress snapshot() const;
  bool finished() const { return finished_.load(std::memory_order_acquire); }

 private:
  using Clock = std::chrono::steady_clock;
  std::int64_t now_ns() const;
  void report(bool final_report);  // callers hold mutex_

  ProgressCallback callback_;
  std::uint64_t planned_;
  std::int64_t interval_ns_;
  Clock::time_point start_;
  std::atomic<std::uint64_t> done_{0};
  std::atomic<std::uint64_t> evaluations_{0};
  SharedThreshold best_;
  std::atomic<std::int64_t> last_report_ns_{0};
  std::atomic<bool> finished_{false};
  std::mutex mutex_;
};

}  // namespace zelo
