// Eye of Perception: normal and charged hits may fire an ATK-scaled bolt (50 %, cooldown by refinement), averaged.
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 240%; {1} 12
// clang-format off
constexpr double kRefinements[5][2] = {
    {2.4, 12},
    {2.7, 11},
    {3, 10},
    {3.3, 9},
    {3.6, 8},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  p.proc({A::ExtraDmgNormalAttack, A::ExtraDmgChargedAttack}, A::ATK,
         {.ratio = p.v(0), .chance = 0.5, .cooldown = p.v(1)});
}

const bool registered = register_passive(WeaponName::EyeOfPerception, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
