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

// What some effects read of their wearer: its weapon type, its element, and
// its party's Moonsign level and Secret Rite and its own Witch's Homework.
struct SetWearer {
  WeaponType weapon = WeaponType::Sword;
  Element element = Element::Pyro;
  Moonsign moonsign = Moonsign::None;
  bool secret_rite = false;
  bool witch_homework = false;

  static SetWearer of(WeaponType weapon, Element element, const PartyState& party) {
    return {weapon, element, party.moonsign, party.secret_rite, party.witch_homework};
  }
};

std::unique_ptr<SetEffect> create_set_effect(ArtifactSetName set, const ArtifactEffectConfig& config,
                                             const SetWearer& wearer);

// "千岩牢固2" / "千岩牢固4": the set's Chinese name and the piece count.
Label set_label(ArtifactSetName set, int pieces);

}  // namespace zelo
