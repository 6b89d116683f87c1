// Flins's objective, one rotation: his burst (initial hit, two middle phases,
// two more at Ascendant Gleam with thunderclouds, the final phase),
// `symphonies` Thunderous Symphonies after Northland Spearstorm (with the
// additional hit at Ascendant Gleam) and their C2 strikes, and `strikes`
// thundercloud strikes he contributes to.
#include "core/characters/electro/flins_tables.h"
#include "core/characters/electro/objective_kit.h"
#include "core/damage/transformative.h"

namespace zelo {

namespace {

using namespace objective;

struct Options {
  double symphonies, strikes;
};

double flins_default(const Options& o, SimpleGraph& g, const TargetFunctionContext& ctx) {
  using namespace flins;
  const CharacterCommon& c = ctx.character;
  const bool ascendant = at_least(c.party.moonsign, Moonsign::AscendantGleam);
  const auto e = [&](int index) { return entry(g, ctx, index).normal.expectation; };
  double v = e(Q1) + (ascendant ? 4.0 : 2.0) * e(Q2) + e(Q3);
  double symphony = e(E1) + e(QSymphony) + (ascendant ? e(QSymphonyExtra) : 0.0);
  if (c.constellation >= 2) symphony += e(NormalC2);
  v += o.symphonies * symphony;
  return v + o.strikes * lunar_reaction_damage(LunarReaction::LunarCharged, c.level, g, ctx.enemy, c.party).strike;
}

const bool registered = register_target_function(
    TargetFunctionName::FlinsDefault, {[](const OptionValues& o, const CharacterCommon&, const WeaponCommon&) {
      return make(Options{o.number("symphonies", 2), o.number("strikes", 6)}, flins_default, [] {
        return sets_with({{ArtifactSetName::GildedDreams, "same_count", 1},
                          {ArtifactSetName::GildedDreams, "diff_count", 2},
                          {ArtifactSetName::GildedDreams, "rate", 1}});
      });
    }});

}  // namespace

}  // namespace zelo
