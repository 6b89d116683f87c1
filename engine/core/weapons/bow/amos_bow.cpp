// Amos' Bow: normal and charged attack bonus, more per 0.1 s of arrow flight.
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 12%; {1} 8%
// clang-format off
constexpr double kRefinements[5][2] = {
    {0.12, 0.08},
    {0.15, 0.1},
    {0.18, 0.12},
    {0.21, 0.14},
    {0.24, 0.16},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  p.add({A::BonusNormalAttack, A::BonusChargedAttack}, p.v(0) + p.v(1) * p.number("stack"));
}

const bool registered = register_passive(WeaponName::AmosBow, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
