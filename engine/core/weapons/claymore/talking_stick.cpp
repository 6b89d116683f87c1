// Talking Stick: ATK after Pyro (`rate1`), all elemental bonus after other elements (`rate2`).
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 16%; {1} 12%
// clang-format off
constexpr double kRefinements[5][2] = {
    {0.16, 0.12},
    {0.2, 0.15},
    {0.24, 0.18},
    {0.28, 0.21},
    {0.32, 0.24},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  p.atk(p.v(0) * p.number("rate1"));
  p.all_elemental(p.v(1) * p.number("rate2"));
}

const bool registered = register_passive(WeaponName::TalkingStick, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
