// Wriothesley: Cryo catalyst brawler. Chilling Penalty strengthens his
// normal attacks; Rebuke: Vaulting Fist is his first passive's charged attack;
// his second passive's Prosecution Edict stacks raise his ATK and, at
// constellation 2, his burst (the stacks travel to the damage routine in
// UserValue1).
#include <algorithm>

#include "core/characters/cryo/wriothesley_tables.h"

namespace zelo {

namespace {

using namespace wriothesley;
using A = AttributeName;

std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues& o) {
  const double stacks = c.has_talent2 ? std::clamp(o.number("talent2_stack"), 0.0, 5.0) : 0.0;
  return make_effect(stacks, [](const double& stacks, Attribute& g) {
    g.set_value(A::UserValue1, stacks);
    if (stacks > 0) g.add_atk_percentage("莱欧斯利天赋2：罪业终有报偿之时", 0.06 * stacks);
  });
}

HitSpec damage_entry(const CharacterCommon& c, Attribute& g, int index, const OptionValues& o, DamageBuilder& b) {
  const TalentLevels l = talent_levels(c);
  const EntryRow& row = row_at(kRows, index);
  const HitSpec h = apply_row(row, l, b);
  if (row.skill == SkillType::NormalAttack && o.flag("under_chilling_penalty"))
    scale_row(row, l, b, "冰牙突驰", value(kSkillP1, l) - 1.0);
  if (index == ChargedTalent1 && c.has_talent1) {
    b.add_bonus("天赋1：公理终有辩诉之日", c.constellation >= 1 ? 2.0 : 0.5);
    if (c.constellation >= 6) {
      b.add_critical("六命：予无罪者以念抚", 0.1);
      b.add_critical_damage("六命：予无罪者以念抚", 0.8);
    }
  }
  if (row.skill == SkillType::ElementalBurst && c.constellation >= 2)
    b.add_bonus("二命：予骄暴者以镣锁", 0.4 * g.get_value(A::UserValue1));
  return h;
}

const bool registered = register_character(CharacterName::Wriothesley, {create_effect, damage_entry});

}  // namespace

}  // namespace zelo
