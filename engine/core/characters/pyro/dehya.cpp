// Dehya: Pyro claymore. Her first constellation raises her Max HP and adds Max HP
// to her skill and burst; the second strengthens the field's next coordinated
// attack (`c2_rate`: how often); the sixth sharpens her burst (`c6_stack`: crit
// damage stacks, 0 to 4).
#include <algorithm>

#include "core/characters/pyro/dehya_tables.h"

namespace zelo {

namespace {

using namespace dehya;

constexpr Label kC1 = "一命：皎洁之火铓辉灿漫";
constexpr Label kC6 = "六命：燎燃利爪裂帛斫金";

HitSpec damage_entry(const CharacterCommon& c, Attribute&, int index, const OptionValues& o, DamageBuilder& b) {
  const HitSpec h = apply_row(row_at(kRows, index), c, b);
  const bool skill = h.skill == SkillType::ElementalSkill, burst = h.skill == SkillType::ElementalBurst;
  if (c.constellation >= 1 && (skill || burst)) b.add_hp_ratio(kC1, skill ? 0.036 : 0.06);
  if (c.constellation >= 2 && static_cast<Id>(index) == Id::E3)
    b.add_bonus("二命：净沙利刃明映万乘", 0.5 * std::clamp(o.number("c2_rate"), 0.0, 1.0));
  if (c.constellation >= 6 && burst) {
    b.add_critical(kC6, 0.1);
    b.add_critical_damage(kC6, 0.15 * std::clamp(o.number("c6_stack"), 0.0, 4.0));
  }
  return h;
}

std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues&) {
  if (c.constellation < 1) return nullptr;
  return make_effect(0, [](const int&, Attribute& g) { g.add_hp_percentage(kC1, 0.2); });
}

const bool registered = register_character(CharacterName::Dehya, {create_effect, damage_entry});

}  // namespace

}  // namespace zelo
