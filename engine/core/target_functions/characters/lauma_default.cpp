// Lauma's objective: one held skill spending three Verdant Dew (its second hit
// is Lunar-Bloom DMG), frostgrove_count Frostgrove Sanctuary attacks and, from
// her sixth constellation, their eight Lunar-Bloom additions and
// c6_normal_count converted Normal Attacks. Below Ascendant Gleam her first
// passive lets Hyperbloom crit instead, and her kit rests on that support:
// hyperbloom_count Hyperblooms with her crit and Pale Hymn count as well. The
// whole counts by energy recharge up to recharge_demand.
#include "core/characters/anemo/objective_kit.h"
#include "core/damage/transformative.h"

namespace zelo {

namespace {

using namespace kit;

constexpr double kC6FrostgroveHits = 8.0;

struct Options {
  double frostgrove_count, c6_normal_count, hyperbloom_count, recharge_demand;
  int hold, frostgrove, frostgrove_c6, normal_c6;
  ConfigValue skill;
};

double objective(const Options& o, SimpleGraph& g, const TargetFunctionContext& ctx) {
  const CharacterCommon& c = ctx.character;
  double d = entry_hit(g, ctx, o.hold, o.skill).normal.expectation +
             o.frostgrove_count * entry_hit(g, ctx, o.frostgrove).normal.expectation;
  if (c.constellation >= 6)
    d += kC6FrostgroveHits * entry_hit(g, ctx, o.frostgrove_c6).normal.expectation +
         o.c6_normal_count * entry_hit(g, ctx, o.normal_c6).normal.expectation;
  if (!at_least(c.party.moonsign, Moonsign::AscendantGleam) && o.hyperbloom_count > 0)
    d += o.hyperbloom_count * classic_reaction(ClassicReaction::Hyperbloom, c.level, g, ctx.enemy);
  return d * recharge_share(g, o.recharge_demand);
}

ArtifactEffectConfig sets() { return sets_with({{ArtifactSetName::DeepwoodMemories, "rate", {1.0}}}); }

std::unique_ptr<TargetFunction> create(const OptionValues& o, const CharacterCommon& c, const WeaponCommon&) {
  return make_objective(Options{std::max(0.0, o.number("frostgrove_count")), std::max(0.0, o.number("c6_normal_count")),
                                std::max(0.0, o.number("hyperbloom_count")), o.number("recharge_demand", 1.0),
                                entry_index(c, "E3"), entry_index(c, "E4"), entry_index(c, "E4_C6"),
                                entry_index(c, "Normal_C6"), skill_options(c, {{"verdant_dew", 3.0}})},
                        objective, sets);
}

const bool registered = register_target_function(TargetFunctionName::LaumaDefault, {create});

}  // namespace

}  // namespace zelo
