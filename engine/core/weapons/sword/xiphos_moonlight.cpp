// Xiphos' Moonlight: energy recharge from elemental mastery (`rate`); the party's 30 % share is the XiphosMoonlight
// buff.
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 0.036%
// clang-format off
constexpr double kRefinements[5][1] = {
    {0.00036},
    {0.00045},
    {0.00054},
    {0.00063},
    {0.00072},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) { p.convert(A::ElementalMastery, {A::Recharge}, p.v(0) * p.number("rate")); }

const bool registered = register_passive(WeaponName::XiphosMoonlight, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
