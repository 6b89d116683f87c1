// Xinyan: Pyro claymore. Under her shield (`shield_rate`: the share of hits that
// are) her second passive adds 15% Physical bonus; her second constellation
// makes Riff Revolution's Physical hit crit, her sixth adds half her DEF to her
// charged attacks. The Physical shred (fourth constellation) is the buff XinyanC4.
#include <algorithm>

#include "core/characters/pyro/xinyan_tables.h"

namespace zelo {

namespace {

using namespace xinyan;

HitSpec damage_entry(const CharacterCommon& c, Attribute& g, int index, const OptionValues& o, DamageBuilder& b) {
  const HitSpec h = apply_row(row_at(kRows, index), c, b);
  if (c.has_talent2 && h.element == Element::Physical)
    b.add_bonus("辛焱天赋2：「…这才是摇滚！」", 0.15 * std::clamp(o.number("shield_rate"), 0.0, 1.0));
  if (c.constellation >= 2 && static_cast<Id>(index) == Id::Q1) b.add_critical("二命：开场即兴段", 1.0);
  if (c.constellation >= 6 && h.skill == SkillType::ChargedAttack)
    b.add_atk("六命：地狱里摇摆", 0.5 * g.get_value(AttributeName::DEF));
  return h;
}

const bool registered = register_character(CharacterName::Xinyan, {nullptr, damage_entry});

}  // namespace

}  // namespace zelo
