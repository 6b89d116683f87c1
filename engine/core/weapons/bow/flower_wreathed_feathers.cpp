// Flower-Wreathed Feathers: charged attack bonus per aiming stack.
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 6%
// clang-format off
constexpr double kRefinements[5][1] = {
    {0.06},
    {0.075},
    {0.09},
    {0.105},
    {0.12},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) { p.add(A::BonusChargedAttack, p.v(0) * p.number("stack")); }

const bool registered = register_passive(WeaponName::FlowerWreathedFeathers, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
