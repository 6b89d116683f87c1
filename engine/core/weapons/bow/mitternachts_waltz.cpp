// Mitternachts Waltz: skill bonus after normal hits (`rate1`), normal attack bonus after skill hits (`rate2`).
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 20%; {1} 20%
// clang-format off
constexpr double kRefinements[5][2] = {
    {0.2, 0.2},
    {0.25, 0.25},
    {0.3, 0.3},
    {0.35, 0.35},
    {0.4, 0.4},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  p.add(A::BonusElementalSkill, p.v(0) * p.number("rate1"));
  p.add(A::BonusNormalAttack, p.v(1) * p.number("rate2"));
}

const bool registered = register_passive(WeaponName::MitternachtsWaltz, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
