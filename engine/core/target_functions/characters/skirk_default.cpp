// Skirk's objective: three Seven-Phase Flash combos after Havoc: Extinction
// with three Void Rifts absorbed, and Havoc: Ruin with 62 Serpent's
// Subtlety. It carries the hint the artifact ranking and the heuristic search
// use.
#include "core/characters/cryo/skirk_tables.h"
#include "core/characters/electro/objective_kit.h"

namespace zelo {

namespace {

using namespace objective;
using S = StatName;

struct Options {
  ConfigValue skill;
};

Options skirk_options() {
  Options o;
  o.skill.variant = "Skirk";
  o.skill.values.set("cunning_stacks", {62.0});
  o.skill.values.set("seven_phase_mode", {1.0});
  o.skill.values.set("void_rift_count", {3.0});
  return o;
}

double skirk_default(const Options& o, SimpleGraph& g, const TargetFunctionContext& ctx) {
  const auto e = [&](int index) { return entry(g, ctx, index, o.skill).normal.expectation; };
  double combo = 0;
  for (int i = skirk::Skill1; i <= skirk::Skill5; ++i) combo += e(i);
  return 3.0 * combo + 5.0 * e(skirk::BurstSlash) + e(skirk::BurstFinalSlash);
}

OptimizationHint skirk_hint() {
  OptimizationHint h;
  h.weights[1] = 1.0;   // ATK %
  h.weights[8] = 1.0;   // crit rate
  h.weights[9] = 1.0;   // crit damage
  h.weights[15] = 1.0;  // Cryo bonus
  h.sand_main_stats = {S::ATKPercentage, S::CriticalRate, S::CriticalDamage};
  h.goblet_main_stats = {S::CryoBonus, S::ATKPercentage};
  h.head_main_stats = {S::CriticalRate, S::CriticalDamage, S::ATKPercentage};
  h.normal_threshold = 0.75;
  h.critical_threshold = 0.5;
  h.very_critical_threshold = 0.1;
  return h;
}

const bool registered = register_target_function(
    TargetFunctionName::SkirkDefault, {[](const OptionValues&, const CharacterCommon&, const WeaponCommon&) {
      return make(
          skirk_options(), skirk_default,
          [] {
            return sets_with({{ArtifactSetName::FinaleOfTheDeepGalleries, "rate1", 1.0},
                              {ArtifactSetName::FinaleOfTheDeepGalleries, "rate2", 1.0},
                              {ArtifactSetName::BlizzardStrayer, "critical_bonus", 0.4}});
          },
          skirk_hint);
    }});

}  // namespace

}  // namespace zelo
