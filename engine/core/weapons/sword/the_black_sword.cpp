// The Black Sword: normal and charged attack damage bonus (the healing on crits is no damage).
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 20%; {1} 60%
// clang-format off
constexpr double kRefinements[5][2] = {
    {0.2, 0.6},
    {0.25, 0.7},
    {0.3, 0.8},
    {0.35, 0.9},
    {0.4, 1},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) { p.add({A::BonusNormalAttack, A::BonusChargedAttack}, p.v(0)); }

const bool registered = register_passive(WeaponName::TheBlackSword, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
