// Artifact set effects: the 2- and 4-piece bonuses of every set.
#pragma once

#include <memory>

#include "core/artifact/effect_config.h"
#include "core/attribute/attribute.h"
#include "core/character/party.h"

namespace zelo {

class SetEffect {
 public:
  virtual ~SetEffect() = default;
  // Runs the hooks for n, n-1, ..., 1 pieces.
  void apply(Attribute& g, int pieces) const {
    for (int k = pieces; k >= 1; --k) hook(g, k);
  }

 protected:
  virtual void hook(Attribute& g, int pieces) const = 0;
};

// The wearer's weapon type and party are what some effects depend on.
std::unique_ptr<SetEffect> create_set_effect(ArtifactSetName set, const ArtifactEffectConfig& config,
                                             WeaponType wearer_weapon, const PartyState& party = {});

// "千岩牢固2" / "千岩牢固4": the set's Chinese name and the piece count.
Label set_label(ArtifactSetName set, int pieces);

}  // namespace zelo
