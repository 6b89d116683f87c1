/*
 * Turns decoded request records into the objects a computation runs on. Character and weapon are
 * each built alone, and the setup joins them with their params, the buffs and the artifact
 * options.
 */
#include "api/prepare.h"

namespace zelo {

CharacterCommon build_character(const CharacterInterface& c) {
  return create_character(c.name, c.level, c.ascend, c.constellation, c.skill1, c.skill2, c.skill3, c.party);
}

WeaponCommon build_weapon(const WeaponInterface& w) { return create_weapon(w.name, w.level, w.ascend, w.refine); }

CharacterSetup build_setup(const CharacterInterface& c, const WeaponInterface& w, const std::vector<BuffRequest>& buffs,
                           const ArtifactEffectConfig& artifact_config) {
  return CharacterSetup(build_character(c), c.params, build_weapon(w), w.params, buffs, artifact_config);
}

std::unique_ptr<TargetFunction> build_target_function(const TargetFunctionInterface& t, const CharacterCommon& c,
                                                      const WeaponCommon& w) {
  return create_target_function(t.name, t.params, c, w);
}

// The pointers lead into the caller's vector, so it must outlive the result and must not
// reallocate meanwhile. An empty list gives an empty result.
std::vector<const Artifact*> artifact_refs(const std::vector<Artifact>& artifacts) {
  std::vector<const Artifact*> refs;
  refs.reserve(artifacts.size());
  for (const Artifact& a : artifacts) refs.push_back(&a);
  return refs;
}

}  // namespace zelo
