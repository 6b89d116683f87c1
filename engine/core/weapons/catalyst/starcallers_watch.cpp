// Starcaller's Watch: elemental mastery; Mirror of Night's damage bonus for the active member, taken to be the wearer.
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 100; {1} 28%
// clang-format off
constexpr double kRefinements[5][2] = {
    {100, 0.28},
    {125, 0.35},
    {150, 0.42},
    {175, 0.49},
    {200, 0.56},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  p.add(A::ElementalMastery, p.v(0));
  if (p.flag("use_buff")) p.add(A::BonusBase, p.v(1) * p.number("rate"));
}

const bool registered = register_passive(WeaponName::StarcallersWatch, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
