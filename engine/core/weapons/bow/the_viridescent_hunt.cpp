// The Viridescent Hunt: normal and charged hits may raise a cyclone of ATK-scaled hits, averaged.
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 40%; {1} 14
// clang-format off
constexpr double kRefinements[5][2] = {
    {0.4, 14},
    {0.5, 13},
    {0.6, 12},
    {0.7, 11},
    {0.8, 10},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  constexpr double kCycloneHits = 8;  // every 0.5 s for 4 s
  p.proc({A::ExtraDmgNormalAttack, A::ExtraDmgChargedAttack}, A::ATK,
         {.ratio = p.v(0) * kCycloneHits, .chance = 0.5, .cooldown = p.v(1)});
}

const bool registered = register_passive(WeaponName::TheViridescentHunt, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
