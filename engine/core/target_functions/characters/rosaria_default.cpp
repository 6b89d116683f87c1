// Rosaria's objective: her burst's damage (on a log scale) and what she gives
// the party: the team ATK share and 15 % of her crit rate passed on to
// members with crit rate c and crit damage d.
//
// The crit rate passed on is her own (at most 1): the value that her second
// passive shares, so more crit on her means more for the party.
#include <algorithm>
#include <cmath>

#include "core/characters/cryo/rosaria_tables.h"
#include "core/characters/electro/objective_kit.h"

namespace zelo {

namespace {

using namespace objective;
using A = AttributeName;

struct Options {
  double other_atk_bonus, other_critical, other_critical_damage;
};

double rosaria_default(const Options& o, SimpleGraph& g, const TargetFunctionContext& ctx) {
  const double q = atk_hit(g, ctx, rows::value(rosaria::kBurstP1, ctx.character), Element::Cryo,
                           SkillType::ElementalBurst)
                       .normal.expectation;
  const double team_atk = g.get_value(A::ATKPercentageTeam);
  const double x = std::clamp(g.get_value(A::CriticalBase), 0.0, 1.0);
  const double c = o.other_critical, d = o.other_critical_damage;
  return std::log(q) * (1.0 + team_atk / (o.other_atk_bonus + 1.0)) * (1.0 + 0.15 * x * d / (c * d + 1.0));
}

const bool registered = register_target_function(
    TargetFunctionName::RosariaDefault, {[](const OptionValues& o, const CharacterCommon&, const WeaponCommon&) {
      const Options v{o.number("other_atk_bonus_percentage", 2.5), o.number("other_critical", 0.7),
                      o.number("other_critical_damage", 1.8)};
      return make(v, rosaria_default,
                  [] { return sets_with({{ArtifactSetName::BlizzardStrayer, "critical_bonus", 0.2}}); });
    }});

}  // namespace

}  // namespace zelo
