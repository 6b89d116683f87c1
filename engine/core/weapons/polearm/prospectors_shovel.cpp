// Prospector's Shovel: Electro-Charged and Lunar-Charged damage, more Lunar-Charged at Ascendant Gleam.
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 48%; {1} 12%; {2} 12%
// clang-format off
constexpr double kRefinements[5][3] = {
    {0.48, 0.12, 0.12},
    {0.6, 0.15, 0.15},
    {0.72, 0.18, 0.18},
    {0.84, 0.21, 0.21},
    {0.96, 0.24, 0.24},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  p.add(A::EnhanceElectroCharged, p.v(0));
  const bool ascendant = p.moonsign_at_least(Moonsign::AscendantGleam);
  p.add(A::LunarChargedBonus, p.v(1) + (ascendant ? p.v(2) : 0.0));
}

const bool registered = register_passive(WeaponName::ProspectorsShovel, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
