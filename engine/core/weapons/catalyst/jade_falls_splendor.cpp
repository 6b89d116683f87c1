// Jadefall's Splendor: own-element bonus from max HP after a burst or shield (`rate`), capped.
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 4.5; {1} 0.3%; {2} 12%
// clang-format off
constexpr double kRefinements[5][3] = {
    {4.5, 0.003, 0.12},
    {5, 0.005, 0.2},
    {5.5, 0.007, 0.28},
    {6, 0.009, 0.36},
    {6.5, 0.011, 0.44},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  const double rate = p.number("rate");
  // {1} per 1000 max HP, at most {2}.
  p.convert(A::HP, {bonus_of(p.wearer().element())}, p.v(1) / 1000 * rate, {.cap = p.v(2) * rate});
}

const bool registered = register_passive(WeaponName::JadeFallsSplendor, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
