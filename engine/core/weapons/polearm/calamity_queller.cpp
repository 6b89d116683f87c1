// Calamity Queller: all elemental bonus; Consummation ATK stacks, doubled off the field (`backend_rate`).
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 12%; {1} 3.2%
// clang-format off
constexpr double kRefinements[5][2] = {
    {0.12, 0.032},
    {0.15, 0.04},
    {0.18, 0.048},
    {0.21, 0.056},
    {0.24, 0.064},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  p.all_elemental(p.v(0));
  p.atk(p.v(1) * p.number("stack") * (1.0 + p.number("backend_rate")));
}

const bool registered = register_passive(WeaponName::CalamityQueller, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
