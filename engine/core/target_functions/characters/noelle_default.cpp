// Noelle's objective: her first normal hit in Sweeping Time, with the ATK her
// burst converts from DEF.
#include "core/characters/anemo/objective_kit.h"
#include "core/characters/geo/noelle.h"

namespace zelo {

namespace {

using namespace kit;

// The objective has no settings, so its option type is a bare int that is never read.
double objective(const int&, SimpleGraph& g, const TargetFunctionContext& ctx) {
  const CharacterCommon& c = ctx.character;
  SimpleDamageBuilder b;
  b.add_atk_ratio(rows::kMultiplierLabel, rows::value(noelle::kNormalP1, c));
  // The share is a fraction of DEF taken from the burst's talent level; constellation 6 adds a
  // constant on top, and below that the extra term is 0.
  const double share = rows::value(noelle::kBurstP3, c) + (c.constellation >= 6 ? noelle::kC6DefToAtk : 0.0);
  // The converted ATK goes into this hit's builder, not into the graph: DEF 2000 at a share of 0.5
  // would add 1000.
  b.add_atk("诺艾尔：大扫除", g.get_value(AttributeName::DEF) * share);
  return hit(b, g, ctx, Element::Geo, SkillType::NormalAttack, c.level).normal.expectation;
}

ArtifactEffectConfig sets() { return sets_with({{ArtifactSetName::HuskOfOpulentDreams, "level", {4.0}}}); }

const bool registered = register_target_function(TargetFunctionName::NoelleDefault,
                                                 {[](const OptionValues&, const CharacterCommon&, const WeaponCommon&) {
                                                   return make_objective(0, objective, sets);
                                                 }});

}  // namespace

}  // namespace zelo
