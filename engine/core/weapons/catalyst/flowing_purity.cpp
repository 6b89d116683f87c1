// Flowing Purity: all elemental bonus after a skill (`rate1`), and more from the cleared Bond of Life (`rate2`).
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 8%; {1} 2%; {2} 12%
// clang-format off
constexpr double kRefinements[5][3] = {
    {0.08, 0.02, 0.12},
    {0.1, 0.025, 0.15},
    {0.12, 0.03, 0.18},
    {0.14, 0.035, 0.21},
    {0.16, 0.04, 0.24},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  p.all_elemental(p.v(0) * p.number("rate1"));
  const double rate2 = p.number("rate2");
  // The cleared Bond of Life is 24 % of max HP: {1} per 1000 of it, at most {2}.
  constexpr double kBond = 0.24;
  p.convert(A::HP, kAllElemental, p.v(1) * kBond / 1000 * rate2, {.cap = p.v(2) * rate2});
}

const bool registered = register_passive(WeaponName::FlowingPurity, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
