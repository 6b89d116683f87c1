// Ineffa's objective, one burst rotation: her burst, `discharges` Birgitta
// discharges with the Lunar-Charged extra attack each (first passive), the
// Punishment Edict (C2), and `strikes` thundercloud strikes she contributes
// to, with her C6 strike after every second of them (strikes come about every
// 2 s, the C6 strike at most every 3.5 s).
#include "core/characters/electro/ineffa_tables.h"
#include "core/characters/electro/objective_kit.h"
#include "core/damage/transformative.h"

namespace zelo {

namespace {

using namespace objective;

struct Options {
  double discharges, strikes;
};

double ineffa_default(const Options& o, SimpleGraph& g, const TargetFunctionContext& ctx) {
  using namespace ineffa;
  const CharacterCommon& c = ctx.character;
  const auto e = [&](int index) { return entry(g, ctx, index).normal.expectation; };
  double v = e(Q1) + o.discharges * (e(E2) + (c.has_talent1 ? e(Talent1) : 0.0));
  if (c.constellation >= 2) v += e(QC2);
  if (c.constellation >= 6) v += 0.5 * o.strikes * e(C6);
  return v + o.strikes * lunar_reaction_damage(LunarReaction::LunarCharged, c.level, g, ctx.enemy, c.party).strike;
}

const bool registered = register_target_function(
    TargetFunctionName::IneffaDefault, {[](const OptionValues& o, const CharacterCommon&, const WeaponCommon&) {
      return make(Options{o.number("discharges", 8), o.number("strikes", 10)}, ineffa_default, [] {
        return sets_with({{ArtifactSetName::GildedDreams, "same_count", 1},
                          {ArtifactSetName::GildedDreams, "diff_count", 2},
                          {ArtifactSetName::GildedDreams, "rate", 1}});
      });
    }});

}  // namespace

}  // namespace zelo
