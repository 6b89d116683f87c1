// Dawning Frost: elemental mastery after a charged attack hit (`rate1`) and after a skill hit (`rate2`).
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 72; {1} 48
// clang-format off
constexpr double kRefinements[5][2] = {
    {72, 48},
    {90, 60},
    {108, 72},
    {126, 84},
    {144, 96},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  p.add(A::ElementalMastery, p.v(0) * p.number("rate1") + p.v(1) * p.number("rate2"));
}

const bool registered = register_passive(WeaponName::DawningFrost, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
