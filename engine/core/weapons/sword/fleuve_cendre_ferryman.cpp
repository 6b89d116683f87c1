// Fleuve Cendre Ferryman: elemental skill crit rate, and energy recharge after a skill (`rate`).
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 8%; {1} 16%
// clang-format off
constexpr double kRefinements[5][2] = {
    {0.08, 0.16},
    {0.1, 0.2},
    {0.12, 0.24},
    {0.14, 0.28},
    {0.16, 0.32},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  p.add(A::CriticalElementalSkill, p.v(0));
  p.add(A::Recharge, p.v(1) * p.number("rate"));
}

const bool registered = register_passive(WeaponName::FleuveCendreFerryman, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
