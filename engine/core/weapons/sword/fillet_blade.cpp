// Fillet Blade: an extra ATK-scaled hit on hit (50 % chance, cooldown by refinement), averaged.
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 240%; {1} 15
// clang-format off
constexpr double kRefinements[5][2] = {
    {2.4, 15},
    {2.8, 14},
    {3.2, 13},
    {3.6, 12},
    {4, 11},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  p.proc({A::ExtraDmgBase}, A::ATK, {.ratio = p.v(0), .chance = 0.5, .cooldown = p.v(1)});
}

const bool registered = register_passive(WeaponName::FilletBlade, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
