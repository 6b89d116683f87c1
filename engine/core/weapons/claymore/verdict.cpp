// Verdict: ATK up, and elemental skill bonus per Seal.
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 20%; {1} 18%
// clang-format off
constexpr double kRefinements[5][2] = {
    {0.2, 0.18},
    {0.25, 0.225},
    {0.3, 0.27},
    {0.35, 0.315},
    {0.4, 0.36},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  p.atk(p.v(0));
  p.add(A::BonusElementalSkill, p.v(1) * p.number("stack"));
}

const bool registered = register_passive(WeaponName::Verdict, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
