// Serenity's Call: max HP for 12 s after a reaction (`rate`), more at Ascendant Gleam.
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 16%; {1} 16%
// clang-format off
constexpr double kRefinements[5][2] = {
    {0.16, 0.16},
    {0.2, 0.2},
    {0.24, 0.24},
    {0.28, 0.28},
    {0.32, 0.32},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  const bool ascendant = p.moonsign_at_least(Moonsign::AscendantGleam);
  p.hp((p.v(0) + (ascendant ? p.v(1) : 0.0)) * p.number("rate"));
}

const bool registered = register_passive(WeaponName::SerenitysCall, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
