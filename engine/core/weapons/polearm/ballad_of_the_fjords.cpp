// Ballad of the Fjords: elemental mastery with three elements in the party (`use_effect`).
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 120.
// clang-format off
constexpr double kRefinements[5][1] = {
    {120},
    {150},
    {180},
    {210},
    {240},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  if (p.flag("use_effect")) p.add(A::ElementalMastery, p.v(0));
}

const bool registered = register_passive(WeaponName::BalladOfTheFjords, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
