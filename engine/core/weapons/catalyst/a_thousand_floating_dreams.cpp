// A Thousand Floating Dreams: elemental mastery per party member of the wearer's element, own-element bonus per member
// of another.
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 32; {1} 10%; {2} 40
// clang-format off
constexpr double kRefinements[5][3] = {
    {32, 0.1, 40},
    {40, 0.14, 42},
    {48, 0.18, 44},
    {56, 0.22, 46},
    {64, 0.26, 48},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  p.add(A::ElementalMastery, p.v(0) * p.count("same_count", 3));
  p.own_element(p.v(1) * p.count("diff_count", 3));
}

const bool registered = register_passive(WeaponName::AThousandFloatingDreams, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
