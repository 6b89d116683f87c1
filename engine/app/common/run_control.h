// What a caller hands a long search besides its request: how many threads to
// use, a flag to stop it early, and where to send progress. Every field is
// optional; a default RunControl runs on every core, never stops early and
// reports nothing.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <string_view>

#include "app/common/progress_reporter.h"

namespace zelo {

// Set from any thread to ask a running search to stop; the search checks it
// between parts (and the optimiser's descent every few thousand branches)
// and returns early (its result is then incomplete). An embedder whose
// cancel lives outside the engine (the module's page) gives a source asked
// at every check.
class CancelFlag {
 public:
  CancelFlag() = default;
  explicit CancelFlag(bool (*source)()) : source_(source) {}
  void cancel() { flag_.store(true, std::memory_order_relaxed); }
  bool cancelled() const { return flag_.load(std::memory_order_relaxed) || (source_ != nullptr && source_()); }

 private:
  std::atomic<bool> flag_{false};
  bool (*source_)() = nullptr;
};

struct RunControl {
  int threads = 0;                     // 0: thread_count() decides
  const CancelFlag* cancel = nullptr;  // none: never cancelled
  ProgressCallback on_progress;        // empty: no reports
  // The least time between two reports while the work runs (0: every
  // report, as tests want them).
  std::chrono::milliseconds progress_interval{100};
  // Where the shares of one search run elsewhere meet (on other workers of
  // the interface): given the best N-th value this run has reached, the
  // best any share has reached. A search asks between its parts and prunes
  // with the answer as with its own threads' values, so the value must be
  // one some share really reached. Called from the search's threads.
  // Empty: the run is alone.
  std::function<double(double)> exchange_threshold;

  bool cancelled() const { return cancel != nullptr && cancel->cancelled(); }
};

inline constexpr const char* kCancelledMessage = "the computation was cancelled";

// A cancelled search has no result: it ends the call with kCancelledMessage.
void throw_if_cancelled(const RunControl& control);

// A thread count written by a person ("4"): a whole number from 1 to
// kMaxThreads, else none.
inline constexpr int kMaxThreads = 256;
std::optional<int> parse_thread_count(std::string_view text);

// The number of threads a search uses: `requested` when it is positive, else
// the environment's ZELO_THREADS when it parses, else the machine's hardware
// concurrency (at least 1). The WebAssembly module has no threads: always 1.
int thread_count(int requested = 0);

}  // namespace zelo
