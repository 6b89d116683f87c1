// Varesa: Electro catalyst who fights with plunging attacks. Rainbow Crash
// (first passive) adds ATK to her ground impacts, more in Fiery Passion; her
// fourth constellation depends on whether she is in Fiery Passion. The
// effect leaves the first passive's uptime in UserValue1 and the passion flag
// in UserValue2 for the damage routine.
#include <algorithm>

#include "core/characters/electro/varesa_tables.h"

namespace zelo {

namespace {

using namespace varesa;
using A = AttributeName;

struct Options {
  double crash_rate, passion, atk;
};

std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues& o) {
  Options v{};
  if (c.has_talent1) v.crash_rate = o.number("talent1_rate");
  v.passion = o.flag("passion") ? 1.0 : 0.0;
  if (c.has_talent2) v.atk = 0.35 * std::clamp(o.number("talent2_stack"), 0.0, 2.0);
  return make_effect(v, [](const Options& v, Attribute& g) {
    g.set_value(A::UserValue1, v.crash_rate);
    g.set_value(A::UserValue2, v.passion);
    if (v.atk > 0) g.add_atk_percentage("瓦雷莎天赋2：英雄，二度归来！", v.atk);
  });
}

bool in_passion(int index) { return index >= PassionNormal1 && index <= PassionPlunging3; }

HitSpec damage_entry(const CharacterCommon& c, Attribute& g, int index, const OptionValues&, DamageBuilder& b) {
  const HitSpec h = apply_row(row_at(kRows, index), talent_levels(c), b);
  const bool ground_impact = index == Plunging2 || index == Plunging3 || index == PassionPlunging2 ||
                             index == PassionPlunging3;
  const bool passion = g.get_value(A::UserValue2) != 0.0;
  if (ground_impact) {
    const double crash = in_passion(index) || c.constellation >= 1 ? 1.8 : 0.5;
    const double rate = g.get_value(A::UserValue1);
    if (rate > 0) b.add_atk_ratio("天赋1：连势，三重腾跃！", crash * rate);
  }
  if (c.constellation >= 4) {
    if (!passion && (index == Plunging2 || index == Plunging3))
      b.add_extra_damage("四命：直面前路的勇气", std::min(5.0 * g.get_value(A::ATK), 20000.0));
    if (passion && (index == Q1 || index == PassionQ1)) b.add_bonus("四命：直面前路的勇气", 1.0);
  }
  const bool plunge = h.skill == SkillType::PlungingAttackInAction || h.skill == SkillType::PlungingAttackOnGround;
  if (c.constellation >= 6 && (plunge || h.skill == SkillType::ElementalBurst)) {
    b.add_critical("六命：正义英雄的凯旋", 0.1);
    b.add_critical_damage("六命：正义英雄的凯旋", 1.0);
  }
  return h;
}

const bool registered = register_character(CharacterName::Varesa, {create_effect, damage_entry});

}  // namespace

}  // namespace zelo
