// Sword of Descension: a Traveler gains flat ATK; normal and charged hits may deal an extra ATK-scaled hit.
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 50%; {1} 200%; {2} 66
// The game has no refinements of this weapon: every row is the first.
// clang-format off
constexpr double kRefinements[5][3] = {
    {0.5, 2, 66},
    {0.5, 2, 66},
    {0.5, 2, 66},
    {0.5, 2, 66},
    {0.5, 2, 66},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  const std::string_view id = p.wearer().data->id;
  if (id.starts_with("Aether") || id.starts_with("Lumine")) p.add(A::ATKFixed, p.v(2));
  p.proc({A::ExtraDmgNormalAttack, A::ExtraDmgChargedAttack}, A::ATK,
         {.ratio = p.v(1), .chance = p.v(0), .cooldown = 10});
}

const bool registered = register_passive(WeaponName::SwordOfDescension, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
