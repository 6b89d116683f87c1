// A bare panel for weapon effects: base values and the identity edges of an
// assembly, nothing else, so every other number on it comes from the weapon.
#pragma once

#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

#include "core/attribute/attribute.h"
#include "core/catalog/static_data.h"
#include "core/character/character.h"
#include "core/weapon/weapon.h"

namespace zelo::testing {

// The base of every fixture panel (round numbers, so expectations stay readable).
inline constexpr double kBaseAtk = 1000, kBaseHp = 20000, kBaseDef = 1000, kBaseEm = 200;
inline constexpr double kBaseRecharge = 1.5, kBaseCrit = 0.05, kBaseCritDamage = 0.5;

inline void fill_base(Attribute& g) {
  using A = AttributeName;
  g.add_total_edges();
  g.add_value(A::ATKBase, "base", kBaseAtk);
  g.add_value(A::HPBase, "base", kBaseHp);
  g.add_value(A::DEFBase, "base", kBaseDef);
  g.add_value(A::ElementalMastery, "base", kBaseEm);
  g.add_value(A::Recharge, "base", kBaseRecharge);
  g.add_value(A::CriticalBase, "base", kBaseCrit);
  g.add_value(A::CriticalDamageBase, "base", kBaseCritDamage);
}

inline ConfigValue weapon_config(std::string_view variant,
                                 std::initializer_list<std::pair<const char*, double>> values) {
  ConfigValue c;
  c.variant = std::string(variant);
  for (const auto& [k, v] : values) c.values.set(k, {v});
  return c;
}

// Every option of a weapon at the top (or bottom) of its editor range:
// booleans true (false), choices the last (first).
inline ConfigValue extreme_options(WeaponName w, bool top) {
  const WeaponStatic& s = static_data(w);
  ConfigValue c;
  c.variant = std::string(s.id);
  for (const OptionDescriptor& d : s.config) {
    double v = d.default_value;
    if (d.kind == OptionKind::Bool)
      v = top ? 1 : 0;
    else if (!d.choices.empty())
      v = top ? static_cast<double>(d.choices.size() - 1) : 0;
    else if (d.has_range)
      v = top ? d.max : d.min;
    c.values.set(d.name, {v});
  }
  return c;
}

// Weapon `w` at refinement `refine`, worn by `wearer` in `party`, applied to `g` over the base.
inline void apply_weapon(Attribute& g, WeaponName w, int refine, const ConfigValue& config,
                         CharacterName wearer = CharacterName::HuTao, const PartyState& party = {}) {
  fill_base(g);
  const WeaponCommon weapon = create_weapon(w, 90, false, refine);
  const CharacterCommon c = create_character(wearer, 90, false, 0, 0, 0, 0, party);
  if (auto effect = create_weapon_effect(weapon, config, c)) effect->change_attribute(weapon, g);
}

// Every attribute slot the enumeration uses (20 and 34 are not).
inline std::vector<AttributeName> all_attributes() {
  std::vector<AttributeName> out;
  for (int i = 0; i <= static_cast<int>(AttributeName::ExtraDmgBurgeon); ++i)
    if (i != 20 && i != 34) out.push_back(static_cast<AttributeName>(i));
  return out;
}

template <class G>
std::vector<double> totals(G& g) {
  std::vector<double> out;
  for (AttributeName a : all_attributes()) out.push_back(g.get_value(a));
  return out;
}

}  // namespace zelo::testing
