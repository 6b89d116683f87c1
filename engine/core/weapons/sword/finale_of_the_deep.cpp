// Finale of the Deep: ATK after a skill (`rate1`), and flat ATK from the cleared Bond of Life (`rate2`).
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 12%; {1} 150; {2} 2.4%
// clang-format off
constexpr double kRefinements[5][3] = {
    {0.12, 150, 0.024},
    {0.15, 187.5, 0.03},
    {0.18, 225, 0.036},
    {0.21, 262.5, 0.042},
    {0.24, 300, 0.048},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  p.atk(p.v(0) * p.number("rate1"));
  const double rate2 = p.number("rate2");
  // The Bond of Life is a quarter of max HP; clearing it grants {2} of it as ATK, at most {1}.
  constexpr double kBond = 0.25;
  p.convert(A::HP, {A::ATKFixed}, p.v(2) * kBond * rate2, {.cap = p.v(1) * rate2});
}

const bool registered = register_passive(WeaponName::FinaleOfTheDeep, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
