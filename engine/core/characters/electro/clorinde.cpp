// Clorinde: Electro sword. Her Night Vigil attacks count as normal attacks.
// Her first passive adds a share of ATK to Electro normal attacks and her
// burst after Electro reactions (the stacks reach the damage routine in
// UserValue1); her Bond of Life raises her burst at constellation 4.
#include <algorithm>

#include "core/characters/electro/clorinde_tables.h"

namespace zelo {

namespace {

using namespace clorinde;
using A = AttributeName;

struct Options {
  double flame_stacks, crit, c6_crit, c6_crit_damage;
};

std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues& o) {
  Options v{};
  if (c.has_talent1) v.flame_stacks = std::clamp(o.number("talent1_stack"), 0.0, 3.0);
  if (c.has_talent2) v.crit = 0.1 * std::clamp(o.number("talent2_stack"), 0.0, 2.0);
  if (c.constellation >= 6) {
    v.c6_crit = 0.1 * o.number("c6_rate");
    v.c6_crit_damage = 0.7 * o.number("c6_rate");
  }
  return make_effect(v, [](const Options& v, Attribute& g) {
    g.set_value(A::UserValue1, v.flame_stacks);
    if (v.crit > 0) g.add_value(A::CriticalBase, "克洛琳德天赋2：契令的酬偿", v.crit);
    if (v.c6_crit > 0) {
      g.add_value(A::CriticalBase, "克洛琳德六命：「为此，勿将希望弃扬」", v.c6_crit);
      g.add_value(A::CriticalDamageBase, "克洛琳德六命：「为此，勿将希望弃扬」", v.c6_crit_damage);
    }
  });
}

HitSpec damage_entry(const CharacterCommon& c, Attribute& g, int index, const OptionValues& o, DamageBuilder& b) {
  const HitSpec h = apply_row(row_at(kRows, index), talent_levels(c), b);
  const double stacks = g.get_value(A::UserValue1);
  const bool boosted = h.element == Element::Electro &&
                       (h.skill == SkillType::NormalAttack || h.skill == SkillType::ElementalBurst);
  if (boosted && stacks > 0) {
    const bool c2 = c.constellation >= 2;
    const double per_stack = c2 ? 0.3 : 0.2, cap = c2 ? 2700.0 : 1800.0;
    b.add_extra_damage("天赋1：破夜的明焰", std::min(per_stack * stacks * g.get_value(A::ATK), cap));
  }
  if (index == Q1 && c.constellation >= 4) {
    const double bond = std::max(o.number("bond_of_life"), 0.0);
    b.add_bonus("四命：「铭记泪，生命与仁爱」", std::min(2.0 * bond, 2.0));
  }
  return h;
}

const bool registered = register_character(CharacterName::Clorinde, {create_effect, damage_entry});

}  // namespace

}  // namespace zelo
