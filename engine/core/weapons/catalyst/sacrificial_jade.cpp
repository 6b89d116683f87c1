// Sacrificial Jade: max HP and elemental mastery while off the field (`rate`).
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 32%; {1} 40
// clang-format off
constexpr double kRefinements[5][2] = {
    {0.32, 40},
    {0.4, 50},
    {0.48, 60},
    {0.56, 70},
    {0.64, 80},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  const double rate = p.number("rate");
  p.hp(p.v(0) * rate);
  p.add(A::ElementalMastery, p.v(1) * rate);
}

const bool registered = register_passive(WeaponName::SacrificialJade, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
