// Moonweaver's Dawn: burst bonus, more for a wearer of small energy capacity (`energy_capacity`).
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 20%; {1} 16%/28%
// clang-format off
constexpr double kRefinements[5][3] = {
    {0.2, 0.16, 0.28},
    {0.25, 0.2, 0.35},
    {0.3, 0.24, 0.42},
    {0.35, 0.28, 0.49},
    {0.4, 0.32, 0.56},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  const int capacity = p.integer("energy_capacity");
  // The two tiers replace each other: the higher at most 40, the lower at most 60.
  const double extra = capacity <= 40 ? p.v(2) : capacity <= 60 ? p.v(1) : 0.0;
  p.add(A::BonusElementalBurst, p.v(0) + extra);
}

const bool registered = register_passive(WeaponName::MoonweaversDawn, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
