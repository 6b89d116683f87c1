// Durin: Pyro sword. Denial of Darkness (E21-E23) is a skill string that
// replaces his normal attack; his burst is Principle of Purity (Q11-Q13, then
// the Dragon of White Flame's attacks Q3) or Principle of Darkness (Q21-Q23,
// the Dragon of Dark Decay's Q4). The first passive follows the form of his
// last burst (option form): White Flame lowers the opponent's Pyro RES by
// 20% (the party's share, with the other reacting element, is the buff
// DurinTalent1), Dark Decay raises his Vaporize and Melt DMG by 40%; both are
// 75% stronger when he is Hexerei in a party with Secret Rite. The second
// passive raises the dragons' attacks by 3% of their damage per 100 ATK, at
// most 75% (skill option talent2). The first constellation's Darkness stacks
// add 150% of his ATK to his burst hits of that form (skill option c1; the
// party's Purity stacks are the buff DurinC1). The second constellation's
// 50% Pyro bonus is his (option c2) and the buff DurinC2; the fourth adds 40%
// burst DMG. The sixth makes his burst ignore 30% DEF, 40% more for the
// Darkness form, and the White Flame form lowers DEF by 30% (his with that
// form, the party's as the buff DurinC6).
#include <algorithm>

#include "core/characters/pyro/durin_tables.h"

namespace zelo {

namespace {

using namespace durin;
using A = AttributeName;

// The choices of option form, in its list's order.
enum Form : int { kNoForm, kWhiteFlame, kDarkDecay };

constexpr double kSecretRite = 1.75;

bool darkness(Id id) { return id == Id::Q21 || id == Id::Q22 || id == Id::Q23 || id == Id::Q4; }
bool dragon(Id id) { return id == Id::Q3 || id == Id::Q4; }

HitSpec damage_entry(const CharacterCommon& c, Attribute& g, int index, const OptionValues& o, DamageBuilder& b) {
  const EntryRow& row = row_at(kRows, index);
  const HitSpec h = apply_row(row, c, b);
  const Id id = static_cast<Id>(index);
  if (dragon(id) && c.has_talent2 && o.flag("talent2"))
    scale_row(row, c, b, "天赋2：混沌如黑夜构成", std::min(0.03 * g.get_value(A::ATK) / 100.0, 0.75));
  if (darkness(id) && c.constellation >= 1 && o.flag("c1"))
    b.add_extra_damage("一命：红土之逆", 1.5 * g.get_value(A::ATK));
  if (h.skill == SkillType::ElementalBurst && c.constellation >= 6)
    b.add_def_penetration("六命：双重诞生", darkness(id) ? 0.3 + 0.4 : 0.3);
  return h;
}

struct Own {
  double res_minus, reaction, pyro, burst, def_minus;
};

std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues& o) {
  const int form = o.integer("form");
  const double rite = c.party.secret_rite && c.party.witch_homework ? kSecretRite : 1.0;
  const Own v{c.has_talent1 && form == kWhiteFlame ? 0.2 * rite : 0.0,
              c.has_talent1 && form == kDarkDecay ? 0.4 * rite : 0.0, c.constellation >= 2 && o.flag("c2") ? 0.5 : 0.0,
              c.constellation >= 4 ? 0.4 : 0.0, c.constellation >= 6 && form == kWhiteFlame ? 0.3 : 0.0};
  if (v.res_minus <= 0 && v.reaction <= 0 && v.pyro <= 0 && v.burst <= 0 && v.def_minus <= 0) return nullptr;
  return make_effect(v, [](const Own& v, Attribute& g) {
    if (v.res_minus > 0) g.add_value(A::ResMinusPyro, "杜林天赋1：白焰之龙", v.res_minus);
    if (v.reaction > 0) {
      g.add_value(A::EnhanceVaporize, "杜林天赋1：黑蚀之龙", v.reaction);
      g.add_value(A::EnhanceMelt, "杜林天赋1：黑蚀之龙", v.reaction);
    }
    if (v.pyro > 0) g.add_value(A::BonusPyro, "杜林二命：无底之想", v.pyro);
    if (v.burst > 0) g.add_value(A::BonusElementalBurst, "杜林四命：流溢之原", v.burst);
    if (v.def_minus > 0) g.add_value(A::DEFMinus, "杜林六命：双重诞生", v.def_minus);
  });
}

const bool registered = register_character(CharacterName::Durin, {create_effect, damage_entry});

}  // namespace

}  // namespace zelo
