// A character set-up prepared once per request: the character, its weapon,
// buffs and set effects with all their options read. Assembling a graph from
// it (build_attribute) is then cheap enough to do per candidate combination.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "core/artifact/artifact.h"
#include "core/artifact/effect_config.h"
#include "core/artifact/set_effects.h"
#include "core/buff/buff.h"
#include "core/character/character.h"
#include "core/weapon/weapon.h"

namespace zelo {

struct BuffRequest {
  BuffName name;
  ConfigValue config;
};

struct CharacterSetup {
  CharacterCommon character;
  std::unique_ptr<CharacterEffect> character_effect;
  WeaponCommon weapon;
  std::optional<std::pair<StatName, double>> weapon_sub_stat;
  std::unique_ptr<WeaponEffect> weapon_effect;
  std::vector<std::unique_ptr<Buff>> buffs;
  std::array<std::unique_ptr<SetEffect>, kArtifactSetNameCount> set_effects;

  CharacterSetup(CharacterCommon c, const ConfigValue& character_config, WeaponCommon w,
                 const ConfigValue& weapon_config, const std::vector<BuffRequest>& buffs,
                 const ArtifactEffectConfig& artifact_config);
  CharacterSetup(CharacterSetup&&) = default;
};

// Assembles the attributes in the fixed order: initial values, character base
// stats, ascension stat, character effect, weapon base ATK, sub stat and
// effect, artifact stats, set effects, buffs.
void build_attribute(Attribute& g, const CharacterSetup& s, std::span<const Artifact* const> artifacts);
// The same in two halves, for callers that keep a graph holding the first
// (everything before the artifacts) and copy it for every candidate.
void build_attribute_before_artifacts(Attribute& g, const CharacterSetup& s);
void build_attribute_from_artifacts(Attribute& g, const CharacterSetup& s, std::span<const Artifact* const> artifacts);
void build_attribute(Attribute& g, const CharacterSetup& s, std::span<const Artifact> artifacts);

}  // namespace zelo
