// Sunny Morning Sleep-In: elemental mastery after a swirl, a skill hit and a burst hit (each by its rate).
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 120; {1} 96; {2} 32
// clang-format off
constexpr double kRefinements[5][3] = {
    {120, 96, 32},
    {150, 120, 40},
    {180, 144, 48},
    {210, 168, 56},
    {240, 192, 64},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  p.add(A::ElementalMastery, p.v(0) * p.number("rate1") + p.v(1) * p.number("rate2") + p.v(2) * p.number("rate3"));
}

const bool registered = register_passive(WeaponName::SunnyMorningSleepIn, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
