// Escoffier's objective: her skill's hit, six Frosty Parfaits of her Cooking
// Mek and her burst. It carries the hint the artifact ranking and the
// heuristic search use.
#include "core/characters/cryo/escoffier_tables.h"
#include "core/characters/electro/objective_kit.h"

namespace zelo {

namespace {

using namespace objective;
using S = StatName;
using Set = ArtifactSetName;

double escoffier_default(const NoOptions&, SimpleGraph& g, const TargetFunctionContext& ctx) {
  const auto e = [&](int index) { return entry(g, ctx, index).normal.expectation; };
  return e(escoffier::E1) + 6.0 * e(escoffier::EFrostyParfait) + e(escoffier::Q1);
}

OptimizationHint escoffier_hint() {
  OptimizationHint h;
  h.weights[1] = 1.0;   // ATK %
  h.weights[6] = 0.3;   // energy recharge
  h.weights[8] = 1.0;   // crit rate
  h.weights[9] = 1.0;   // crit damage
  h.weights[15] = 2.0;  // Cryo bonus
  h.sand_main_stats = {S::ATKPercentage, S::ElementalMastery, S::Recharge};
  h.goblet_main_stats = {S::CryoBonus, S::ATKPercentage};
  h.head_main_stats = {S::CriticalRate, S::CriticalDamage, S::ATKPercentage};
  h.recommended_sets = {{Set::BlizzardStrayer, Set::EchoesOfAnOffering, Set::ShimenawasReminiscence,
                         Set::EchoesOfAnOffering}};
  h.very_critical_sets = {{Set::BlizzardStrayer}};
  h.normal_threshold = 0.75;
  h.critical_threshold = 0.5;
  h.very_critical_threshold = 0.1;
  return h;
}

const bool registered = register_target_function(
    TargetFunctionName::EscoffierDefault, {[](const OptionValues&, const CharacterCommon&, const WeaponCommon&) {
      return make(
          NoOptions{}, escoffier_default,
          [] {
            return sets_with(
                {{Set::BlizzardStrayer, "critical_bonus", 0.4}, {Set::GoldenTroupe, "rate", 1.0}});
          },
          escoffier_hint);
    }});

}  // namespace

}  // namespace zelo
