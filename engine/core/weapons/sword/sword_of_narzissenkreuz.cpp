// Sword of Narzissenkreuz: without an Arkhe, normal, charged and plunging hits release an ATK-scaled blast every 12 s.
#include <algorithm>
#include <iterator>

#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 160%
// clang-format off
constexpr double kRefinements[5][1] = {
    {1.6},
    {2},
    {2.4},
    {2.8},
    {3.2},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  // The characters whose kit carries an Arkhe (Pneuma or Ousia) never get the blast.
  constexpr CharacterName kArkhe[] = {CharacterName::Charlotte,  CharacterName::Chevreuse,   CharacterName::Clorinde,
                                      CharacterName::Emilie,     CharacterName::Escoffier,   CharacterName::Freminet,
                                      CharacterName::Furina,     CharacterName::Lynette,     CharacterName::Lyney,
                                      CharacterName::Navia,      CharacterName::Neuvillette, CharacterName::Sigewinne,
                                      CharacterName::Wriothesley};
  if (std::find(std::begin(kArkhe), std::end(kArkhe), p.wearer().name) != std::end(kArkhe)) return;
  p.proc({A::ExtraDmgNormalAttack, A::ExtraDmgChargedAttack, A::ExtraDmgPlungingAttack}, A::ATK,
         {.ratio = p.v(0), .cooldown = 12});
}

const bool registered = register_passive(WeaponName::SwordOfNarzissenkreuz, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
