/*
 * Turns one request into a ranked list of combinations. The objective is built before the setup
 * because it may supply the artifact effect config the setup needs; the filtered pool, evaluators
 * and limits then go into one SearchInput for the chosen algorithm. That input holds references,
 * spans and pointers to locals of optimize_single, so they must stay alive until the search
 * returns.
 */
#include "app/optimize_artifacts/optimize_single.h"

#include <algorithm>

#include "api/prepare.h"
#include "app/common/evaluator.h"
#include "app/optimize_artifacts/hint_filter.h"
#include "app/optimize_artifacts/search_input.h"
#include "app/common/run_control.h"
#include "app/optimize_artifacts/split_search.h"
#include "app/optimize_artifacts/totals_evaluator.h"

namespace zelo {

namespace {

// An empty list restricts nothing, just like a missing one, so a slot cannot be emptied by naming
// no stats.
bool allowed(const std::optional<std::vector<StatName>>& list, StatName main) {
  return !list || list->empty() || std::find(list->begin(), list->end(), main) != list->end();
}

std::vector<OptimizationEntry> with_ratios(const std::vector<ScoredCombination>& ranked) {
  std::vector<OptimizationEntry> out;
  out.reserve(ranked.size());
  // The list arrives best first, so its front is the divisor: values 200 and 150 get ratios 1 and
  // 0.75.
  const double best = ranked.empty() ? 0.0 : ranked.front().value;
  // value / best, except that the best itself (and its equals) is exactly 1
  // even when the best value is 0.
  for (const ScoredCombination& r : ranked)
    out.push_back({r.artifacts, r.value, r.value == best ? 1.0 : r.value / best});
  return out;
}

}  // namespace

std::vector<const Artifact*> apply_main_stat_filter(std::span<const Artifact* const> pool,
                                                    const std::optional<ArtifactFilterConfig>& filter) {
  std::vector<const Artifact*> out;
  out.reserve(pool.size());
  for (const Artifact* a : pool) {
    const StatName main = a->main_stat.first;
    const bool keep = !filter || (a->slot == ArtifactSlotName::Sand && allowed(filter->sand_main_stat, main)) ||
                      (a->slot == ArtifactSlotName::Goblet && allowed(filter->goblet_main_stat, main)) ||
                      (a->slot == ArtifactSlotName::Head && allowed(filter->head_main_stat, main)) ||
                      a->slot == ArtifactSlotName::Flower || a->slot == ArtifactSlotName::Feather;
    if (keep) out.push_back(a);
  }
  return out;
}

SingleOptimization optimize_single(const OptimizeArtifactInterface& request, std::span<const Artifact* const> pool,
                                   std::size_t keep, FormulaUse formula, const RunControl& control) {
  const CharacterCommon character = build_character(request.character);
  const WeaponCommon weapon = build_weapon(request.weapon);
  const std::unique_ptr<TargetFunction> objective =
      make_objective(request.target_function, character, weapon, formula, control.cancel);
  const std::vector<const Artifact*> filtered = apply_main_stat_filter(pool, request.filter);
  // A config in the request replaces the objective's default as a whole; the two are not merged.
  const ArtifactEffectConfig config = request.artifact_config ? *request.artifact_config
                                                              : objective->default_artifact_config();
  const CharacterSetup setup = build_setup(request.character, request.weapon, request.buffs, config);

  const StatMinimums minimums = StatMinimums::from(request.constraint, &setup.character);
  const SetFilter set_filter = SetFilter::from(request.constraint);
  CandidateEvaluator evaluator(setup, *objective, minimums, Enemy::default_enemy(), set_filter);
  TotalsEvaluator totals(setup, *objective, minimums);
  std::uint64_t other_evaluations = 0;
  SearchInput in{filtered, evaluator, totals, SetRequirement::from(request.constraint), keep};
  in.set_filter = set_filter;
  in.threads = thread_count(request.threads.value_or(control.threads));
  // Each call builds a fresh objective and two evaluators over it. The objective sits on the heap,
  // so moving `e` leaves the address given to the evaluators unchanged.
  in.more_evaluators = [&] {
    ThreadEvaluators e;
    e.objective = make_objective(request.target_function, character, weapon, formula, control.cancel);
    e.evaluator = std::make_unique<CandidateEvaluator>(setup, *e.objective, minimums, Enemy::default_enemy(), set_filter);
    e.totals = std::make_unique<TotalsEvaluator>(setup, *e.objective, minimums);
    return e;
  };
  // With index 1 and count 3 this search takes parts 1, 4, 7 and so on; a request without a part
  // runs them all.
  if (request.part) in.share = {static_cast<int>(request.part->index), static_cast<int>(request.part->count)};
  in.other_evaluations = &other_evaluations;
  in.control = &control;
  // Judging a set irrelevant from probes holds only if the objective reads the same nodes whatever
  // the values. Otherwise the pointers stay null and no set is skipped on those grounds.
  if (objective->reads_fixed()) {
    in.setup = &setup;
    in.objective = objective.get();
    in.minimums = minimums;
  }
  std::vector<ScoredCombination> ranked;
  switch (request.algorithm) {
    case SingleOptimizeAlgorithm::AStar: ranked = a_star_search(in); break;
    case SingleOptimizeAlgorithm::Naive: ranked = naive_search(in); break;
    case SingleOptimizeAlgorithm::Heuristic: ranked = heuristic_search(in, objective->optimization_hint()); break;
  }
  // Adds the counts of the first thread's two evaluators to what the search reported for its other
  // threads.
  return {with_ratios(ranked), evaluator.evaluations() + totals.evaluations() + other_evaluations};
}

}  // namespace zelo
