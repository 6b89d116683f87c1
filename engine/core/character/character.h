// The character framework: common data built from a request, the per-member
// behaviour (talent effect and damage entries) and its registry.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "core/attribute/attribute.h"
#include "core/catalog/static_data.h"
#include "core/character/party.h"
#include "core/damage/damage_builder.h"
#include "core/options/option_values.h"

namespace zelo {

struct CharacterCommon {
  CharacterName name = CharacterName::HuTao;
  int level = 90;
  bool ascend = false;
  int constellation = 0;
  int skill1 = 0, skill2 = 0, skill3 = 0;  // talent level minus one
  double base_atk = 0, base_def = 0, base_hp = 0;
  bool has_talent1 = false, has_talent2 = false;
  const CharacterStatic* data = nullptr;
  PartyState party;

  Element element() const { return data->element; }
  WeaponType weapon_type() const { return data->weapon_type; }
};

CharacterCommon create_character(CharacterName name, int level, bool ascend, int constellation, int skill1,
                                 int skill2, int skill3, PartyState party = {});

// The character's ascension stat, if any steps are done.
std::optional<std::pair<StatName, double>> ascension_stat(const CharacterCommon& c);

class CharacterEffect {
 public:
  virtual ~CharacterEffect() = default;
  virtual void change_attribute(Attribute& g) const = 0;
};

// What a character member supplies beyond its static data.
struct CharacterBehaviour {
  // Null when the character has no effect on the graph.
  std::unique_ptr<CharacterEffect> (*create_effect)(const CharacterCommon& c, const OptionValues& config) = nullptr;
  // Fills the builder for entry `index` and says what to compute.
  HitSpec (*damage_entry)(const CharacterCommon& c, Attribute& g, int index, const OptionValues& skill_config,
                          DamageBuilder& b) = nullptr;
};

bool register_character(CharacterName name, CharacterBehaviour behaviour);
// Fails with a clear message for a character whose behaviour has not landed.
const CharacterBehaviour& character_behaviour(CharacterName name);
bool character_implemented(CharacterName name);

std::unique_ptr<CharacterEffect> create_character_effect(const CharacterCommon& c, const ConfigValue& config);

// A talent table of 15 levels, read at a zero-based talent level.
using TalentTable = std::array<double, 15>;
double talent_value(const TalentTable& table, int level_index);

// Fills a builder for entry `index` (checking the index) and returns its hit.
HitSpec fill_damage_entry(const CharacterCommon& c, Attribute& g, int index, const ConfigValue& skill_config,
                          DamageBuilder& b);

}  // namespace zelo
