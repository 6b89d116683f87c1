// The Widsith: the three theme songs: ATK, all elemental bonus, elemental mastery (each by its rate).
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 60%; {1} 48%; {2} 240
// clang-format off
constexpr double kRefinements[5][3] = {
    {0.6, 0.48, 240},
    {0.75, 0.6, 300},
    {0.9, 0.72, 360},
    {1.05, 0.84, 420},
    {1.2, 0.96, 480},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  p.atk(p.v(0) * p.number("t1_rate"));
  p.all_elemental(p.v(1) * p.number("t2_rate"));
  p.add(A::ElementalMastery, p.v(2) * p.number("t3_rate"));
}

const bool registered = register_passive(WeaponName::TheWidsith, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
