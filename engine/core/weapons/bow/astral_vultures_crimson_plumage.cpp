// Astral Vulture's Crimson Plumage: ATK after a swirl (`rate`); charged and burst bonus by the members of other
// elements.
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 24%; {1} 20%/48%; {2} 10%/24%
// clang-format off
constexpr double kRefinements[5][5] = {
    {0.24, 0.2, 0.48, 0.1, 0.24},
    {0.3, 0.25, 0.6, 0.125, 0.3},
    {0.36, 0.3, 0.72, 0.15, 0.36},
    {0.42, 0.35, 0.84, 0.175, 0.42},
    {0.48, 0.4, 0.96, 0.2, 0.48},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  p.atk(p.v(0) * p.number("rate"));
  const int different = p.count("different_count", 2);
  p.add(A::BonusChargedAttack, stack_table({p.v(1), p.v(2)}, different));
  p.add(A::BonusElementalBurst, stack_table({p.v(3), p.v(4)}, different));
}

const bool registered = register_passive(WeaponName::AstralVulturesCrimsonPlumage, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
