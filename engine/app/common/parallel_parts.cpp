/*
 * Runs one pulling loop on the calling thread and on each extra thread. The counter, the failure
 * flag and the stored exception are locals shared by reference, so all threads must be joined
 * before the function returns.
 */
#include "app/common/parallel_parts.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace zelo {

int run_parts(std::size_t parts, int threads, const PartWork& work, const CancelFlag* cancel) {
#ifdef __EMSCRIPTEN__
  (void)threads;
#else
  // The calling thread is included: 3 parts and 8 threads give 3, and no parts still give 1.
  const int wanted = static_cast<int>(std::clamp<std::size_t>(parts, 1, static_cast<std::size_t>(std::max(threads, 1))));
#endif
  std::atomic<std::size_t> next{0};
  std::atomic<bool> failed{false};
  std::exception_ptr error;
  std::mutex error_mutex;

  auto worker_loop = [&](int worker) {
    for (;;) {
      if (failed.load(std::memory_order_relaxed) || (cancel != nullptr && cancel->cancelled())) return;
      const std::size_t part = next.fetch_add(1, std::memory_order_relaxed);
      if (part >= parts) return;
      try {
        work(part, worker);
      } catch (...) {
        std::lock_guard lock(error_mutex);
        if (!error) error = std::current_exception();
        // Stops further hand-outs only; parts already running on other threads finish first.
        failed.store(true, std::memory_order_relaxed);
        return;
      }
    }
  };

#ifdef __EMSCRIPTEN__
  worker_loop(0);
  if (error) std::rethrow_exception(error);
  return 1;
#else
  // A thread the system refuses to start only means fewer threads.
  std::vector<std::thread> pool;
  pool.reserve(static_cast<std::size_t>(wanted - 1));
  for (int w = 1; w < wanted; ++w) {
    try {
      pool.emplace_back(worker_loop, w);
    } catch (const std::system_error&) {
      // No part is tied to a worker, so the threads that did start take them all.
      break;
    }
  }
  worker_loop(0);
  // After the joins no worker can still write `error`, so it is read without the lock.
  for (auto& t : pool) t.join();
  if (error) std::rethrow_exception(error);
  return static_cast<int>(pool.size()) + 1;
#endif
}

}  // namespace zelo
