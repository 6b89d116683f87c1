// Primordial Jade Cutter: HP up, and flat ATK from max HP.
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 20%; {1} 1.2%
// clang-format off
constexpr double kRefinements[5][2] = {
    {0.2, 0.012},
    {0.25, 0.015},
    {0.3, 0.018},
    {0.35, 0.021},
    {0.4, 0.024},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  p.hp(p.v(0));
  p.convert(A::HP, {A::ATKFixed}, p.v(1));
}

const bool registered = register_passive(WeaponName::PrimordialJadeCutter, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
