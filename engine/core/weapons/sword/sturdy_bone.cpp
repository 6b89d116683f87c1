// Sturdy Bone: after sprinting, normal attacks gain a share of ATK as flat damage (`rate`).
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 16%
// clang-format off
constexpr double kRefinements[5][1] = {
    {0.16},
    {0.2},
    {0.24},
    {0.28},
    {0.32},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) { p.convert(A::ATK, {A::ExtraDmgNormalAttack}, p.v(0) * p.number("rate")); }

const bool registered = register_passive(WeaponName::SturdyBone, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
