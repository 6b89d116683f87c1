// Polar Star: skill and burst bonus; ATK by Ashen Nightstar stacks.
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 12%; {1} 10/20/30/48%
// clang-format off
constexpr double kRefinements[5][5] = {
    {0.12, 0.1, 0.2, 0.3, 0.48},
    {0.15, 0.125, 0.25, 0.375, 0.6},
    {0.18, 0.15, 0.3, 0.45, 0.72},
    {0.21, 0.175, 0.35, 0.525, 0.84},
    {0.24, 0.2, 0.4, 0.6, 0.96},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  p.add({A::BonusElementalSkill, A::BonusElementalBurst}, p.v(0));
  p.atk(stack_table({p.v(1), p.v(2), p.v(3), p.v(4)}, p.count("stack", 4)));
}

const bool registered = register_passive(WeaponName::PolarStar, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
