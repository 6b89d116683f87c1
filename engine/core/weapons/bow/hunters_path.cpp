// Hunter's Path: all elemental bonus; Tireless Hunt adds elemental mastery as flat charged attack damage (`rate`).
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
  p.convert_total_em({A::ExtraDmgChargedAttack}, p.v(1) * p.number("rate"));
}

const bool registered = register_passive(WeaponName::HuntersPath, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
