// Lohen's objective: one Masterstroke, that is its attack string once, three
// Etched Into Bone and Soul of four hits and Manifest Judgment's six, with
// 60 Will to Win (what one of the first passive's strong hits adds), High
// Spirits and the sixth constellation's CRIT DMG, under Blizzard Strayer
// against a Cryo-affected opponent.
#include "core/characters/cryo/lohen_tables.h"
#include "core/characters/electro/objective_kit.h"

namespace zelo {

namespace {

using namespace objective;

ConfigValue assumed_skill_options() {
  ConfigValue v;
  v.variant = "Lohen";
  for (const auto& [k, x] : {std::pair{"will_to_win", 60.0}, std::pair{"high_spirits", 1.0}, std::pair{"c6", 1.0}})
    v.values.set(k, {x});
  return v;
}

struct Weighted {
  int entry;
  double weight;
};

constexpr Weighted kMasterstroke[] = {
    {lohen::ENormal1, 1}, {lohen::ENormal2, 1},  {lohen::ENormal3, 3}, {lohen::ENormal4, 1},
    {lohen::ENormal51, 1}, {lohen::ENormal52, 1}, {lohen::E1, 12},     {lohen::Q1, 6},
};

double lohen_default(const ConfigValue& skill, SimpleGraph& g, const TargetFunctionContext& ctx) {
  double sum = 0;
  for (const Weighted& w : kMasterstroke) sum += w.weight * entry(g, ctx, w.entry, skill).normal.expectation;
  return sum;
}

const bool registered = register_target_function(
    TargetFunctionName::LohenDefault, {[](const OptionValues&, const CharacterCommon&, const WeaponCommon&) {
      return make(assumed_skill_options(), lohen_default,
                  [] { return sets_with({{ArtifactSetName::BlizzardStrayer, "critical_bonus", 0.2}}); });
    }});

}  // namespace

}  // namespace zelo
