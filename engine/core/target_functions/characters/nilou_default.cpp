// Nilou's objective, a weighted rotation: `e_ratio` Luminous Illusions,
// `q_ratio` bursts, `bloom_ratio` blooms of her own and `other_bloom_ratio`
// Bountiful Cores of a teammate with `other_em` mastery, which her Max HP
// strengthens (second passive). Without options every weight is 0 and the
// objective would be 0 for every candidate, which ranks nothing: a rotation
// with no weight at all takes the client's default weights instead.
#include "core/characters/hydro/nilou.h"
#include "core/characters/hydro/nilou_tables.h"
#include "core/damage/level_tables.h"
#include "core/damage/transformative.h"
#include "core/target_functions/characters/pyro_hydro_objective.h"

namespace zelo {

namespace {

using nilou::Id;
using A = AttributeName;

struct Options {
  double e_ratio, q_ratio, bloom_ratio, other_em, other_bloom_ratio;
};

constexpr Options kClientDefaults{5, 1, 3, 1000, 7};

// One bloom of a teammate with `em` mastery, its core strengthened by Nilou.
double teammate_bloom(double em, SimpleGraph& g, const TargetFunctionContext& ctx) {
  const double bonus = ctx.character.has_talent2 ? nilou::bountiful_core_bonus(g.get_value(A::HP)) : 0.0;
  const double res = ctx.enemy.res_of(Element::Dendro) - (g.get_value(A::ResMinusBase) + g.get_value(A::ResMinusDendro));
  return (transformative_mastery_factor(em) + bonus) * 2.0 * reaction_level_multiplier(ctx.character.level) *
         resistance_multiplier(res);
}

double nilou_default(const Options& o, SimpleGraph& g, const TargetFunctionContext& ctx) {
  static const OptionValues none;
  double v = 0;
  if (o.e_ratio != 0) v += o.e_ratio * objective::entry(CharacterName::Nilou, Id::E41, none, g, ctx).normal.expectation;
  if (o.q_ratio != 0) v += o.q_ratio * objective::entry(CharacterName::Nilou, Id::Q1, none, g, ctx).normal.expectation;
  if (o.bloom_ratio != 0) v += o.bloom_ratio * classic_reaction(ClassicReaction::Bloom, ctx.character.level, g, ctx.enemy);
  if (o.other_bloom_ratio != 0) v += o.other_bloom_ratio * teammate_bloom(o.other_em, g, ctx);
  return v;
}

const bool registered = register_target_function(
    TargetFunctionName::NilouDefault,
    {[](const OptionValues& o, const CharacterCommon&, const WeaponCommon&) -> std::unique_ptr<TargetFunction> {
      Options opts{o.number("e_ratio"), o.number("q_ratio"), o.number("bloom_ratio"), o.number("other_em"),
                   o.number("other_bloom_ratio")};
      if (opts.e_ratio == 0 && opts.q_ratio == 0 && opts.bloom_ratio == 0 && opts.other_bloom_ratio == 0)
        opts = kClientDefaults;
      return objective::make(opts, nilou_default, [] {
        return objective::sets_with(
            {{ArtifactSetName::TenacityOfTheMillelith, "rate", 1}, {ArtifactSetName::FlowerOfParadiseLost, "stack", 4}});
      });
    }});

}  // namespace

}  // namespace zelo
