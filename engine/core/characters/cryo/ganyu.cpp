// Ganyu: Cryo bow. Frostflake Arrows crit more after the first one (first
// passive); her burst field gives Cryo bonus (second passive).
#include "core/characters/cryo/ganyu_tables.h"

namespace zelo {

namespace {

using namespace ganyu;

std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues& o) {
  const double bonus = c.has_talent2 ? 0.2 * o.number("talent2_rate") : 0.0;
  return make_effect(bonus, [](const double& bonus, Attribute& g) {
    if (bonus > 0) g.add_value(AttributeName::BonusCryo, "甘雨天赋2：天地交泰", bonus);
  });
}

HitSpec damage_entry(const CharacterCommon& c, Attribute&, int index, const OptionValues& o, DamageBuilder& b) {
  const HitSpec h = apply_row(row_at(kRows, index), talent_levels(c), b);
  if ((index == Charged3 || index == Charged4) && c.has_talent1)
    b.add_critical("天赋1：唯此一心", 0.2 * o.number("talent1_rate"));
  return h;
}

const bool registered = register_character(CharacterName::Ganyu, {create_effect, damage_entry});

}  // namespace

}  // namespace zelo
