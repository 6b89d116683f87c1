// Scion of the Blazing Sun: charged attack bonus against Heartsearer targets (`rate`); the Sunfire Arrow, averaged.
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 60%; {1} 28%
// clang-format off
constexpr double kRefinements[5][2] = {
    {0.6, 0.28},
    {0.75, 0.35},
    {0.9, 0.42},
    {1.05, 0.49},
    {1.2, 0.56},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  p.add(A::BonusChargedAttack, p.v(1) * p.number("rate"));
  p.proc({A::ExtraDmgChargedAttack}, A::ATK, {.ratio = p.v(0), .cooldown = 10});
}

const bool registered = register_passive(WeaponName::ScionOfTheBlazingSun, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
