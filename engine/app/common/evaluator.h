// One candidate evaluation: refuse a candidate whose set bonuses the set
// filter does not admit, assemble a simple graph for the set-up and the
// candidate's artifacts, check the minimum stats, call the objective. It is
// the inner loop of every search, so nothing here allocates, and the part of
// the graph that does not depend on the artifacts is assembled once; one
// working graph is set back to it before each candidate.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "app/common/constraint.h"
#include "core/damage/enemy.h"
#include "core/setup/character_setup.h"
#include "core/target_function/target_function.h"

namespace zelo {

class CandidateEvaluator {
 public:
  CandidateEvaluator(const CharacterSetup& setup, const TargetFunction& objective, StatMinimums minimums,
                     Enemy enemy = Enemy::default_enemy(), SetFilter sets = {})
      : setup_(setup),
        objective_(objective),
        minimums_(minimums),
        check_minimums_(minimums.any()),
        enemy_(enemy),
        sets_(sets),
        check_sets_(sets.any()) {
    build_attribute_before_artifacts(base_, setup_);
    work_ = base_;
    work_.checkpoint();
  }

  // The objective, or none when the candidate's sets are refused or it misses
  // a minimum (the objective is then not called; a refusal by sets assembles
  // nothing and counts no evaluation). Null entries are empty slots.
  std::optional<double> evaluate(std::span<const Artifact* const> artifacts) {
    if (check_sets_ && !sets_.admits(artifacts)) return std::nullopt;
    SimpleGraph& g = fresh_graph();
    build_attribute_from_artifacts(g, setup_, artifacts);
    if (check_minimums_ && !minimums_.passes(g)) return std::nullopt;
    return objective_.objective(g, TargetFunctionContext{setup_.character, setup_.weapon, artifacts, enemy_});
  }

  // The objective whatever the minimums say (for probing how it responds).
  double objective_only(std::span<const Artifact* const> artifacts) {
    SimpleGraph& g = fresh_graph();
    build_attribute_from_artifacts(g, setup_, artifacts);
    return objective_.objective(g, TargetFunctionContext{setup_.character, setup_.weapon, artifacts, enemy_});
  }

  std::uint64_t evaluations() const { return evaluations_; }

 private:
  // The working graph, set back to the base graph.
  SimpleGraph& fresh_graph() {
    ++evaluations_;
    work_.rewind_to(base_);
    return work_;
  }

  const CharacterSetup& setup_;
  const TargetFunction& objective_;
  StatMinimums minimums_;
  bool check_minimums_;
  Enemy enemy_;
  SetFilter sets_;
  bool check_sets_;
  SimpleGraph base_;  // never read: reading would settle its derived values
  SimpleGraph work_;  // a copy of base_ plus the candidate being evaluated
  std::uint64_t evaluations_ = 0;
};

}  // namespace zelo
