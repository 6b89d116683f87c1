// Alley Hunter: damage bonus growing per second off the field, capped.
#include <algorithm>

#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 2%; {1} 20%; {2} 4%
// clang-format off
constexpr double kRefinements[5][3] = {
    {0.02, 0.2, 0.04},
    {0.025, 0.25, 0.05},
    {0.03, 0.3, 0.06},
    {0.035, 0.35, 0.07},
    {0.04, 0.4, 0.08},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) { p.add(A::BonusBase, std::min(p.v(1), p.v(0) * p.number("stack"))); }

const bool registered = register_passive(WeaponName::AlleyHunter, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
