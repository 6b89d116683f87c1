// Slingshot: normal and charged hits within 0.3 s gain a bonus, the others lose 10 %.
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 36%
// clang-format off
constexpr double kRefinements[5][1] = {
    {0.36},
    {0.42},
    {0.48},
    {0.54},
    {0.6},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  // `rate`: the share of hits landing within 0.3 s; `is_effect` switches the passive on.
  if (!p.flag("is_effect")) return;
  const double rate = p.number("rate");
  p.add({A::BonusNormalAttack, A::BonusChargedAttack}, p.v(0) * rate - 0.1 * (1.0 - rate));
}

const bool registered = register_passive(WeaponName::Slingshot, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
