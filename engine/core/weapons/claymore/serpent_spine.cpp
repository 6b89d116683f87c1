// Serpent Spine: damage bonus per stack (the damage taken is not modelled).
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 6%; {1} 3%
// clang-format off
constexpr double kRefinements[5][2] = {
    {0.06, 0.03},
    {0.07, 0.027},
    {0.08, 0.024},
    {0.09, 0.022},
    {0.1, 0.02},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) { p.add(A::BonusBase, p.v(0) * p.number("stack")); }

const bool registered = register_passive(WeaponName::SerpentSpine, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
