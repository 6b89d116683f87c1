// Sigewinne: Hydro bow. E12/E13 and EHeal12/EHeal13 are her held Bubblebalm one
// and two tiers bigger (5% more each). Her skill gives her 8% Hydro bonus (first
// passive); her second constellation shreds Hydro resistance on the hits of her
// skill and burst; her sixth (`c6_rate`: share of the time) turns Max HP into
// burst crit.
#include <algorithm>

#include "core/characters/hydro/sigewinne_tables.h"

namespace zelo {

namespace {

using A = AttributeName;

struct Options {
  bool talent1, c2;
  double c6;
};

std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues& o) {
  const Options opts{c.has_talent1, c.constellation >= 2,
                     c.constellation >= 6 ? std::clamp(o.number("c6_rate"), 0.0, 1.0) : 0.0};
  if (!opts.talent1 && !opts.c2 && opts.c6 == 0) return nullptr;
  return rows::make_effect(opts, [](const Options& p, Attribute& g) {
    if (p.talent1) g.add_value(A::BonusHydro, "希格雯天赋1：应有适当的休憩", 0.08);
    if (p.c2) g.add_value(A::ResMinusHydro, "二命：「最仁慈的精灵，可否化解仇敌」", 0.35);
    if (p.c6 > 0) {
      constexpr Label kC6 = "六命：「最光辉的精灵，可否为我祷告」";
      const double r = p.c6;
      // Per 1000 Max HP: 0.4% crit rate (at most 20%) and 2.2% crit damage (at most 110%).
      g.add_edge1(A::HP, A::CriticalElementalBurst, [r](double hp) { return std::min(hp / 1000.0 * 0.004, 0.2) * r; },
                  kC6);
      g.add_edge1(A::HP, A::CriticalDamageElementalBurst,
                  [r](double hp) { return std::min(hp / 1000.0 * 0.022, 1.1) * r; }, kC6);
    }
  });
}

const bool registered =
    register_character(CharacterName::Sigewinne, {create_effect, rows::plain_entry<sigewinne::kRows>});

}  // namespace

}  // namespace zelo
