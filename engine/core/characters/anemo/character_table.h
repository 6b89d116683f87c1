// A character as data: its talent tables and one row per damage entry, filled
// into a builder by one shared routine. Each character file keeps only its
// numbers and the few extras its talents add. Shared by the Anemo, Geo and
// Dendro characters.
#pragma once

#include <cstdint>
#include <span>

#include "core/character/character.h"
#include "core/character/simple_effect.h"

namespace zelo::kit {

enum class Scale : std::uint8_t { Atk, Def, Hp, Em };

struct Scaling {
  const TalentTable* table = nullptr;
  Scale scale = Scale::Atk;
};

// One damage entry: up to two scalings of the owning talent (both labelled
// "技能倍率"), the flat part of a heal or shield, and what the hit is.
struct Entry {
  Scaling main;
  SkillType skill = SkillType::NoneType;
  Element element = Element::Physical;
  HitKind kind = HitKind::Damage;
  Scaling second = {};
  const TalentTable* flat = nullptr;
};

inline constexpr const char* kRatioLabel = "技能倍率";
inline constexpr const char* kFlatLabel = "技能固定值";

// Short names for the skill types of the entry rows.
inline constexpr SkillType NA = SkillType::NormalAttack;
inline constexpr SkillType CA = SkillType::ChargedAttack;
inline constexpr SkillType PA = SkillType::PlungingAttackInAction;
inline constexpr SkillType PG = SkillType::PlungingAttackOnGround;
inline constexpr SkillType ES = SkillType::ElementalSkill;
inline constexpr SkillType EB = SkillType::ElementalBurst;
inline constexpr SkillType NT = SkillType::NoneType;

constexpr Entry atk(const TalentTable& t, SkillType s, Element e) { return {{&t, Scale::Atk}, s, e}; }
constexpr Entry def(const TalentTable& t, SkillType s, Element e) { return {{&t, Scale::Def}, s, e}; }
// A hit scaling on ATK plus a second stat (mastery or DEF).
constexpr Entry atk_and(const TalentTable& t, Scale second, const TalentTable& t2, SkillType s, Element e) {
  return {{&t, Scale::Atk}, s, e, HitKind::Damage, {&t2, second}};
}
constexpr Entry heal(const TalentTable& t, Scale scale, const TalentTable& flat) {
  return {{&t, scale}, SkillType::NoneType, Element::Physical, HitKind::Heal, {}, &flat};
}
constexpr Entry heal_ratio(const TalentTable& t, Scale scale) {
  return {{&t, scale}, SkillType::NoneType, Element::Physical, HitKind::Heal};
}
constexpr Entry shield(const TalentTable& t, Scale scale, const TalentTable& flat, Element e) {
  return {{&t, scale}, SkillType::NoneType, e, HitKind::Shield, {}, &flat};
}

// Table arithmetic for entries that are sums or multiples of the game's rows.
constexpr TalentTable table_sum(const TalentTable& a, const TalentTable& b) {
  TalentTable out{};
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = a[i] + b[i];
  return out;
}
constexpr TalentTable table_times(const TalentTable& a, double k) {
  TalentTable out{};
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = a[i] * k;
  return out;
}
// A multiplier that does not change with the talent level.
constexpr TalentTable constant_table(double v) {
  TalentTable out{};
  for (double& x : out) x = v;
  return out;
}

// The zero-based level of the talent owning entry `index` (from the catalogue).
int talent_level(const CharacterCommon& c, int index);

// Adds the entry's scaling and flat part and says what to compute.
HitSpec fill(std::span<const Entry> entries, const CharacterCommon& c, int index, DamageBuilder& b);

// Normal, charged and plunging hits take `e` (an attack-changing state).
inline void infuse(HitSpec& h, Element e) {
  if (h.kind == HitKind::Damage && is_infusable(h.skill)) h.element = e;
}

// The damage routine of a character without extras.
template <const auto& Entries>
HitSpec plain_damage(const CharacterCommon& c, Attribute&, int index, const OptionValues&, DamageBuilder& b) {
  return fill(Entries, c, index, b);
}

using ::zelo::make_effect;

// Elemental mastery as an input of an effect: the character's own, without
// mastery shared to it by others.
inline double own_mastery(Attribute& g) { return g.get_value(AttributeName::ElementalMastery); }

}  // namespace zelo::kit
