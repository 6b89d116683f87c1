/*
 * Splits a fixed number of ticks among passes, then among a pass's items, and forwards only
 * increases to the reporter, so repeated or late reports add nothing. Starting a pass replaces the
 * arrays that item() writes, so it must not overlap with item() calls.
 */
#include "app/team/team_progress.h"

#include <algorithm>

namespace zelo {

namespace {

// Raises `cell` to `value`; what it rose by (0 when it was already there).
std::uint64_t raise_to(std::atomic<std::uint64_t>& cell, std::uint64_t value) {
  std::uint64_t current = cell.load(std::memory_order_relaxed);
  // A failed exchange reloads current, so the loop ends once another thread has reached value;
  // successful rises never overlap.
  while (value > current)
    if (cell.compare_exchange_weak(current, value, std::memory_order_relaxed)) return value - current;
  return 0;
}

}  // namespace

TeamProgress::TeamProgress(ProgressCallback callback, std::chrono::milliseconds interval)
    : reporter_(std::move(callback), kTicks + 1, interval) {}

void TeamProgress::close_pass() {
  std::uint64_t left = 0;
  for (std::size_t k = 0; k < items_; ++k) {
    // Subtracting rounded-down boundaries makes the sizes sum exactly to pass_ticks_: 10 ticks
    // over 3 items give 3, 3 and 4.
    const std::uint64_t end = pass_ticks_ * (k + 1) / items_ - pass_ticks_ * k / items_;
    left += end - std::min(end, item_ticks_[k].load(std::memory_order_relaxed));
  }
  if (left > 0) reporter_.advance(left);
  pass_begin_ += pass_ticks_;
  pass_ticks_ = 0;
  items_ = 0;
}

void TeamProgress::start_pass(std::size_t items, bool last) {
  close_pass();
  const std::uint64_t left = kTicks - pass_begin_;
  // From a full bar, a pass that is not the last gets 900,000 ticks and leaves 100,000.
  pass_ticks_ = last ? left : left - left / 10;
  items_ = items;
  item_ticks_ = std::make_unique<std::atomic<std::uint64_t>[]>(items);
  item_evaluations_ = std::make_unique<std::atomic<std::uint64_t>[]>(items);
}

void TeamProgress::item(std::size_t k, double fraction, std::uint64_t evaluations) {
  if (k >= items_) return;
  // Item k holds the ticks from pass_ticks * k / items to the next item's.
  const std::uint64_t size = pass_ticks_ * (k + 1) / items_ - pass_ticks_ * k / items_;
  const double share = std::clamp(fraction, 0.0, 1.0);
  const auto ticks = static_cast<std::uint64_t>(share * static_cast<double>(size));
  const std::uint64_t parts = raise_to(item_ticks_[k], std::min(ticks, size));
  const std::uint64_t more = raise_to(item_evaluations_[k], evaluations);
  if (parts > 0 || more > 0) reporter_.advance(parts, more);
}

}  // namespace zelo
