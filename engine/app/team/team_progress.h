// The team search's progress on one bar. Its work comes in passes: the
// members' single optimizations and one search over their candidate lists,
// each an item of equal weight. Most teams form in the first pass, so a pass
// is given the bar that is left but a tenth (kept for a pass that may follow;
// the last pass that may run gets all of it). An item reports the share of
// its own work done; the bar adds them up.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "app/common/progress_reporter.h"

namespace zelo {

class TeamProgress {
 public:
  // Parts of the bar; one more is the answer, sent by finish().
  static constexpr std::uint64_t kTicks = 1'000'000;

  TeamProgress(ProgressCallback callback, std::chrono::milliseconds interval);

  // A pass of `items` items begins; `last`: no pass can follow it. Ticks of
  // the pass before that were not reported are advanced first.
  void start_pass(std::size_t items, bool last);
  // From any thread: item `k` of the pass has done `fraction` (0..1) of its
  // work and evaluated `evaluations` candidates in all. Less than the item
  // reported before changes nothing.
  void item(std::size_t k, double fraction, std::uint64_t evaluations = 0);
  void offer_best(double value) { reporter_.offer_best(value); }
  void finish() { reporter_.finish(); }

 private:
  void close_pass();

  ProgressReporter reporter_;
  std::uint64_t pass_begin_ = 0, pass_ticks_ = 0;
  std::size_t items_ = 0;
  std::unique_ptr<std::atomic<std::uint64_t>[]> item_ticks_, item_evaluations_;
};

}  // namespace zelo
