// A search split into parts (its family calls) run on several threads. Each
// thread has its own evaluators and its own top-N list; a shared threshold
// lets one thread's results prune the others' branches; the lists are merged
// at the end. The collector ranks equal values by their id tuples and a
// branch is dropped only when strictly below the threshold, so the result is
// the same whatever the number of threads, and a share of the parts merged
// with the other shares gives the result of the whole search, also when the
// shares raise each other's thresholds as they run.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "app/common/parallel_parts.h"
#include "app/common/progress_reporter.h"
#include "app/common/run_control.h"
#include "app/common/shared_threshold.h"
#include "app/optimize_artifacts/collector.h"
#include "app/optimize_artifacts/search_input.h"
#include "app/optimize_artifacts/totals_evaluator.h"
#include "core/common/error.h"

namespace zelo {

// The numbers of the parts (0 .. parts-1) that belong to the share.
std::vector<std::size_t> parts_of_share(std::size_t parts, const SearchShare& share);

// What a searcher thread holds besides its own state: its evaluators, its
// top-N list and the shared threshold.
struct SearchThread {
  CandidateEvaluator& evaluator;
  TotalsEvaluator& totals;
  ResultCollector collector;
  SharedThreshold& shared;
  double best = -std::numeric_limits<double>::infinity();  // for progress reports
  const CancelFlag* cancel = nullptr;
  std::uint32_t polls = 0;

  // A part can take seconds: its descent answers a cancel every 4,096
  // branches (a few milliseconds) instead of waiting for the part's end.
  void poll_cancel() {
    if (cancel != nullptr && (++polls & 0xfffu) == 0 && cancel->cancelled()) throw EngineError(kCancelledMessage);
  }

  // The value a branch must reach: the higher of this thread's N-th value
  // and the best N-th value of any thread (both at most the final N-th).
  double threshold() const { return std::max(collector.threshold(), shared.value()); }
  bool reaches(double v) const { return !(v < threshold()); }
  void offer(const Combination& c, double v) {
    collector.offer(c, v);
    best = std::max(best, v);
    if (collector.full()) shared.raise(collector.threshold());
  }
};

// Runs `run(searcher, part)` for every part of the share on the input's
// threads; `make(thread)` builds a thread's searcher. Returns the merged N best.
// `own` may bring the other threads' evaluators, already used to set the
// search up (their evaluations are counted).
// Progress counts the share's parts; a cancelled search fails (it has no result).
template <class Searcher, class Make, class Run>
std::vector<ScoredCombination> run_split(const SearchInput& in, std::size_t parts, Make&& make, Run&& run,
                                         std::vector<ThreadEvaluators> own = {}) {
  const std::vector<std::size_t> mine = parts_of_share(parts, in.share);
  const int threads = in.more_evaluators ? std::clamp<int>(in.threads, 1, std::max<int>(1, static_cast<int>(mine.size()))) : 1;
  SharedThreshold shared;
  while (own.size() + 1 < static_cast<std::size_t>(threads)) own.push_back(in.more_evaluators());
  std::vector<std::unique_ptr<SearchThread>> state;
  std::vector<std::unique_ptr<Searcher>> searchers;
  const RunControl none;
  const RunControl& control = in.control ? *in.control : none;
  for (int t = 0; t < threads; ++t) {
    CandidateEvaluator& e = t == 0 ? in.evaluator : *own[t - 1].evaluator;
    TotalsEvaluator& b = t == 0 ? in.totals : *own[t - 1].totals;
    state.push_back(std::make_unique<SearchThread>(SearchThread{e, b, ResultCollector(in.keep), shared}));
    state.back()->cancel = control.cancel;
    searchers.push_back(make(*state.back()));
  }
  ProgressReporter progress(control.on_progress, mine.size(), control.progress_interval);
  // Bounds taken while the search was set up count from the start.
  std::uint64_t set_up = in.evaluator.evaluations() + in.totals.evaluations();
  for (const ThreadEvaluators& e : own) set_up += e.evaluator->evaluations() + e.totals->evaluations();
  progress.advance(0, set_up);
  run_parts(
      mine.size(), threads,
      [&](std::size_t i, int worker) {
        SearchThread& s = *state[worker];
        if (control.exchange_threshold) shared.raise(control.exchange_threshold(shared.value()));
        const auto spent = [&] { return s.evaluator.evaluations() + s.totals.evaluations(); };
        const std::uint64_t before = spent();
        run(*searchers[worker], mine[i]);
        if (s.best > -std::numeric_limits<double>::infinity()) progress.offer_best(s.best);
        progress.advance(1, spent() - before);
      },
      control.cancel);
  throw_if_cancelled(control);
  progress.finish();
  ResultCollector merged(in.keep);
  for (const auto& s : state)
    for (const ScoredCombination& r : s->collector.sorted()) merged.offer(r.artifacts, r.value);
  if (in.other_evaluations)
    for (const ThreadEvaluators& e : own) *in.other_evaluations += e.evaluator->evaluations() + e.totals->evaluations();
  return merged.sorted();
}

}  // namespace zelo
