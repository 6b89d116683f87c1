// Staff of Homa: HP up, plus flat ATK from max HP (more below half HP).
#include "core/weapon/weapon.h"

namespace zelo {

namespace {

struct Options {
  double be50_rate;
};

void apply(const Options& o, const WeaponCommon& w, Attribute& g) {
  const double r = w.refine;
  g.add_hp_percentage("护摩之杖被动", 0.15 + 0.05 * r);
  const double c = (0.006 + 0.002 * r) + (0.008 + 0.002 * r) * o.be50_rate;
  g.add_edge1(AttributeName::HP, AttributeName::ATKFixed, [c](double hp) { return hp * c; }, "护摩之杖被动等效");
}

std::unique_ptr<WeaponEffect> create(const WeaponCommon&, const OptionValues& config, const CharacterCommon&) {
  return std::make_unique<SimpleWeaponEffect<Options>>(Options{config.number("be50_rate")}, apply);
}

const bool registered = register_weapon(WeaponName::StaffOfHoma, {create});

}  // namespace

}  // namespace zelo
