// Ganyu's objective: a Frostflake Arrow and its bloom (with the first
// passive's crit rate) and an Ice Shard of her burst, melted at `melt_rate`.
#include "core/characters/cryo/ganyu_tables.h"
#include "core/characters/electro/objective_kit.h"

namespace zelo {

namespace {

using namespace objective;

struct Options {
  double melt;
};

// Both parts of the arrow share this builder and differ only in the talent row. The crit rate is
// added to the builder, so it counts for these two hits and not for the burst, which goes through
// atk_hit.
DamageOutput frostflake(SimpleGraph& g, const TargetFunctionContext& ctx, const rows::Param& p) {
  SimpleDamageBuilder b;
  b.add_atk_ratio("技能倍率", rows::value(p, ctx.character));
  b.add_critical("天赋1：唯此一心", 0.2);
  return compute(b, g, ctx, Element::Cryo, SkillType::ChargedAttack);
}

double ganyu_default(const Options& o, SimpleGraph& g, const TargetFunctionContext& ctx) {
  const double m = o.melt;
  const DamageOutput a = frostflake(g, ctx, ganyu::kNormalP9);
  const DamageOutput b = frostflake(g, ctx, ganyu::kNormalP10);
  const DamageOutput q =
      atk_hit(g, ctx, rows::value(ganyu::kBurstP1, ctx.character), Element::Cryo, SkillType::ElementalBurst);
  const auto n = [](const DamageOutput& x) { return x.normal.expectation; };
  const auto mm = [](const DamageOutput& x) { return x.melt->expectation; };
  // Each hit is blended as (1 - m) plain and m melted, which needs m within 0 to 1. With m = 0.25,
  // plain hits of a = 100, b = 200, q = 50 and melted ones twice as large, the sum is 0.75 * 320 +
  // 0.25 * 640 + 25 + 37.5 = 462.5.
  return (1 - m) * (0.8 * n(a) + 1.2 * n(b)) + m * (1.2 * mm(b) + 0.8 * mm(a)) + m * mm(q) + (1 - m) * n(q);
}

const bool registered = register_target_function(
    TargetFunctionName::GanyuDefault, {[](const OptionValues& o, const CharacterCommon&, const WeaponCommon&) {
      return make(Options{o.number("melt_rate")}, ganyu_default,
                  [] { return sets_with({{ArtifactSetName::BlizzardStrayer, "critical_bonus", 0.4}}); });
    }});

}  // namespace

}  // namespace zelo
