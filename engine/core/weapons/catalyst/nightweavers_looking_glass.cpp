// Nightweaver's Looking Glass: Prayer of the Far North mastery after Hydro or Dendro skill damage (`rate1`),
// New Moon Verse mastery after the party's Lunar-Bloom (`rate2`); both at once give the whole party Bloom,
// Hyperbloom, Burgeon and Lunar-Bloom damage (the others' share is the weapon's buff).
#include <algorithm>

#include "core/weapons/common/passive_shapes.h"
#include "core/weapons/common/families.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 60; {1} 60; {2} 120%; {3} 80%; {4} 40%
// clang-format off
constexpr double kRefinements[5][5] = {
    {60, 60, 1.2, 0.8, 0.4},
    {75, 75, 1.5, 1, 0.5},
    {90, 90, 1.8, 1.2, 0.6},
    {105, 105, 2.1, 1.4, 0.7},
    {120, 120, 2.4, 1.6, 0.8},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  const double prayer = p.number("rate1"), verse = p.number("rate2");
  p.add(A::ElementalMastery, p.v(0) * prayer + p.v(1) * verse);
  // Both effects are on together at most for the shorter of the two.
  families::nightweaver_party_bonus(p, std::min(prayer, verse));
}

const bool registered = register_passive(WeaponName::NightweaversLookingGlass, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
