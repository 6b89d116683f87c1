// Dodoco Tales: charged attack bonus after normal hits (`rate1`), ATK after charged hits (`rate2`).
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 16%; {1} 8%
// clang-format off
constexpr double kRefinements[5][2] = {
    {0.16, 0.08},
    {0.2, 0.1},
    {0.24, 0.12},
    {0.28, 0.14},
    {0.32, 0.16},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  p.add(A::BonusChargedAttack, p.v(0) * p.number("rate1"));
  p.atk(p.v(1) * p.number("rate2"));
}

const bool registered = register_passive(WeaponName::DodocoTales, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
