// Ring of Yaxche: normal attack bonus from max HP after a skill (`rate`), capped.
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 0.6%; {1} 16%
// clang-format off
constexpr double kRefinements[5][2] = {
    {0.006, 0.16},
    {0.007, 0.2},
    {0.008, 0.24},
    {0.009, 0.28},
    {0.01, 0.32},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  const double rate = p.number("rate");
  // {0} per 1000 max HP, at most {1}.
  p.convert(A::HP, {A::BonusNormalAttack}, p.v(0) / 1000 * rate, {.cap = p.v(1) * rate});
}

const bool registered = register_passive(WeaponName::RingOfYaxche, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
