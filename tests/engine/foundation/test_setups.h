// Small builders of set-ups shared by the foundation tests.
#pragma once

#include <vector>

#include "core/setup/character_setup.h"

namespace zelo::testing {

// Talents stay at 9 and the weapon at level 90 unascended, whatever level the character has. Tests
// that compare exact numbers rely on these fixed values.
inline CharacterSetup hu_tao_setup(int level = 90, bool ascend = false, ConfigValue character_config = {},
                                   int refine = 1, ConfigValue weapon_config = {},
                                   std::vector<BuffRequest> buffs = {},
                                   const ArtifactEffectConfig& sets = ArtifactEffectConfig::all_default()) {
  return CharacterSetup(create_character(CharacterName::HuTao, level, ascend, 0, 9, 9, 9), character_config,
                        create_weapon(WeaponName::StaffOfHoma, 90, false, refine), weapon_config, buffs, sets);
}

// Each number is wrapped in a list before it is stored, and options left out of the list are
// simply not set.
inline ConfigValue config(const char* variant, std::initializer_list<std::pair<const char*, double>> values) {
  ConfigValue c;
  c.variant = variant;
  for (const auto& [k, v] : values) c.values.set(k, {v});
  return c;
}

// Level 20 and five stars are fixed. The id defaults to 0, so callers that need to tell artifacts
// apart must pass their own.
inline Artifact artifact(ArtifactSetName set, ArtifactSlotName slot, StatValue main, std::vector<StatValue> subs = {},
                         std::uint64_t id = 0) {
  Artifact a;
  a.set_name = set;
  a.slot = slot;
  a.level = 20;
  a.star = 5;
  a.main_stat = main;
  a.sub_stats = std::move(subs);
  a.id = id;
  return a;
}

}  // namespace zelo::testing
