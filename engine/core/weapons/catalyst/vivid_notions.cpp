// Vivid Notions: ATK up; plunging crit damage from Dawn's First Hue (`rate1`) and Twilight's Splendor (`rate2`).
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 28%; {1} 28%; {2} 40%
// clang-format off
constexpr double kRefinements[5][3] = {
    {0.28, 0.28, 0.4},
    {0.35, 0.35, 0.5},
    {0.42, 0.42, 0.6},
    {0.49, 0.49, 0.7},
    {0.56, 0.56, 0.8},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  p.atk(p.v(0));
  p.add(A::CriticalDamagePlungingAttack, p.v(1) * p.number("rate1") + p.v(2) * p.number("rate2"));
}

const bool registered = register_passive(WeaponName::VividNotions, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
