// Light of Foliar Incision: crit rate; Foliar Incision adds elemental mastery as flat damage to normal attacks and
// skills (`rate`).
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 4%; {1} 120%
// clang-format off
constexpr double kRefinements[5][2] = {
    {0.04, 1.2},
    {0.05, 1.5},
    {0.06, 1.8},
    {0.07, 2.1},
    {0.08, 2.4},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  p.add(A::CriticalBase, p.v(0));
  p.convert_total_em({A::ExtraDmgNormalAttack, A::ExtraDmgElementalSkill}, p.v(1) * p.number("rate"));
}

const bool registered = register_passive(WeaponName::LightOfFoliarIncision, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
