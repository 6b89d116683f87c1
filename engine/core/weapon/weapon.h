// The weapon framework: base ATK and sub stat from level, the passive as an
// effect on the graph, and the registry of passives.
#pragma once

#include <memory>
#include <optional>

#include "core/attribute/attribute.h"
#include "core/catalog/static_data.h"
#include "core/character/character.h"
#include "core/options/option_values.h"

namespace zelo {

struct WeaponCommon {
  WeaponName name = WeaponName::StaffOfHoma;
  int level = 90;
  bool ascend = false;
  int refine = 1;
  double base_atk = 0;
  const WeaponStatic* data = nullptr;
};

WeaponCommon create_weapon(WeaponName name, int level, bool ascend, int refine);

// The sub stat of a family at a level; fails for levels outside 1 to 90.
std::pair<StatName, double> weapon_sub_stat(int family, int level);
inline std::pair<StatName, double> weapon_sub_stat_of(const WeaponCommon& w) {
  return weapon_sub_stat(w.data->sub_stat_family, w.level);
}

class WeaponEffect {
 public:
  virtual ~WeaponEffect() = default;
  virtual void change_attribute(const WeaponCommon& w, Attribute& g) const = 0;
};

struct WeaponBehaviour {
  std::unique_ptr<WeaponEffect> (*create_effect)(const WeaponCommon& w, const OptionValues& config,
                                                 const CharacterCommon& wearer) = nullptr;
};

bool register_weapon(WeaponName name, WeaponBehaviour behaviour);
// True for weapons without a passive and for those whose passive is registered.
bool weapon_implemented(WeaponName name);

// The weapon's effect (none for a weapon without a passive). Fails with a
// clear message for a passive that has not landed yet.
std::unique_ptr<WeaponEffect> create_weapon_effect(const WeaponCommon& w, const ConfigValue& config,
                                                   const CharacterCommon& wearer);

// An effect built from a plain function: most passives need nothing more.
template <class Options>
class SimpleWeaponEffect final : public WeaponEffect {
 public:
  using Apply = void (*)(const Options&, const WeaponCommon&, Attribute&);
  SimpleWeaponEffect(Options o, Apply apply) : options_(o), apply_(apply) {}
  void change_attribute(const WeaponCommon& w, Attribute& g) const override { apply_(options_, w, g); }

 private:
  Options options_;
  Apply apply_;
};

}  // namespace zelo
