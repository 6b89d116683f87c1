// Fractured Halo: ATK after a skill or burst (`rate`); Electrifying Edict, Lunar-Charged damage for the whole
// party while the wearer's shield stands within it (`rate2`; the others' share is the weapon's buff).
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 24%; {1} 40%
// clang-format off
constexpr double kRefinements[5][2] = {
    {0.24, 0.4},
    {0.3, 0.5},
    {0.36, 0.6},
    {0.42, 0.7},
    {0.48, 0.8},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  p.atk(p.v(0) * p.number("rate"));
  p.add(A::LunarChargedBonus, p.v(1) * p.number("rate2"));
}

const bool registered = register_passive(WeaponName::FracturedHalo, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
