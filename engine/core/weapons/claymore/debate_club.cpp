// Debate Club: after a skill, normal and charged hits deal extra ATK-scaled damage once every 3 s, averaged.
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 60%
// clang-format off
constexpr double kRefinements[5][1] = {
    {0.6},
    {0.75},
    {0.9},
    {1.05},
    {1.2},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  p.proc({A::ExtraDmgNormalAttack, A::ExtraDmgChargedAttack}, A::ATK, {.ratio = p.v(0), .cooldown = 3});
}

const bool registered = register_passive(WeaponName::DebateClub, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
