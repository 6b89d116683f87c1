// Skyward Blade: crit rate; after a burst, normal and charged hits deal extra damage from ATK.
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 4%; {1} 10%; {2} 10%; {3} 20%
// clang-format off
constexpr double kRefinements[5][4] = {
    {0.04, 0.1, 0.1, 0.2},
    {0.05, 0.1, 0.1, 0.25},
    {0.06, 0.1, 0.1, 0.3},
    {0.07, 0.1, 0.1, 0.35},
    {0.08, 0.1, 0.1, 0.4},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  p.add(A::CriticalBase, p.v(0));
  // Skypiercing Might has no option: its extra damage counts on every normal and charged hit.
  p.proc({A::ExtraDmgNormalAttack, A::ExtraDmgChargedAttack}, A::ATK, {.ratio = p.v(3)});
}

const bool registered = register_passive(WeaponName::SkywardBlade, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
