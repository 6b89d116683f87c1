// Skyward Pride: damage bonus; after a burst, normal and charged hits send a vacuum blade.
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 8%; {1} 80%
// clang-format off
constexpr double kRefinements[5][2] = {
    {0.08, 0.8},
    {0.1, 1},
    {0.12, 1.2},
    {0.14, 1.4},
    {0.16, 1.6},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  p.add(A::BonusBase, p.v(0));
  // The blades have no option: their damage counts on every normal and charged hit.
  p.proc({A::ExtraDmgNormalAttack, A::ExtraDmgChargedAttack}, A::ATK, {.ratio = p.v(1)});
}

const bool registered = register_passive(WeaponName::SkywardPride, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
