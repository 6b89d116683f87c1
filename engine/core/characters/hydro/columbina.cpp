// Columbina: Hydro catalyst, holder of all three Lunar reactions. Her Max HP
// raises every Lunar type's Base DMG (Moonsign Benediction); her Moondew
// Cleanse (Lunar-Bloom) and Gravity Interference (Lunar-Charged, Lunar-Bloom
// or Lunar-Crystallize by the Gravity it accrued) are Lunar hits of her Max
// HP. Her Lunar Domain raises Lunar Reaction DMG, Lunacy her CRIT Rate (first
// passive); her constellations elevate Lunar Reaction DMG, raise her Max HP
// (C2), add to Gravity Interference (C4) and raise elemental CRIT DMG (C6).
#include <algorithm>

#include "core/attribute/attribute_groups.h"
#include "core/character/moonsign_benediction.h"
#include "core/characters/hydro/columbina.h"
#include "core/characters/hydro/columbina_tables.h"

namespace zelo {

namespace {

using namespace columbina;
using A = AttributeName;
using columbina::Id;

struct Options {
  double domain_bonus, crit, elevate, hp;
  bool c6;
  Gravity reaction;
};

std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues& o) {
  Options v{};
  const bool in_domain = o.flag("in_domain");
  if (in_domain) v.domain_bonus = value(kBurstP2, c);
  if (c.has_talent1) v.crit = 0.05 * std::clamp(o.integer("lunacy_stack"), 0, 3);
  v.elevate = elevation(c.constellation);
  if (c.constellation >= 2 && o.flag("c2_brilliance")) v.hp = kBrillianceHp;
  v.c6 = c.constellation >= 6 && in_domain;
  v.reaction = gravity_of(o.integer("c6_reaction"));
  return make_effect(v, [](const Options& v, Attribute& g) {
    for (A slot : kBaseSlots)
      g.add_edge1(
          A::HP, slot, [](double hp) { return benediction_base(kBenedictionHp, hp); }, "哥伦比娅：月兆祝赐·借汝月光");
    if (v.domain_bonus > 0) g.add_value(A::LunarBonus, "哥伦比娅：她的乡愁", v.domain_bonus);
    if (v.crit > 0) g.add_value(A::CriticalBase, "哥伦比娅天赋1：月亮诱发的疯狂", v.crit);
    if (v.elevate > 0)
      for (A slot : kElevateSlots) g.add_value(slot, "哥伦比娅命之座：月曜反应伤害擢升", v.elevate);
    if (v.hp > 0) g.add_hp_percentage("哥伦比娅二命：为夜增辉，与君遥伴", v.hp);
    if (v.c6) {
      constexpr Label kC6 = "哥伦比娅六命：夜昏且暗，且随月光";
      g.add_value(element_member(ElementGroup::CriticalDamage, Element::Hydro), kC6, kC6CritDamage);
      g.add_value(element_member(ElementGroup::CriticalDamage, c6_partner(v.reaction)), kC6, kC6CritDamage);
    }
  });
}

Gravity interference_of(int index) {
  return index == static_cast<int>(Id::EInterferenceBloom)         ? Gravity::LunarBloom
         : index == static_cast<int>(Id::EInterferenceCrystallize) ? Gravity::LunarCrystallize
                                                                   : Gravity::LunarCharged;
}

HitSpec damage_entry(const CharacterCommon& c, Attribute& g, int index, const OptionValues&, DamageBuilder& b) {
  const HitSpec h = apply_row(row_at(kRows, index), talent_levels(c), b);
  const bool interference = index == static_cast<int>(Id::EInterferenceCharged) ||
                            index == static_cast<int>(Id::EInterferenceBloom) ||
                            index == static_cast<int>(Id::EInterferenceCrystallize);
  if (interference && c.constellation >= 4)
    b.add_extra_damage("哥伦比娅四命：花岚云翳，山岩树影", c4_share(interference_of(index)) * g.get_value(A::HP));
  return h;
}

const bool registered = register_character(CharacterName::Columbina, {create_effect, damage_entry});

}  // namespace

}  // namespace zelo
