// Uraku Misugiri: normal attack and skill bonus, doubled after Geo damage (`rate`); DEF up.
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 16%; {1} 24%; {2} 20%
// clang-format off
constexpr double kRefinements[5][3] = {
    {0.16, 0.24, 0.2},
    {0.2, 0.3, 0.25},
    {0.24, 0.36, 0.3},
    {0.28, 0.42, 0.35},
    {0.32, 0.48, 0.4},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  const double boost = 1.0 + p.number("rate");
  p.add(A::BonusNormalAttack, p.v(0) * boost);
  p.add(A::BonusElementalSkill, p.v(1) * boost);
  p.def(p.v(2));
}

const bool registered = register_passive(WeaponName::UrakuMisugiri, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
