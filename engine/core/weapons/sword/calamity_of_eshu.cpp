// Calamity of Eshu: normal and charged attack bonus and crit rate while shielded (`rate`).
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 20%; {1} 8%
// clang-format off
constexpr double kRefinements[5][2] = {
    {0.2, 0.08},
    {0.25, 0.1},
    {0.3, 0.12},
    {0.35, 0.14},
    {0.4, 0.16},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  const double rate = p.number("rate");
  p.add({A::BonusNormalAttack, A::BonusChargedAttack}, p.v(0) * rate);
  p.add({A::CriticalNormalAttack, A::CriticalChargedAttack}, p.v(1) * rate);
}

const bool registered = register_passive(WeaponName::CalamityOfEshu, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
