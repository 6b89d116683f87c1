// Flame-Forged Insight: elemental mastery for 15 s after a charged, bloom or crystallize reaction (`rate`).
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 12; {1} 60
// clang-format off
constexpr double kRefinements[5][2] = {
    {12, 60},
    {15, 75},
    {18, 90},
    {21, 105},
    {24, 120},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  // {0} is energy, which no attribute holds.
  p.add(A::ElementalMastery, p.v(1) * p.number("rate"));
}

const bool registered = register_passive(WeaponName::FlameForgedInsight, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
