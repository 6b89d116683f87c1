// Crescent Pike: after picking up particles, normal and charged hits deal extra damage from ATK.
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 20%
// clang-format off
constexpr double kRefinements[5][1] = {
    {0.2},
    {0.25},
    {0.3},
    {0.35},
    {0.4},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  // No option says when particles were picked up: the extra damage counts on every hit.
  p.proc({A::ExtraDmgNormalAttack, A::ExtraDmgChargedAttack}, A::ATK, {.ratio = p.v(0)});
}

const bool registered = register_passive(WeaponName::CrescentPike, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
