// Tulaytullah's Remembrance: normal attack bonus growing after a skill, capped.
#include <algorithm>

#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 10%; {1} 4.8%; {2} 9.6%; {3} 48%
// clang-format off
constexpr double kRefinements[5][4] = {
    {0.1, 0.048, 0.096, 0.48},
    {0.125, 0.06, 0.12, 0.6},
    {0.15, 0.072, 0.144, 0.72},
    {0.175, 0.084, 0.168, 0.84},
    {0.2, 0.096, 0.192, 0.96},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  // `stack` counts steps of {1}: one a second, two per normal attack hit; at most {3}.
  p.add(A::BonusNormalAttack, std::min(p.v(3), p.v(1) * p.number("stack")));
}

const bool registered = register_passive(WeaponName::TulaytullahsRemembrance, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
