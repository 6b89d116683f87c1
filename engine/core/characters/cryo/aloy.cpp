// Aloy: Cryo bow. Coil stacks from her skill raise her normal attacks; at four
// stacks she enters Rushing Ice, which turns them Cryo.
#include <algorithm>

#include "core/characters/cryo/aloy_tables.h"

namespace zelo {

namespace {

using namespace aloy;

// Normal-attack bonus at one, two, three Coils and in Rushing Ice.
constexpr const Param* kCoilBonus[] = {&kSkillP5, &kSkillP6, &kSkillP7, &kSkillP8};

HitSpec damage_entry(const CharacterCommon& c, Attribute& g, int index, const OptionValues& o, DamageBuilder& b) {
  const TalentLevels l = talent_levels(c);
  const EntryRow& row = row_at(kRows, index);
  HitSpec h = apply_row(row, l, b);
  const int coils = std::clamp(o.integer("coil_count"), 0, 4);
  if (coils == 0) return h;
  if (c.has_talent1) b.add_atk("天赋1：战斗覆盖", 0.16 * g.get_value(AttributeName::ATKBase));
  if (row.skill == SkillType::NormalAttack) {
    b.add_bonus("埃洛伊：冰尘雪野", value(*kCoilBonus[coils - 1], l));
    if (coils == 4) h.element = Element::Cryo;
  }
  // Rushing Ice ramps her Cryo bonus up to its cap over its duration; the cap is taken.
  if (coils == 4 && c.has_talent2 && h.element == Element::Cryo) b.add_bonus("天赋2：强力攻击", 0.35);
  return h;
}

const bool registered = register_character(CharacterName::Aloy, {nullptr, damage_entry});

}  // namespace

}  // namespace zelo
