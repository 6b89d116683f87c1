// Per-skill and per-element members of the attribute groups. An element
// reaches its member by name: the group orders differ from Element's order.
#pragma once

#include <optional>

#include "core/attribute/attribute_name.h"
#include "core/attribute/vocabulary.h"

namespace zelo {

enum class SkillGroup { Critical, CriticalDamage, Bonus, HPRatio, DEFRatio, ATKRatio, ExtraDmg };
enum class ElementGroup { Critical, CriticalDamage, Bonus, HPRatio, DEFRatio, ATKRatio, ExtraDmg, ResMinus };

// Position of a skill type inside a five-member per-skill group, or -1 for NoneType.
constexpr int skill_group_position(SkillType s) {
  switch (s) {
    case SkillType::NormalAttack: return 0;
    case SkillType::ChargedAttack: return 1;
    case SkillType::PlungingAttackInAction:
    case SkillType::PlungingAttackOnGround: return 2;
    case SkillType::ElementalSkill: return 3;
    case SkillType::ElementalBurst: return 4;
    case SkillType::NoneType: break;
  }
  return -1;
}

constexpr std::optional<AttributeName> skill_member(SkillGroup g, SkillType s) {
  const int pos = skill_group_position(s);
  if (pos < 0) return std::nullopt;
  if (g == SkillGroup::ExtraDmg) {
    // ExtraDmgPlungingAttackOnGround (142) sits between plunging and skill.
    constexpr int extra[5] = {139, 140, 141, 143, 144};
    return static_cast<AttributeName>(extra[pos]);
  }
  constexpr int starts[] = {37, 51, 65, 97, 111, 125};
  return static_cast<AttributeName>(starts[static_cast<int>(g)] + pos);
}

constexpr AttributeName element_member(ElementGroup g, Element e) {
  // Index by Element: Electro, Pyro, Cryo, Dendro, Geo, Anemo, Hydro, Physical.
  constexpr int common_pos[kElementCount] = {0, 1, 3, 6, 5, 4, 2, 7};  // Electro Pyro Hydro Cryo Anemo Geo Dendro Physical
  constexpr int res_pos[kElementCount] = {0, 1, 3, 6, 4, 5, 2, 7};     // Electro Pyro Hydro Cryo Geo Anemo Dendro Physical
  const int ei = static_cast<int>(e);
  if (g == ElementGroup::ResMinus) return static_cast<AttributeName>(11 + res_pos[ei]);
  constexpr int starts[] = {42, 56, 70, 102, 116, 130, 145};
  return static_cast<AttributeName>(starts[static_cast<int>(g)] + common_pos[ei]);
}

constexpr AttributeName bonus_of(Element e) { return element_member(ElementGroup::Bonus, e); }
constexpr AttributeName res_minus_of(Element e) { return element_member(ElementGroup::ResMinus, e); }

}  // namespace zelo
