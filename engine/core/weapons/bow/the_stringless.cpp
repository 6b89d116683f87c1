// The Stringless: skill and burst damage bonus.
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 24%
// clang-format off
constexpr double kRefinements[5][1] = {
    {0.24},
    {0.3},
    {0.36},
    {0.42},
    {0.48},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) { p.add({A::BonusElementalSkill, A::BonusElementalBurst}, p.v(0)); }

const bool registered = register_passive(WeaponName::TheStringless, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
