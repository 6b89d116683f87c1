// Static records of every family member (characters, weapons, buffs, target
// functions, artifact sets) and their option descriptors. The tables are
// generated from engine/data/*.json by tools/gen_tables.py; behaviour lives
// in the member files, which register themselves with their family.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/attribute/vocabulary.h"
#include "core/catalog/roster.h"

namespace zelo {

// How the engine decodes an option value.
enum class OptionKind : std::uint8_t {
  Float,      // any JSON number
  Int,        // a JSON integer (negative allowed)
  UInt,       // a JSON integer >= 0
  Bool,       // true / false
  Element,    // an Element name
  Elements8,  // an array of eight booleans
  Skill,      // a SkillType name
};

struct OptionDescriptor {
  std::string_view name;
  std::string_view client_type;  // the interface's editor kind: "float", "int", "bool", "element4", ...
  OptionKind kind;
  double default_value;  // numbers; booleans 0/1; Element / SkillType / choice as their index
  bool has_range;
  double min;
  double max;
  std::span<const std::string_view> choices;  // labels of an "option" choice
  bool client_hidden;  // decoded by the engine, but the interface offers no editor
};

using OptionList = std::span<const OptionDescriptor>;

struct Text3 {
  std::string_view zh;
  std::string_view en;
  std::string_view ja;
};

enum class TalentGroup : std::uint8_t { Normal, Skill, Burst };

struct DamageEntryInfo {
  std::string_view id;  // formula-language identifier ("Normal1", "Charged", ...)
  TalentGroup group;
};

struct CharacterStatic {
  CharacterName name;
  std::string_view id;
  Element element;
  WeaponType weapon_type;
  int star;
  int ascension_family;
  std::optional<StatName> ascension_bonus_stat;  // families 2, 3 and 4
  std::int32_t hp[14];
  std::int32_t atk[14];
  std::int32_t def[14];
  std::int32_t above_90[3][2];  // HP, ATK and DEF at levels 95 and 100
  Text3 display_name;
  Text3 talent_names[3];  // normal attack, elemental skill, elemental burst
  std::span<const DamageEntryInfo> entries;
  OptionList config;        // CharacterConfig variant fields (empty: no variant)
  OptionList skill_config;  // CharacterSkillConfig variant fields
};

struct WeaponStatic {
  WeaponName name;
  std::string_view id;
  WeaponType weapon_type;
  int star;
  int sub_stat_family;  // -1: none
  int atk_curve;
  Text3 display_name;
  Text3 passive_name;
  Text3 passive_description;  // at refinement 1
  OptionList config;
};

enum class BuffGenre : std::uint8_t { Common, Character, Weapon, Artifact, Resonance };
inline constexpr std::string_view kBuffGenreNames[] = {"Common", "Character", "Weapon", "Artifact", "Resonance"};

struct BuffStatic {
  BuffName name;
  std::string_view id;
  BuffGenre genre;
  OptionList config;
};

struct TargetFunctionStatic {
  TargetFunctionName name;
  std::string_view id;
  std::optional<CharacterName> owner;  // none: "common"
  OptionList config;
};

struct ArtifactSetStatic {
  ArtifactSetName name;
  std::string_view id;
  std::string_view config_key;  // "config_crimson_witch_of_flames", empty when the set has no options
  Text3 display_name;
  OptionList config2;  // options read by the 2-piece effect
  OptionList config4;  // options read by the 4-piece effect
};

std::span<const CharacterStatic> all_characters();
std::span<const WeaponStatic> all_weapons();
std::span<const BuffStatic> all_buffs();
std::span<const TargetFunctionStatic> all_target_functions();
std::span<const ArtifactSetStatic> all_artifact_sets();

inline const CharacterStatic& static_data(CharacterName n) { return all_characters()[static_cast<int>(n)]; }
inline const WeaponStatic& static_data(WeaponName n) { return all_weapons()[static_cast<int>(n)]; }
inline const BuffStatic& static_data(BuffName n) { return all_buffs()[static_cast<int>(n)]; }
inline const TargetFunctionStatic& static_data(TargetFunctionName n) {
  return all_target_functions()[static_cast<int>(n)];
}
inline const ArtifactSetStatic& static_data(ArtifactSetName n) { return all_artifact_sets()[static_cast<int>(n)]; }

}  // namespace zelo
