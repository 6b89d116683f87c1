// What every single-character search receives and returns.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "app/common/constraint.h"
#include "app/common/evaluator.h"
#include "app/common/run_control.h"
#include "core/artifact/artifact.h"
#include "core/setup/character_setup.h"
#include "core/target_function/target_function.h"

namespace zelo {

inline constexpr int kSlotCount = 5;
class TotalsEvaluator;

// One artifact per slot, flower to head; null leaves the slot empty.
using Combination = std::array<const Artifact*, kSlotCount>;

struct ScoredCombination {
  Combination artifacts;
  double value;
};

// Another thread's own evaluators, over its own objective (an objective may
// keep state between calls).
struct ThreadEvaluators {
  std::unique_ptr<TargetFunction> objective;
  std::unique_ptr<CandidateEvaluator> evaluator;
  std::unique_ptr<TotalsEvaluator> totals;
  ThreadEvaluators();
  ThreadEvaluators(ThreadEvaluators&&) noexcept;
  ThreadEvaluators& operator=(ThreadEvaluators&&) noexcept;
  ~ThreadEvaluators();
};

// Which of the search's parts to run: those whose number leaves `index`
// when divided by `count` (all of them by default).
struct SearchShare {
  int index = 0;
  int count = 1;
};

struct SearchInput {
  std::span<const Artifact* const> pool;  // already filtered
  CandidateEvaluator& evaluator;  // real combinations
  TotalsEvaluator& totals;        // bounds: summed stats and the sets they are valued with
  SetRequirement sets;
  std::size_t keep;  // results kept (N)
  // Runs of set pieces no admitted combination is searched in are skipped;
  // the evaluator refuses the rest.
  SetFilter set_filter = {};
  // Threads beyond the first need their own evaluators; without a maker the
  // search runs on one thread.
  int threads = 1;
  std::function<ThreadEvaluators()> more_evaluators = {};
  SearchShare share = {};
  // The evaluations of the other threads' evaluators are added here.
  std::uint64_t* other_evaluations = nullptr;
  // Cancellation and progress (none: never cancelled, nothing reported).
  const RunControl* control = nullptr;
  // The request itself, to judge which set bonuses can matter; without it
  // every set is searched. Left out for objectives whose reads may change
  // with the values (TargetFunction::reads_fixed).
  const CharacterSetup* setup = nullptr;
  const TargetFunction* objective = nullptr;
  StatMinimums minimums = {};
};

inline int slot_index(const Artifact& a) { return static_cast<int>(a.slot); }

// Partial and complete combinations the exhaustive search may build before it
// fails with a message saying what to narrow: a few minutes of evaluations.
inline constexpr std::uint64_t kExhaustiveBudget = 60'000'000;

// Each search returns its results best first.
std::vector<ScoredCombination> exhaustive_search(const SearchInput& in, std::uint64_t budget = kExhaustiveBudget);
std::vector<ScoredCombination> a_star_search(const SearchInput& in);
std::vector<ScoredCombination> naive_search(const SearchInput& in);

}  // namespace zelo
