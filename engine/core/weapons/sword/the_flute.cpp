// The Flute: every fifth normal or charged hit releases an ATK-scaled blast: a fifth of it per hit.
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 100%
// clang-format off
constexpr double kRefinements[5][1] = {
    {1},
    {1.25},
    {1.5},
    {1.75},
    {2},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  p.proc({A::ExtraDmgNormalAttack, A::ExtraDmgChargedAttack}, A::ATK, {.ratio = p.v(0), .hits_per_proc = 5});
}

const bool registered = register_passive(WeaponName::TheFlute, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
