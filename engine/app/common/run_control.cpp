/*
 * Picks a search's number of threads, reading it from text where needed, and turns a raised cancel
 * flag into an EngineError.
 */
#include "app/common/run_control.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <thread>

#include "core/common/error.h"

namespace zelo {

std::optional<int> parse_thread_count(std::string_view text) {
  int n = 0;
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, n);
  // from_chars stops at the first character it cannot use, so p != end is what rejects "4x".
  if (text.empty() || ec != std::errc{} || p != end || n < 1 || n > kMaxThreads) return std::nullopt;
  return n;
}

void throw_if_cancelled(const RunControl& control) {
  if (control.cancelled()) throw EngineError(kCancelledMessage);
}

int thread_count(int requested) {
#ifdef __EMSCRIPTEN__
  (void)requested;
  return 1;
#else
  if (requested > 0) return std::min(requested, kMaxThreads);
  if (const char* env = std::getenv("ZELO_THREADS")) {
    if (auto n = parse_thread_count(env)) return *n;
  }
  // hardware_concurrency() may return 0 when the count is unknown; the clamp makes that 1.
  return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMaxThreads);
#endif
}

}  // namespace zelo
