// Symphonist of Scents: ATK up, more off-field (`backend_rate`); Sweet Echoes ATK after healing (`rate`).
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 12%; {1} 12%; {2} 32%
// clang-format off
constexpr double kRefinements[5][3] = {
    {0.12, 0.12, 0.32},
    {0.15, 0.15, 0.4},
    {0.18, 0.18, 0.48},
    {0.21, 0.21, 0.56},
    {0.24, 0.24, 0.64},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  p.atk(p.v(0) + p.v(1) * p.number("backend_rate"));
  // The healer gains Sweet Echoes too; the healed party members' share is the weapon's buff.
  p.atk(p.v(2) * p.number("rate"));
}

const bool registered = register_passive(WeaponName::SymphonistOfScents, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
