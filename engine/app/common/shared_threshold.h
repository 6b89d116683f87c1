// The lowest value a top-N list still admits, shared by the threads of one
// search: a thread whose own list is full raises it, and every thread skips
// candidates below it, so one part's good results prune the others'. It only
// ever rises.
//
// Prune with `below(v)` (strictly below): a candidate equal to the threshold
// may still win its place on the tie key, and skipping it would make the
// result depend on which thread got there first.
#pragma once

#include <atomic>
#include <limits>

namespace zelo {

class SharedThreshold {
 public:
  explicit SharedThreshold(double initial = -std::numeric_limits<double>::infinity()) : value_(initial) {}

  double value() const { return value_.load(std::memory_order_relaxed); }
  bool below(double v) const { return v < value(); }

  // Raises the threshold to `v` when `v` is higher; true when it did.
  bool raise(double v) {
    double current = value_.load(std::memory_order_relaxed);
    while (v > current) {
      if (value_.compare_exchange_weak(current, v, std::memory_order_relaxed)) return true;
    }
    return false;
  }

 private:
  std::atomic<double> value_;
};

}  // namespace zelo
