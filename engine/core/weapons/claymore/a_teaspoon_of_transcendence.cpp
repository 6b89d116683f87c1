// A Teaspoon of Transcendence: ATK up; Stellar-Conduct damage per Transcendence stack from charged attack hits
// (`stack`, at most 3).
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 28%; {1} 16%
// clang-format off
constexpr double kRefinements[5][2] = {
    {0.28, 0.16},
    {0.35, 0.2},
    {0.42, 0.24},
    {0.49, 0.28},
    {0.56, 0.32},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  p.atk(p.v(0));
  p.add(A::StellarConductBonus, p.v(1) * p.number("stack"));
}

const bool registered = register_passive(WeaponName::ATeaspoonOfTranscendence, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
