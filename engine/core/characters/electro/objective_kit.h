// Pieces shared by the Electro and Cryo members' target functions: a target
// function built from plain functions of its captured options, set
// configurations, and hits read through the simple builder.
#pragma once

#include <initializer_list>
#include <memory>

#include "core/damage/simple_builder.h"
#include "core/target_function/target_function.h"

namespace zelo::objective {

struct SetOption {
  ArtifactSetName set;
  const char* key;
  double value;
};

// The all-default configuration with the given set options changed.
ArtifactEffectConfig sets_with(std::initializer_list<SetOption> options);

// How much of a recharge demand the set-up meets: min(Recharge, demand) /
// demand. A demand of 0 or less (a function created without options) asks
// for nothing and counts as met.
double recharge_share(SimpleGraph& g, double demand);

// A filled builder's hit at the character's level against the enemy.
DamageOutput compute(const SimpleDamageBuilder& b, SimpleGraph& g, const TargetFunctionContext& ctx, Element e,
                     SkillType s);

// One hit with a plain ATK multiplier (and an optional bonus) on top of the graph.
DamageOutput atk_hit(SimpleGraph& g, const TargetFunctionContext& ctx, double ratio, Element e, SkillType s,
                     double bonus = 0.0);

// The character's own damage entry `index`, extras included, with its skill
// options from `skill` (default: none).
DamageOutput entry(SimpleGraph& g, const TargetFunctionContext& ctx, int index, const ConfigValue& skill = {});

// rate · reaction expectation + (1 − rate) · plain expectation; a hit without
// that reaction counts as plain.
double aggravate_mix(const DamageOutput& o, double rate);
double melt_mix(const DamageOutput& o, double rate);

// A target function given by plain functions: the objective of its options,
// and optionally its default set configuration and its hint.
template <class Options>
class Objective final : public TargetFunction {
 public:
  using Fn = double (*)(const Options&, SimpleGraph&, const TargetFunctionContext&);
  using Sets = ArtifactEffectConfig (*)();
  using Hint = OptimizationHint (*)();

  Objective(Options o, Fn fn, Sets sets, Hint hint) : options_(o), fn_(fn), sets_(sets), hint_(hint) {}

  OptimizationHint optimization_hint() const override {
    return hint_ != nullptr ? hint_() : TargetFunction::optimization_hint();
  }
  ArtifactEffectConfig default_artifact_config() const override {
    return sets_ != nullptr ? sets_() : ArtifactEffectConfig::all_default();
  }
  double objective(SimpleGraph& g, const TargetFunctionContext& ctx) const override { return fn_(options_, g, ctx); }

 private:
  Options options_;
  Fn fn_;
  Sets sets_;
  Hint hint_;
};

template <class Options>
std::unique_ptr<TargetFunction> make(Options o, typename Objective<Options>::Fn fn,
                                     typename Objective<Options>::Sets sets = nullptr,
                                     typename Objective<Options>::Hint hint = nullptr) {
  return std::make_unique<Objective<Options>>(o, fn, sets, hint);
}

// Options of a function that has none.
struct NoOptions {};

}  // namespace zelo::objective
