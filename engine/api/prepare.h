// The common preparation of every operation: engine objects from records.
#pragma once

#include <memory>
#include <vector>

#include "api/records.h"
#include "core/target_function/target_function.h"

namespace zelo {

CharacterCommon build_character(const CharacterInterface& c);
WeaponCommon build_weapon(const WeaponInterface& w);
CharacterSetup build_setup(const CharacterInterface& c, const WeaponInterface& w, const std::vector<BuffRequest>& buffs,
                           const ArtifactEffectConfig& artifact_config);
// The built-in target function named by the record (the formula option aside).
std::unique_ptr<TargetFunction> build_target_function(const TargetFunctionInterface& t, const CharacterCommon& c,
                                                      const WeaponCommon& w);

// Pointers into a decoded artifact list, in order (nothing copied).
std::vector<const Artifact*> artifact_refs(const std::vector<Artifact>& artifacts);

}  // namespace zelo
