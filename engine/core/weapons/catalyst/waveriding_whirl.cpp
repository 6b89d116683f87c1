// Waveriding Whirl: max HP after a skill (`rate`), more per Hydro party member, capped.
#include <algorithm>

#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 20%; {1} 12%; {2} 24%
// clang-format off
constexpr double kRefinements[5][3] = {
    {0.2, 0.12, 0.24},
    {0.25, 0.15, 0.3},
    {0.3, 0.18, 0.36},
    {0.35, 0.21, 0.42},
    {0.4, 0.24, 0.48},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  p.hp((p.v(0) + std::min(p.v(2), p.v(1) * p.count("hydro_count", 4))) * p.number("rate"));
}

const bool registered = register_passive(WeaponName::WaveridingWhirl, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
