// Kamisato Ayaka's objectives. KamisatoAyakaDefault: her burst's cutting hit
// (counted while her recharge meets the demand), a first normal-attack hit
// and, at 0.3 weight, a full charged attack, all Cryo. KamisatoAyakaDps: a
// whole rotation from her own entries (dash infusion on), where Amenoma
// Kageuchi's Succession Seeds lower the recharge her burst needs.
#include <algorithm>

#include "core/characters/cryo/kamisato_ayaka_tables.h"
#include "core/characters/electro/objective_kit.h"

namespace zelo {

namespace {

using namespace objective;
namespace ayaka = kamisato_ayaka;

ArtifactEffectConfig ayaka_sets() { return sets_with({{ArtifactSetName::BlizzardStrayer, "critical_bonus", 0.4}}); }

struct DefaultOptions {
  double recharge_demand;
};

double ayaka_default(const DefaultOptions& o, SimpleGraph& g, const TargetFunctionContext& ctx) {
  const CharacterCommon& c = ctx.character;
  const auto e = [&](double ratio, SkillType s) { return atk_hit(g, ctx, ratio, Element::Cryo, s).normal.expectation; };
  const double q = e(rows::value(ayaka::kBurstP1, c), SkillType::ElementalBurst);
  const double n = e(rows::value(ayaka::kNormalP1, c), SkillType::NormalAttack);
  const double charged = e(3.0 * rows::value(ayaka::kNormalP8, c), SkillType::ChargedAttack);
  return 0.3 * charged + n + q * std::min(g.get_value(AttributeName::Recharge), o.recharge_demand);
}

// Her burst costs 80 energy; 130 % recharge is taken as her need without
// help, lowered by the energy the three Seeds of Amenoma Kageuchi refund.
struct DpsOptions {
  double recharge_demand;
  ConfigValue dash;
};

DpsOptions dps_options(const WeaponCommon& w) {
  const double seeds = w.name == WeaponName::AmenomaKageuchi ? 3.0 * (6.0 + 1.5 * (w.refine - 1)) : 0.0;
  DpsOptions o{1.3 * (80.0 - seeds) / 80.0, {}};
  o.dash.variant = "KamisatoAyaka";
  o.dash.values.set("after_dash", {1.0});
  return o;
}

double ayaka_dps(const DpsOptions& o, SimpleGraph& g, const TargetFunctionContext& ctx) {
  const auto e = [&](int index) { return entry(g, ctx, index, o.dash).normal.expectation; };
  const double combo = e(ayaka::Normal1) + e(ayaka::Normal2) + e(ayaka::Normal3) + e(ayaka::Normal4Times3) +
                       e(ayaka::Normal5) + e(ayaka::ChargedTimes3);
  const double burst = 19.0 * e(ayaka::Q1) + e(ayaka::Q2);
  return 2.0 * e(ayaka::E1) + 2.0 * combo + burst * recharge_share(g, o.recharge_demand);
}

const bool registered =
    register_target_function(TargetFunctionName::KamisatoAyakaDefault,
                             {[](const OptionValues& o, const CharacterCommon&, const WeaponCommon&) {
                               return make(DefaultOptions{o.number("recharge_demand", 1.0)}, ayaka_default, ayaka_sets);
                             }}) &&
    register_target_function(TargetFunctionName::KamisatoAyakaDps,
                             {[](const OptionValues&, const CharacterCommon&, const WeaponCommon& w) {
                               return make(dps_options(w), ayaka_dps, ayaka_sets);
                             }});

}  // namespace

}  // namespace zelo
