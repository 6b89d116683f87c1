// Kuki Shinobu: Electro sword healer. Her Grass Ring heals and hits harder
// with her mastery (second passive); low HP raises her healing (first passive).
#include "core/characters/electro/kuki_shinobu_tables.h"

namespace zelo {

namespace {

using namespace kuki_shinobu;
using A = AttributeName;

struct Options {
  double healing, em;
};

std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues& o) {
  Options v{};
  if (c.has_talent1 && o.flag("hp_le_50")) v.healing = 0.15;
  if (c.constellation >= 6 && o.flag("use_c6")) v.em = 150;
  return make_effect(v, [](const Options& v, Attribute& g) {
    if (v.healing > 0) g.add_value(A::HealingBonus, "久岐忍天赋1：破笼之志", v.healing);
    if (v.em > 0) g.add_value(A::ElementalMastery, "久岐忍六命：割舍软弱之心", v.em);
  });
}

HitSpec damage_entry(const CharacterCommon& c, Attribute&, int index, const OptionValues&, DamageBuilder& b) {
  const HitSpec h = apply_row(row_at(kRows, index), talent_levels(c), b);
  if (c.has_talent2 && index == EHeal1) b.add_em_ratio("天赋2：安心之所", 0.75);
  if (c.has_talent2 && index == E2) b.add_em_ratio("天赋2：安心之所", 0.25);
  return h;
}

const bool registered = register_character(CharacterName::KukiShinobu, {create_effect, damage_entry});

}  // namespace

}  // namespace zelo
