// Redhorn Stonethresher: DEF up; normal and charged attacks gain a share of DEF as flat damage.
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 28%; {1} 40%
// clang-format off
constexpr double kRefinements[5][2] = {
    {0.28, 0.4},
    {0.35, 0.5},
    {0.42, 0.6},
    {0.49, 0.7},
    {0.56, 0.8},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  p.def(p.v(0));
  p.convert(A::DEF, {A::ExtraDmgNormalAttack, A::ExtraDmgChargedAttack}, p.v(1));
}

const bool registered = register_passive(WeaponName::RedhornStonethresher, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
