// Angelos' Heptades: ATK up; Pathfinder's Light, DMG per 1000 of the wearer's ATK up to a cap for 20 s after
// the wearer makes a shield (`rate`), for whoever is on the field (the others' share is the weapon's buff).
#include "core/weapons/common/passive_shapes.h"

namespace zelo::weapons {
namespace {

// refinements:begin (tools/gen_weapon_refinements.py; do not edit by hand)
// Columns at refinement 1: {0} 12%; {1} 10%; {2} 26%; {3} 14
// clang-format off
constexpr double kRefinements[5][4] = {
    {0.12, 0.1, 0.26, 14},
    {0.15, 0.13, 0.34, 15},
    {0.18, 0.16, 0.42, 16},
    {0.21, 0.19, 0.5, 17},
    {0.24, 0.22, 0.58, 18},
};
// clang-format on
// refinements:end

void passive(PassiveBuilder& p) {
  p.atk(p.v(0));
  // {3} is energy, which no attribute holds.
  const double rate = p.number("rate");
  p.convert(A::ATK, {A::BonusBase}, p.v(1) / 1000 * rate, {.cap = p.v(2) * rate});
}

const bool registered = register_passive(WeaponName::AngelosHeptades, kRefinements, passive);

}  // namespace
}  // namespace zelo::weapons
