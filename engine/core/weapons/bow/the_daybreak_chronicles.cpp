// The Daybreak Chronicles: Stirring Dawn Breeze, normal attack, skill and burst damage that starts at its cap out
// of combat, fades in combat and is refilled by hits (`rate`: its average share of the cap on each of them).
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 60%; {1} 10%; {2} 10%; {3} 60%; {4} 20%
// clang-format off
constexpr double kRefinements[5][5] = {
    {0.6, 0.1, 0.1, 0.6, 0.2},
    {0.75, 0.125, 0.125, 0.75, 0.25},
    {0.9, 0.15, 0.15, 0.9, 0.3},
    {1.05, 0.175, 0.175, 1.05, 0.35},
    {1.2, 0.2, 0.2, 1.2, 0.4},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  // Secret Rite makes every hit refill all three types ({4} instead of {2});
  // that speeds the refill, which the average share stands for.
  p.add({A::BonusNormalAttack, A::BonusElementalSkill, A::BonusElementalBurst}, p.v(3) * p.number("rate"));
}

const bool registered = register_passive(WeaponName::TheDaybreakChronicles, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
