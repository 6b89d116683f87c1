// Missive Windspear: ATK and elemental mastery after a reaction (`rate`).
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 12%; {1} 48
// clang-format off
constexpr double kRefinements[5][2] = {
    {0.12, 48},
    {0.15, 60},
    {0.18, 72},
    {0.21, 84},
    {0.24, 96},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  const double rate = p.number("rate");
  p.atk(p.v(0) * rate);
  p.add(A::ElementalMastery, p.v(1) * rate);
}

const bool registered = register_passive(WeaponName::MissiveWindspear, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
