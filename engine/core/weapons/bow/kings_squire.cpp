// King's Squire: elemental mastery after a skill or burst (`rate`); the parting ATK-scaled hit, averaged.
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 60; {1} 100%
// clang-format off
constexpr double kRefinements[5][2] = {
    {60, 1},
    {80, 1.2},
    {100, 1.4},
    {120, 1.6},
    {140, 1.8},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  p.add(A::ElementalMastery, p.v(0) * p.number("rate"));
  // The parting hit comes once per 20 s cooldown, spread over all hits.
  p.proc({A::ExtraDmgBase}, A::ATK, {.ratio = p.v(1), .cooldown = 20});
}

const bool registered = register_passive(WeaponName::KingsSquire, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
