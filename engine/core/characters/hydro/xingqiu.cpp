// Xingqiu: Hydro sword. His second passive is a flat 20% Hydro bonus; with his
// fourth constellation (`c4`: during Raincutter) Fatal Rainscreen deals 50%
// more. The Hydro shred of his second constellation is the buff XingqiuC2.
#include "core/characters/hydro/xingqiu_tables.h"

namespace zelo {

namespace {

using namespace xingqiu;

HitSpec damage_entry(const CharacterCommon& c, Attribute&, int index, const OptionValues& o, DamageBuilder& b) {
  const HitSpec h = apply_row(row_at(kRows, index), c, b);
  if (c.constellation >= 4 && o.flag("c4") && h.skill == SkillType::ElementalSkill)
    b.add_bonus("四命：孤舟斩蛟", 0.5);
  return h;
}

std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues&) {
  if (!c.has_talent2) return nullptr;
  return make_effect(0, [](const int&, Attribute& g) {
    g.add_value(AttributeName::BonusHydro, "行秋天赋2：虚实工笔", 0.2);
  });
}

const bool registered = register_character(CharacterName::Xingqiu, {create_effect, damage_entry});

}  // namespace

}  // namespace zelo
