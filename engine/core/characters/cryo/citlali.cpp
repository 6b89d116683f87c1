// Citlali: Cryo catalyst. Her Frostfall Storm and Ice Storm grow with her
// mastery; her passive and constellations shred Pyro and Hydro RES and raise
// the party's Pyro and Hydro damage.
#include <algorithm>

#include "core/characters/cryo/citlali_tables.h"

namespace zelo {

namespace {

using namespace citlali;
using A = AttributeName;

struct Options {
  double res_minus, em, cifra;
};

std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues& o) {
  Options v{};
  if (c.has_talent1) v.res_minus = (c.constellation >= 2 ? 0.4 : 0.2) * o.number("talent1_rate");
  if (c.constellation >= 2) v.em = 125;
  if (c.constellation >= 6) v.cifra = std::clamp(o.number("c6_stack"), 0.0, 40.0);
  return make_effect(v, [](const Options& v, Attribute& g) {
    if (v.res_minus > 0) {
      g.add_value(A::ResMinusPyro, "茜特菈莉天赋1：五重天的寒雨", v.res_minus);
      g.add_value(A::ResMinusHydro, "茜特菈莉天赋1：五重天的寒雨", v.res_minus);
    }
    if (v.em > 0) g.add_value(A::ElementalMastery, "茜特菈莉二命：吞心者的巡行", v.em);
    if (v.cifra > 0) {
      g.add_value(A::BonusPyro, "茜特菈莉六命：原动天的密契", 0.015 * v.cifra);
      g.add_value(A::BonusHydro, "茜特菈莉六命：原动天的密契", 0.015 * v.cifra);
      g.add_value(A::BonusBase, "茜特菈莉六命：原动天的密契", 0.025 * v.cifra);
    }
  });
}

HitSpec damage_entry(const CharacterCommon& c, Attribute&, int index, const OptionValues&, DamageBuilder& b) {
  const HitSpec h = apply_row(row_at(kRows, index), talent_levels(c), b);
  if (c.has_talent2 && index == E2) b.add_em_ratio("天赋2：白燧蝶的星衣", 0.9);
  if (c.has_talent2 && index == Q1) b.add_em_ratio("天赋2：白燧蝶的星衣", 12.0);
  return h;
}

const bool registered = register_character(CharacterName::Citlali, {create_effect, damage_entry});

}  // namespace

}  // namespace zelo
