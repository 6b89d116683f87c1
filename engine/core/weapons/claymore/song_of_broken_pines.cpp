// Song of Broken Pines: ATK up, and the wearer's share of the Banner-Hymn's ATK (`rate`); the party's is the
// SongOfBrokenPines buff.
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 16%; {1} 12%; {2} 20%
// clang-format off
constexpr double kRefinements[5][3] = {
    {0.16, 0.12, 0.2},
    {0.2, 0.15, 0.25},
    {0.24, 0.18, 0.3},
    {0.28, 0.21, 0.35},
    {0.32, 0.24, 0.4},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) { p.atk(p.v(0) + p.v(2) * p.number("rate")); }

const bool registered = register_passive(WeaponName::SongOfBrokenPines, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
