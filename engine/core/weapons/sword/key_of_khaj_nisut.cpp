// Key of Khaj-Nisut: HP up; Grand Hymn turns max HP into elemental mastery per stack, plus the wearer's share of the
// party effect (`rate`).
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 20%; {1} 0.12%; {2} 0.2%
// clang-format off
constexpr double kRefinements[5][3] = {
    {0.2, 0.0012, 0.002},
    {0.25, 0.0015, 0.0025},
    {0.3, 0.0018, 0.003},
    {0.35, 0.0021, 0.0035},
    {0.4, 0.0024, 0.004},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  p.hp(p.v(0));
  // Mastery computed from HP is granted mastery, so it goes to ElementalMasteryExtra.
  p.convert(A::HP, {A::ElementalMasteryExtra}, p.v(1) * p.number("stack") + p.v(2) * p.number("rate"));
}

const bool registered = register_passive(WeaponName::KeyOfKhajNisut, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
