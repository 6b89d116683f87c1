// The engine's shared vocabularies: elements, skill types and stat names.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace zelo {

// The numeric values index kElementNames and the table in bonus_stat_of, so a new or moved element
// must change all three together with kElementCount.
enum class Element : std::uint8_t { Electro, Pyro, Cryo, Dendro, Geo, Anemo, Hydro, Physical };
inline constexpr int kElementCount = 8;
inline constexpr std::array<std::string_view, kElementCount> kElementNames = {
    "Electro", "Pyro", "Cryo", "Dendro", "Geo", "Anemo", "Hydro", "Physical"};

enum class SkillType : std::uint8_t {
  NoneType,
  NormalAttack,
  ChargedAttack,
  PlungingAttackInAction,
  PlungingAttackOnGround,
  ElementalSkill,
  ElementalBurst,
};
// Names stand in the order of SkillType, since lookups convert between position and enum value
// directly.
inline constexpr std::array<std::string_view, 7> kSkillTypeNames = {
    "NoneType",       "NormalAttack",          "ChargedAttack", "PlungingAttackInAction",
    "PlungingAttackOnGround", "ElementalSkill", "ElementalBurst"};

// Normal, charged and plunging attacks take an infusion's element.
constexpr bool is_infusable(SkillType s) {
  return s == SkillType::NormalAttack || s == SkillType::ChargedAttack ||
         s == SkillType::PlungingAttackInAction || s == SkillType::PlungingAttackOnGround;
}

// The order must match kStatNames. The bonus stats do not follow the order of Element.
enum class StatName : std::uint8_t {
  ATKFixed,
  ATKPercentage,
  HealingBonus,
  HPFixed,
  HPPercentage,
  DEFFixed,
  DEFPercentage,
  CriticalRate,
  CriticalDamage,
  ElementalMastery,
  Recharge,
  ElectroBonus,
  PyroBonus,
  HydroBonus,
  CryoBonus,
  AnemoBonus,
  GeoBonus,
  DendroBonus,
  PhysicalBonus,
};
inline constexpr int kStatCount = 19;
inline constexpr std::array<std::string_view, kStatCount> kStatNames = {
    "ATKFixed",       "ATKPercentage", "HealingBonus", "HPFixed",     "HPPercentage",
    "DEFFixed",       "DEFPercentage", "CriticalRate", "CriticalDamage", "ElementalMastery",
    "Recharge",       "ElectroBonus",  "PyroBonus",    "HydroBonus",  "CryoBonus",
    "AnemoBonus",     "GeoBonus",      "DendroBonus",  "PhysicalBonus"};

// The elemental damage-bonus stat of an element.
constexpr StatName bonus_stat_of(Element e) {
  // A table is needed because an offset from ElectroBonus would go wrong: Cryo is element 2, but
  // ElectroBonus + 2 is HydroBonus, while CryoBonus is one further.
  constexpr std::array<StatName, kElementCount> table = {
      StatName::ElectroBonus, StatName::PyroBonus,  StatName::CryoBonus,  StatName::DendroBonus,
      StatName::GeoBonus,     StatName::AnemoBonus, StatName::HydroBonus, StatName::PhysicalBonus};
  return table[static_cast<int>(e)];
}

enum class WeaponType : std::uint8_t { Sword, Claymore, Catalyst, Polearm, Bow };
inline constexpr std::array<std::string_view, 5> kWeaponTypeNames = {"Sword", "Claymore", "Catalyst",
                                                                     "Polearm", "Bow"};

template <class Enum, std::size_t N>
std::optional<Enum> enum_from_name(const std::array<std::string_view, N>& names, std::string_view s) {
  // The match is exact, including case, and the position becomes the enum value: "Cryo" in
  // kElementNames is found at 2, giving Element::Cryo. An unknown name gives nullopt, so callers
  // must handle it. Enum cannot be deduced from the arguments and has to be named at the call.
  for (std::size_t i = 0; i < N; ++i)
    if (names[i] == s) return static_cast<Enum>(i);
  return std::nullopt;
}

template <class Enum, std::size_t N>
constexpr std::string_view enum_name(const std::array<std::string_view, N>& names, Enum e) {
  // Unchecked indexing: the value must be below N, and the array must be the one that belongs to
  // this enum.
  return names[static_cast<std::size_t>(e)];
}

}  // namespace zelo
