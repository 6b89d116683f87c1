// Ferrous Shadow: charged attack bonus while HP is low (`rate`).
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 70%; {1} 30%
// clang-format off
constexpr double kRefinements[5][2] = {
    {0.7, 0.3},
    {0.75, 0.35},
    {0.8, 0.4},
    {0.85, 0.45},
    {0.9, 0.5},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) { p.add(A::BonusChargedAttack, p.v(1) * p.number("rate")); }

const bool registered = register_passive(WeaponName::FerrousShadow, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
