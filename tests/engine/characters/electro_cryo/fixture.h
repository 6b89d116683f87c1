// Small set-ups for the Electro and Cryo member tests: a character with a
// passive-less weapon of its type, so every number comes from the character,
// its options and what the test adds.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "core/attribute/complicated_graph.h"
#include "core/common/error.h"
#include "core/attribute/simple_graph.h"
#include "core/damage/complicated_builder.h"
#include "core/setup/character_setup.h"
#include "core/target_function/target_function.h"

namespace zelo::testing {

inline WeaponName plain_weapon(WeaponType t) {
  switch (t) {
    case WeaponType::Sword: return WeaponName::DullBlade;
    case WeaponType::Claymore: return WeaponName::WasterGreatsword;
    case WeaponType::Catalyst: return WeaponName::ApprenticesNotes;
    case WeaponType::Polearm: return WeaponName::BeginnersProtector;
    case WeaponType::Bow: break;
  }
  return WeaponName::HuntersBow;
}

struct Member {
  CharacterName name;
  int constellation = 0;
  int talent = 9;  // zero-based level of all three talents
  ConfigValue config = {};
  std::vector<BuffRequest> buffs = {};
  int level = 90;
  bool ascend = false;
  PartyState party = {};
};

inline CharacterSetup setup_of(const Member& m) {
  const CharacterCommon c = create_character(m.name, m.level, m.ascend, m.constellation, m.talent, m.talent, m.talent, m.party);
  return CharacterSetup(c, m.config, create_weapon(plain_weapon(c.weapon_type()), 70, false, 1), {}, m.buffs,
                        ArtifactEffectConfig::all_default());
}

inline SimpleGraph panel(const Member& m, std::span<const Artifact> artifacts = {}) {
  SimpleGraph g;
  build_attribute(g, setup_of(m), artifacts);
  return g;
}

struct Hit {
  HitSpec hit_spec;
  DamageAnalysis analysis;
};

inline Hit hit(const Member& m, int index, const ConfigValue& skill = {}, std::span<const Artifact> artifacts = {}) {
  const CharacterSetup s = setup_of(m);
  ComplicatedGraph g;
  build_attribute(g, s, artifacts);
  ComplicatedDamageBuilder b;
  const HitSpec hit_spec = fill_damage_entry(s.character, g, index, skill, b);
  return {hit_spec, b.compute(g, hit_spec, s.character.level, Enemy::default_enemy())};
}

// The value a breakdown holds under `label` (0 when absent).
inline double labelled(const Breakdown& b, std::string_view label) {
  double v = 0;
  for (const auto& [l, x] : b.entries())
    if (l == label) v += x;
  return v;
}

inline ConfigValue options(const char* variant, std::initializer_list<std::pair<const char*, double>> values) {
  ConfigValue c;
  c.variant = variant;
  for (const auto& [k, v] : values) c.values.set(k, {v});
  return c;
}

}  // namespace zelo::testing
