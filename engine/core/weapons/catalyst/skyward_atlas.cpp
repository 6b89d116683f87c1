// Skyward Atlas: all elemental bonus; the clouds' ATK-scaled attack on normal attacks, averaged.
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 12%; {1} 160%
// clang-format off
constexpr double kRefinements[5][2] = {
    {0.12, 1.6},
    {0.15, 2},
    {0.18, 2.4},
    {0.21, 2.8},
    {0.24, 3.2},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  p.all_elemental(p.v(0));
  // The text does not count the clouds' hits: one hit per 30 s cooldown, on normal attacks.
  p.proc({A::ExtraDmgNormalAttack}, A::ATK, {.ratio = p.v(1), .chance = 0.5, .cooldown = 30});
}

const bool registered = register_passive(WeaponName::SkywardAtlas, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
