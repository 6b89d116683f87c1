// Small fixtures of the Pyro and Hydro character tests: a builder that records
// what an entry adds, set-ups on a weapon without passive, option records.
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <utility>

#include "core/attribute/complicated_graph.h"
#include "core/attribute/simple_graph.h"
#include "core/common/error.h"
#include "core/setup/character_setup.h"

namespace zelo::pyro_hydro_test {

// Keeps every contribution an entry adds, by factor and label.
class RecordingBuilder final : public FactorDamageBuilder {
 public:

  // The sum added to a factor under one label (0 when none).
  double get(Factor f, const std::string& label) const {
    const auto it = values_.find({f, label});
    return it == values_.end() ? 0.0 : it->second;
  }
  bool has(Factor f, const std::string& label) const { return values_.count({f, label}) != 0; }
  // The sum added to a factor under every label.
  double total(Factor f) const {
    double s = 0;
    for (const auto& [k, v] : values_)
      if (k.first == f) s += v;
    return s;
  }

 private:
  void add(Factor f, Label l, double v) override { values_[{f, std::string(l)}] += v; }
  std::map<std::pair<Factor, std::string>, double> values_;
};

inline CharacterName character_named(const std::string& id) {
  for (const CharacterStatic& s : all_characters())
    if (s.id == id) return s.name;
  throw std::runtime_error("no character " + id);
}

// A one-star weapon of each type: no passive and no sub stat.
inline WeaponName plain_weapon(WeaponType t) {
  switch (t) {
    case WeaponType::Sword: return WeaponName::DullBlade;
    case WeaponType::Claymore: return WeaponName::WasterGreatsword;
    case WeaponType::Catalyst: return WeaponName::ApprenticesNotes;
    case WeaponType::Polearm: return WeaponName::BeginnersProtector;
    case WeaponType::Bow: return WeaponName::HuntersBow;
  }
  return WeaponName::DullBlade;
}

inline ConfigValue config(const char* variant, std::initializer_list<std::pair<const char*, double>> values) {
  ConfigValue c;
  c.variant = variant;
  for (const auto& [k, v] : values) c.values.set(k, {v});
  return c;
}

// A level-90 set-up (talent levels 10) on a weapon without passive.
struct Scenario {
  CharacterName name;
  int constellation = 0;
  ConfigValue character_config = {};
  std::vector<BuffRequest> buffs = {};
  int level = 90;
  bool ascend = false;
  int skill = 9;

  CharacterCommon character() const { return create_character(name, level, ascend, constellation, skill, skill, skill); }
  CharacterSetup prepare() const {
    const CharacterCommon c = character();
    return CharacterSetup(c, character_config, create_weapon(plain_weapon(c.weapon_type()), 90, false, 1), {}, buffs,
                          ArtifactEffectConfig::all_default());
  }
};

template <class G>
void build(G& g, const Scenario& s, std::span<const Artifact> artifacts = {}) {
  const CharacterSetup prepared = s.prepare();
  build_attribute(g, prepared, artifacts);
}

// The total base ATK of a set-up: the character's and its plain weapon's.
inline double base_atk(const Scenario& s) {
  const CharacterCommon c = s.character();
  return c.base_atk + create_weapon(plain_weapon(c.weapon_type()), 90, false, 1).base_atk;
}

}  // namespace zelo::pyro_hydro_test
