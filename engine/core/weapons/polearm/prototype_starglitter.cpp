// Prototype Starglitter: normal and charged attack bonus per stack.
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 8%
// clang-format off
constexpr double kRefinements[5][1] = {
    {0.08},
    {0.1},
    {0.12},
    {0.14},
    {0.16},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) { p.add({A::BonusNormalAttack, A::BonusChargedAttack}, p.v(0) * p.number("stack")); }

const bool registered = register_passive(WeaponName::PrototypeStarglitter, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
