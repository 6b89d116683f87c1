// A Thousand Blazing Suns: Scorching Brilliance's crit damage and ATK (`rate1`), raised in Nightsoul's Blessing
// (`rate2`).
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 20%; {1} 28%
// clang-format off
constexpr double kRefinements[5][2] = {
    {0.2, 0.28},
    {0.25, 0.35},
    {0.3, 0.42},
    {0.35, 0.49},
    {0.4, 0.56},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  // Nightsoul's Blessing raises Scorching Brilliance by 75 %.
  const double scale = p.number("rate1") * (1.0 + 0.75 * p.number("rate2"));
  p.add(A::CriticalDamageBase, p.v(0) * scale);
  p.atk(p.v(1) * scale);
}

const bool registered = register_passive(WeaponName::AThousandBlazingSuns, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
