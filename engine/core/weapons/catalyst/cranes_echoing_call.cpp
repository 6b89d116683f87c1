// Crane's Echoing Call: plunging attack bonus for the party, the wearer included (`rate`).
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 28%; {1} 2.5
// clang-format off
constexpr double kRefinements[5][2] = {
    {0.28, 2.5},
    {0.41, 2.75},
    {0.54, 3},
    {0.67, 3.25},
    {0.8, 3.5},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) { p.add(A::BonusPlungingAttack, p.v(0) * p.number("rate")); }

const bool registered = register_passive(WeaponName::CranesEchoingCall, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
