// Chain Breaker: ATK per qualifying party member; elemental mastery from three of them.
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 4.8%; {1} 24
// clang-format off
constexpr double kRefinements[5][2] = {
    {0.048, 24},
    {0.06, 30},
    {0.072, 36},
    {0.084, 42},
    {0.096, 48},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  const int count = p.count("count", 4);
  p.atk(p.v(0) * count);
  if (count >= 3) p.add(A::ElementalMastery, p.v(1));
}

const bool registered = register_passive(WeaponName::ChainBreaker, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
