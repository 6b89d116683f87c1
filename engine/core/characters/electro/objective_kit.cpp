/*
 * Implements the shared steps of target functions: preparing set options, weighing recharge, and
 * turning a builder and a graph into damage. The hit helpers fill a fresh builder and end in its
 * compute call, and the mix helpers reduce the resulting DamageOutput to one expected number.
 */
#include "core/characters/electro/objective_kit.h"

#include <algorithm>

namespace zelo::objective {

// Options apply in order, each on the record left by the one before, so two keys of one set both
// hold and a repeated key keeps the last value.
ArtifactEffectConfig sets_with(std::initializer_list<SetOption> options) {
  ArtifactEffectConfig c = ArtifactEffectConfig::all_default();
  for (const SetOption& o : options) {
    // Rebuild the set's record from its descriptors: the named option takes
    // the new value, the others keep theirs.
    const OptionValues old = c.of(o.set);
    OptionValues changed;
    const ArtifactSetStatic& data = static_data(o.set);
    for (const OptionList& list : {data.config2, data.config4})
      for (const OptionDescriptor& d : list) {
        // A name listed under both config2 and config4 is written once.
        if (changed.has(d.name)) continue;
        // Eight flags cannot take a single double, so they are copied as they are.
        if (d.kind == OptionKind::Elements8) {
          const auto flags = old.flags8(d.name);
          changed.set(d.name, std::vector<double>(flags.begin(), flags.end()));
        } else {
          changed.set(d.name, {d.name == o.key ? o.value : old.number(d.name)});
        }
      }
    c.of(o.set) = changed;
  }
  return c;
}

// With a demand of 2.0, a Recharge of 1.5 gives 0.75; anything above 2.0 gives 1.
double recharge_share(SimpleGraph& g, double demand) {
  if (demand <= 0.0) return 1.0;
  return std::min(g.get_value(AttributeName::Recharge), demand) / demand;
}

DamageOutput compute(const SimpleDamageBuilder& b, SimpleGraph& g, const TargetFunctionContext& ctx, Element e,
                     SkillType s) {
  return b.compute(g, HitSpec{e, s, HitKind::Damage}, ctx.character.level, ctx.enemy);
}

DamageOutput atk_hit(SimpleGraph& g, const TargetFunctionContext& ctx, double ratio, Element e, SkillType s,
                     double bonus) {
  SimpleDamageBuilder b;
  b.add_atk_ratio("技能倍率", ratio);
  if (bonus != 0.0) b.add_bonus("bonus", bonus);
  return compute(b, g, ctx, e, s);
}

DamageOutput entry(SimpleGraph& g, const TargetFunctionContext& ctx, int index, const ConfigValue& skill) {
  SimpleDamageBuilder b;
  // Has to run before compute: it fills the builder and returns the element and skill type of the
  // hit.
  const HitSpec hit_spec = fill_damage_entry(ctx.character, g, index, skill, b);
  return b.compute(g, hit_spec, ctx.character.level, ctx.enemy);
}

// At rate 0.4, expectations of 1500 reacted and 1000 plain give 600 + 600 = 1200.
double aggravate_mix(const DamageOutput& o, double rate) {
  const double reacted = o.aggravate ? o.aggravate->expectation : o.normal.expectation;
  return rate * reacted + (1.0 - rate) * o.normal.expectation;
}

double melt_mix(const DamageOutput& o, double rate) {
  const double reacted = o.melt ? o.melt->expectation : o.normal.expectation;
  return rate * reacted + (1.0 - rate) * o.normal.expectation;
}

}  // namespace zelo::objective
