// Lyney: Pyro bow. His skill grows with the Prop Surplus stacks it clears
// (`prop_stack`); the hat's Pyrotechnic Strike (A1) gains 80% ATK from his first
// passive; against Pyro-affected enemies (`under_pyro`) his second passive adds
// 60% plus 20% per other Pyro member (`pyro_count`), at most 100%.
#include <algorithm>

#include "core/characters/pyro/lyney_tables.h"

namespace zelo {

namespace {

using namespace lyney;
using A = AttributeName;

HitSpec damage_entry(const CharacterCommon& c, Attribute&, int index, const OptionValues& o, DamageBuilder& b) {
  const HitSpec h = apply_row(row_at(kRows, index), c, b);
  const Id id = static_cast<Id>(index);
  if (id == Id::E1) b.add_atk_ratio("林尼：隐具余数", std::clamp(o.number("prop_stack"), 0.0, 5.0) * value(kSkillP2, c));
  if (id == Id::A1 && c.has_talent1) b.add_atk_ratio("林尼天赋1：惊险演出", 0.8);
  if (c.has_talent2 && o.flag("under_pyro"))
    b.add_bonus("林尼天赋2：完场喝彩", std::min(0.6 + 0.2 * std::clamp(o.integer("pyro_count"), 0, 3), 1.0));
  return h;
}

struct Options {
  double crit_damage, pyro_res_minus;
};

std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues& o) {
  const Options opts{c.constellation >= 2 ? 0.2 * std::clamp(o.number("c2_stack"), 0.0, 3.0) : 0.0,
                     c.constellation >= 4 ? 0.2 * std::clamp(o.number("c4_rate"), 0.0, 1.0) : 0.0};
  return make_effect(opts, [](const Options& p, Attribute& g) {
    if (p.crit_damage > 0) g.add_value(A::CriticalDamageBase, "二命：巧言贴耳的诱引", p.crit_damage);
    if (p.pyro_res_minus > 0) g.add_value(A::ResMinusPyro, "四命：熟稔习练的筹谋", p.pyro_res_minus);
  });
}

const bool registered = register_character(CharacterName::Lyney, {create_effect, damage_entry});

}  // namespace

}  // namespace zelo
