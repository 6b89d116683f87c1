// Skyward Spine: crit rate; normal and charged hits may send an ATK-scaled vacuum blade, averaged.
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 8%; {1} 12%; {2} 50%; {3} 40%
// clang-format off
constexpr double kRefinements[5][4] = {
    {0.08, 0.12, 0.5, 0.4},
    {0.1, 0.12, 0.5, 0.55},
    {0.12, 0.12, 0.5, 0.7},
    {0.14, 0.12, 0.5, 0.85},
    {0.16, 0.12, 0.5, 1},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  p.add(A::CriticalBase, p.v(0));
  p.proc({A::ExtraDmgNormalAttack, A::ExtraDmgChargedAttack}, A::ATK,
         {.ratio = p.v(3), .chance = p.v(2), .cooldown = 2});
}

const bool registered = register_passive(WeaponName::SkywardSpine, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
