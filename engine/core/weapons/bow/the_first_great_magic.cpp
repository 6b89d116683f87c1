// The First Great Magic: charged attack bonus; ATK by Gimmick stacks.
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 16%; {1} 16%/32%/48%; {2} 4%/7%/10%
// clang-format off
constexpr double kRefinements[5][7] = {
    {0.16, 0.16, 0.32, 0.48, 0.04, 0.07, 0.1},
    {0.2, 0.2, 0.4, 0.6, 0.06, 0.09, 0.12},
    {0.24, 0.24, 0.48, 0.72, 0.08, 0.11, 0.14},
    {0.28, 0.28, 0.56, 0.84, 0.1, 0.13, 0.16},
    {0.32, 0.32, 0.64, 0.96, 0.12, 0.15, 0.18},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  p.add(A::BonusChargedAttack, p.v(0));
  // Gimmick stacks count party members of the wearer's element, the wearer included;
  // Theatrics stacks (`diff_count`) only add movement speed.
  p.atk(stack_table({p.v(1), p.v(2), p.v(3)}, p.number("same_count")));
}

const bool registered = register_passive(WeaponName::TheFirstGreatMagic, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
