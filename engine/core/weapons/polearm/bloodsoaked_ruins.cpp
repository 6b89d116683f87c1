// Bloodsoaked Ruins: Lunar-Charged damage after the burst (`rate1`); Requiem of Ruin crit damage after a
// Lunar-Charged reaction (`rate2`).
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 36%; {1} 28%; {2} 12
// clang-format off
constexpr double kRefinements[5][3] = {
    {0.36, 0.28, 12},
    {0.48, 0.35, 13},
    {0.6, 0.42, 14},
    {0.72, 0.49, 15},
    {0.84, 0.56, 16},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  p.add(A::LunarChargedBonus, p.v(0) * p.number("rate1"));
  // {2} is energy, which no attribute holds.
  p.add(A::CriticalDamageBase, p.v(1) * p.number("rate2"));
}

const bool registered = register_passive(WeaponName::BloodsoakedRuins, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
