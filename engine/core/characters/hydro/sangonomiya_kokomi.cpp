// Sangonomiya Kokomi: Hydro catalyst. Flawless Strategy always gives her 25%
// healing bonus and takes 100% crit rate. In her burst's Ceremonial Garment
// (`after_q`) her normal and charged attacks and the Bake-Kurage's ripple (E1)
// add Max HP, the attacks a further 15% of her healing bonus of Max HP (second
// passive).
#include "core/characters/hydro/sangonomiya_kokomi_tables.h"

namespace zelo {

namespace {

using namespace sangonomiya_kokomi;
using A = AttributeName;

const Param* garment_bonus(Id id, SkillType skill) {
  if (skill == SkillType::NormalAttack) return &kBurstP4;
  if (skill == SkillType::ChargedAttack) return &kBurstP5;
  if (id == Id::E1) return &kBurstP9;
  return nullptr;
}

HitSpec damage_entry(const CharacterCommon& c, Attribute& g, int index, const OptionValues& o, DamageBuilder& b) {
  const HitSpec h = apply_row(row_at(kRows, index), c, b);
  const Param* bonus = o.flag("after_q") ? garment_bonus(static_cast<Id>(index), h.skill) : nullptr;
  if (bonus != nullptr) {
    b.add_hp_ratio("珊瑚宫心海：海人化羽", value(*bonus, c));
    if (c.has_talent2 && h.skill != SkillType::ElementalSkill)
      b.add_hp_ratio("珊瑚宫心海天赋2：真珠御呗", 0.15 * g.get_value(A::HealingBonus));
  }
  return h;
}

std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon&, const OptionValues&) {
  return make_effect(0, [](const int&, Attribute& g) {
    g.add_value(A::HealingBonus, "珊瑚宫心海：庙算无遗", 0.25);
    g.add_value(A::CriticalBase, "珊瑚宫心海：庙算无遗", -1.0);
  });
}

const bool registered = register_character(CharacterName::SangonomiyaKokomi, {create_effect, damage_entry});

}  // namespace

}  // namespace zelo
