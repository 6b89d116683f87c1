// Values a candidate given only its summed stats and the sets of its five
// pieces, which is all a bound of the search is. For every set signature the
// graph is assembled once with each artifact stat routed through a parameter
// node, and compiled (GraphTape): whatever does not depend on the parameters
// is computed once, and the nodes the objective and the minimums read are
// recomputed from the nineteen totals by a straight-line program. A bound is
// then that program and the objective's reads of settled values, instead of
// assembling the graph again (stat by stat, set effect by set effect, buff by
// buff) for every bound.
//
// The value equals the assembled graph's up to rounding (a stat added as a
// plain value lands beside the set effects' additions instead of before
// them): the searches use it for bounds, values and minimums loosened by a
// relative 1e-12 so that rounding never drops a combination, and value real
// combinations with the graph itself.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

#include "app/common/constraint.h"
#include "app/optimize_artifacts/bound_artifact.h"
#include "app/optimize_artifacts/search_input.h"
#include "core/damage/enemy.h"
#include "core/setup/character_setup.h"
#include "core/target_function/target_function.h"

namespace zelo {

using SlotSets = std::array<ArtifactSetName, kSlotCount>;

// Each search thread owns one and writes to it on every bound: a cache line of
// its own keeps a neighbour's writes from evicting what another thread reads.
class alignas(64) TotalsEvaluator {
 public:
  TotalsEvaluator(const CharacterSetup& setup, const TargetFunction& objective, StatMinimums minimums,
                  Enemy enemy = Enemy::default_enemy());
  ~TotalsEvaluator();

  // The sets of the five pieces valued from now on (Empty: no set).
  void use_sets(const SlotSets& sets);

  // The objective of the selected sets with these totals, or none when they
  // miss a minimum.
  std::optional<double> evaluate(const StatTotals& totals);

  std::uint64_t evaluations() const { return evaluations_; }

  // The compiled program of the selected sets: nodes and edges computed per
  // evaluation, and the nodes depending on the totals at all.
  struct ProgramSize {
    int nodes = 0, edges = 0, dependent_nodes = 0;
  };
  ProgramSize program_size() const;

  // A bound raised by the rounding its value may carry.
  static double loosened(double v) { return v + 1e-12 * (v < 0 ? -v : v); }

 private:
  struct Prepared;
  Prepared& prepare(const SlotSets& sets);

  const CharacterSetup& setup_;
  const TargetFunction& objective_;
  StatMinimums minimums_;
  bool check_minimums_;
  Enemy enemy_;
  std::unordered_map<std::uint64_t, std::unique_ptr<Prepared>> prepared_;
  // Sets selected lately, by slot (unsorted), in front of the map: a search
  // switches among a few signatures, and the map's lookup (sorting, hashing
  // modulo a prime) cost as much as a bound.
  struct Recent {
    std::uint64_t slots = ~std::uint64_t{0};
    Prepared* prepared = nullptr;
  };
  std::array<Recent, 64> recent_{};
  Prepared* current_ = nullptr;
  SlotSets current_sets_{};
  std::uint64_t evaluations_ = 0;
};

}  // namespace zelo
