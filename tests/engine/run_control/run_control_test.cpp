// The shared run-control helpers: thread count, shared threshold, part
// hand-out and progress reports, each driven from several threads.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/common/parallel_parts.h"
#include "app/common/progress_reporter.h"
#include "app/common/run_control.h"
#include "app/common/shared_threshold.h"

namespace zelo {
namespace {

// The whole text must be a number from 1 to 256: leading blanks, trailing letters and an empty
// text are refused, not read in part.
TEST(ThreadCount, ParsesOnlyWholeCountsInRange) {
  struct Case {
    const char* text;
    std::optional<int> expected;
  };
  const Case cases[] = {{"1", 1},  {"4", 4},          {"256", 256},       {"0", std::nullopt},
                        {"-2", std::nullopt}, {"257", std::nullopt}, {"", std::nullopt},
                        {"4x", std::nullopt}, {" 4", std::nullopt},  {"four", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(parse_thread_count(c.text), c.expected) << '"' << c.text << '"';
}

// Restores ZELO_THREADS as it was, so the rest of the program is unaffected.
class ThreadsEnv {
 public:
  ThreadsEnv() {
    // Copied into a string, because the pointer from getenv may no longer be valid after a later
    // setenv.
    if (const char* v = std::getenv("ZELO_THREADS")) saved_ = v;
  }
  ~ThreadsEnv() {
    if (saved_) setenv("ZELO_THREADS", saved_->c_str(), 1);
    else unsetenv("ZELO_THREADS");
  }
  // A null pointer removes the variable, which is a different case from setting it to an empty
  // text.
  void set(const char* v) { v ? setenv("ZELO_THREADS", v, 1) : unsetenv("ZELO_THREADS"); }

 private:
  std::optional<std::string> saved_;
};

TEST(ThreadCount, RequestThenEnvironmentThenHardware) {
  ThreadsEnv env;
  // hardware_concurrency may return 0 when the count is unknown, hence the floor of one.
  const int hardware = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  struct Case {
    int requested;
    const char* env;
    int expected;
  };
  // A positive request wins over the variable, while 0 or a negative one falls through to it. A
  // variable that does not parse counts as unset, and a request of 1000 is cut to kMaxThreads.
  const Case cases[] = {{3, "5", 3}, {0, "5", 5}, {0, nullptr, hardware}, {0, "lots", hardware},
                        {0, "0", hardware}, {-1, "2", 2}, {1000, nullptr, kMaxThreads}};
  for (const Case& c : cases) {
    env.set(c.env);
    EXPECT_EQ(thread_count(c.requested), c.expected) << c.requested << " / " << (c.env ? c.env : "unset");
  }
}

TEST(SharedThreshold, RisesToTheHighestOfferAndNeverFalls) {
  SharedThreshold t;
  // Before the first offer nothing is below the threshold, not even a hugely negative value.
  EXPECT_FALSE(t.below(-1e300));
  EXPECT_TRUE(t.raise(2.0));
  EXPECT_FALSE(t.raise(1.0));
  EXPECT_FALSE(t.raise(2.0));
  EXPECT_TRUE(t.below(1.999));
  EXPECT_FALSE(t.below(2.0));  // a tie is not pruned

  SharedThreshold shared;
  std::atomic<bool> fell{false};
  std::atomic<bool> stop{false};
  // Reads the value all through the raising and notes any drop between two reads. It runs until
  // told to stop, so the raisers must be joined before the flag is set, and the flag set before
  // the watcher is joined.
  std::thread watcher([&] {
    double last = shared.value();
    while (!stop.load()) {
      const double v = shared.value();
      if (v < last) fell = true;
      last = v;
    }
  });
  std::vector<std::thread> raisers;
  for (int w = 0; w < 4; ++w)
    raisers.emplace_back([&, w] {
      // Interleaved rising and falling offers from every thread.
      for (int i = 0; i < 20000; ++i) shared.raise(static_cast<double>((i * 7919 + w * 104729) % 50000));
    });
  for (auto& r : raisers) r.join();
  stop = true;
  watcher.join();
  EXPECT_FALSE(fell.load());
  // Repeats the same offers on one thread to find the true maximum, so a raise lost between
  // threads would show as a lower shared value.
  double highest = 0;
  for (int w = 0; w < 4; ++w)
    for (int i = 0; i < 20000; ++i) highest = std::max(highest, static_cast<double>((i * 7919 + w * 104729) % 50000));
  EXPECT_EQ(shared.value(), highest);
}

TEST(RunParts, EveryPartRunsExactlyOnceOnAtMostTheThreadsAsked) {
  for (std::size_t parts : {0u, 1u, 7u, 300u}) {
    for (int threads : {1, 2, 4, 8}) {
      // One counter per part shows both a part that was skipped and a part that was handed out
      // twice.
      std::vector<std::atomic<int>> runs(parts);
      std::atomic<int> highest_worker{-1};
      const int used = run_parts(parts, threads, [&](std::size_t part, int worker) {
        runs[part].fetch_add(1);
        int seen = highest_worker.load();
        // Keeps the maximum without a lock. A failed exchange reloads the current value into seen,
        // so the loop ends once this worker is no longer higher or its number has been stored.
        while (worker > seen && !highest_worker.compare_exchange_weak(seen, worker)) {
        }
      });
      EXPECT_GE(used, 1);
      // Never more threads than parts, but at least one is reported even for zero parts: 8 threads
      // on 7 parts may use at most 7.
      EXPECT_LE(used, std::max<int>(1, std::min<int>(threads, static_cast<int>(parts))));
      // Worker numbers must lie below the returned count, so that callers can index per-worker
      // data with them.
      EXPECT_LT(highest_worker.load(), used);
      for (std::size_t p = 0; p < parts; ++p) EXPECT_EQ(runs[p].load(), 1) << parts << " parts, part " << p;
    }
  }
}

TEST(RunParts, OneThreadRunsThePartsInOrder) {
  std::vector<std::size_t> order;
  // A plain vector is enough here because a single worker makes all the calls.
  run_parts(5, 1, [&](std::size_t part, int worker) {
    EXPECT_EQ(worker, 0);
    order.push_back(part);
  });
  EXPECT_EQ(order, (std::vector<std::size_t>{0, 1, 2, 3, 4}));
}

// The exception thrown in a part must come out of run_parts with its type kept, on one thread as
// well as on several. The count below 10000 shows that the remaining parts were dropped.
TEST(RunParts, ThePartsErrorReachesTheCallerAndStopsTheHandOut) {
  for (int threads : {1, 2, 4}) {
    std::atomic<int> ran{0};
    EXPECT_THROW(run_parts(10000, threads,
                           [&](std::size_t part, int) {
                             ran.fetch_add(1);
                             if (part == 3) throw std::runtime_error("bad part");
                           }),
                 std::runtime_error);
    EXPECT_LT(ran.load(), 10000) << threads << " threads";
  }
}

TEST(RunParts, NoPartStartsOnceCancelled) {
  for (int threads : {1, 2, 4}) {
    CancelFlag cancel;
    std::atomic<int> after{0};
    run_parts(
        10000, threads,
        [&](std::size_t part, int) {
          // Tested before part 10 raises the flag, so that part does not count itself. With one
          // thread nothing may run afterwards, and with four at most three others may.
          if (cancel.cancelled()) after.fetch_add(1);
          if (part == 10) cancel.cancel();
        },
        &cancel);
    // Only parts already handed out when the flag went up may still run.
    EXPECT_LT(after.load(), threads) << threads << " threads";
  }
}

// Collects reports and detects callbacks that overlap. The callback captures this, so the object
// must outlive each reporter that uses it.
struct Recorded {
  std::mutex mutex;
  std::vector<Progress> reports;
  std::atomic<int> inside{0};
  std::atomic<bool> overlapped{false};

  ProgressCallback callback() {
    return [this](const Progress& p) {
      // Counted outside the lock: inside it, the mutex would keep the callers apart and hide an
      // overlap.
      if (inside.fetch_add(1) != 0) overlapped = true;
      {
        std::lock_guard lock(mutex);
        reports.push_back(p);
      }
      inside.fetch_sub(1);
    };
  }
};

TEST(ProgressReporter, ManyThreadsReachTheEndExactlyOnceAndNeverGoBack) {
  for (int threads : {1, 2, 4}) {
    Recorded rec;
    constexpr std::uint64_t kParts = 2000;
    // An interval of zero turns off the time limit between reports, which gives the ordering
    // checks as many reports as possible.
    ProgressReporter reporter(rec.callback(), kParts, std::chrono::milliseconds(0));
    run_parts(kParts, threads, [&](std::size_t part, int) {
      // 37 and 1999 share no factor, so 2000 parts reach each remainder and the best must end at
      // 1998. The offers jump up and down, which tests that the reported best never falls.
      reporter.offer_best(static_cast<double>((part * 37) % 1999));
      // The offer comes before the advance, so any report of finished parts already has a best
      // value to show.
      reporter.advance(1, 3);
    });
    reporter.finish();  // already finished: sends nothing more

    ASSERT_FALSE(rec.reports.empty());
    EXPECT_FALSE(rec.overlapped.load());
    int finals = 0;
    for (std::size_t i = 0; i < rec.reports.size(); ++i) {
      const Progress& p = rec.reports[i];
      EXPECT_EQ(p.planned, kParts);
      EXPECT_LE(p.done, kParts);
      // Only one report may show all parts done, even though several threads race to the end and
      // finish is called afterwards.
      if (p.done == kParts) ++finals;
      if (i > 0) {
        EXPECT_GE(p.done, rec.reports[i - 1].done);
        EXPECT_GE(p.evaluations, rec.reports[i - 1].evaluations);
        EXPECT_GE(p.elapsed_seconds, rec.reports[i - 1].elapsed_seconds);
        ASSERT_TRUE(p.best.has_value());
        EXPECT_GE(*p.best, rec.reports[i - 1].best.value_or(0.0));
      }
    }
    EXPECT_EQ(finals, 1) << threads << " threads";
    const Progress& last = rec.reports.back();
    EXPECT_EQ(last.done, kParts);
    EXPECT_EQ(last.evaluations, 3 * kParts);
    EXPECT_EQ(last.best, 1998.0);
    EXPECT_DOUBLE_EQ(last.fraction(), 1.0);
  }
}

// finish reports all 10 parts as done although only 4 were, and keeps the 100 evaluations counted
// so far. The second finish and the late advance must add neither a report nor a count.
TEST(ProgressReporter, FinishSendsTheFinalReportOnceWhenThePartsFallShort) {
  Recorded rec;
  ProgressReporter reporter(rec.callback(), 10, std::chrono::milliseconds(0));
  reporter.advance(4, 100);
  reporter.finish();
  reporter.finish();
  reporter.advance(6, 1);
  ASSERT_EQ(rec.reports.size(), 2u);
  EXPECT_EQ(rec.reports[0].done, 4u);
  EXPECT_FALSE(rec.reports[0].best.has_value());
  EXPECT_EQ(rec.reports[1].done, 10u);
  EXPECT_EQ(rec.reports[1].evaluations, 100u);
}

// With nothing planned, done equals planned from the start, and the fraction must be 1 and not a
// division by zero.
TEST(ProgressReporter, WorkPlannedAsNothingFinishesOnTheFirstReport) {
  Recorded rec;
  ProgressReporter reporter(rec.callback(), 0, std::chrono::milliseconds(0));
  reporter.finish();
  ASSERT_EQ(rec.reports.size(), 1u);
  EXPECT_EQ(rec.reports[0].done, 0u);
  EXPECT_DOUBLE_EQ(rec.reports[0].fraction(), 1.0);
}

TEST(ProgressReporter, AnUnfinishedRunNeverClaimsTheEnd) {
  Recorded rec;
  {
    // The inner scope destroys the reporter before the reports are checked, so its destruction is
    // also covered by the rule that a cancelled run shows no end.
    ProgressReporter reporter(rec.callback(), 100, std::chrono::milliseconds(0));
    CancelFlag cancel;
    run_parts(
        100, 2,
        [&](std::size_t part, int) {
          if (part == 20) cancel.cancel();
          reporter.advance(1);
        },
        &cancel);
    EXPECT_FALSE(reporter.finished());
  }
  for (const Progress& p : rec.reports) EXPECT_LT(p.done, 100u);
}

TEST(ProgressReporter, ReportsWithinTheIntervalAreSkipped) {
  Recorded rec;
  ProgressReporter reporter(rec.callback(), 1000, std::chrono::hours(1));
  // All 999 advances fall within the hour and send nothing. The last one completes the plan and
  // must be reported regardless of the interval.
  for (int i = 0; i < 999; ++i) reporter.advance(1);
  EXPECT_TRUE(rec.reports.empty());
  reporter.advance(1);
  ASSERT_EQ(rec.reports.size(), 1u);
  EXPECT_EQ(rec.reports[0].done, 1000u);
}

}  // namespace
}  // namespace zelo
