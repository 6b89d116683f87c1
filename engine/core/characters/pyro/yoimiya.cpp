// Yoimiya: Pyro bow. During her skill (`after_e`) her normal attacks are Pyro and
// deal the skill's multiple of their damage; her first passive stacks Pyro bonus
// (`talent1_level`: stacks, 0 to 10). Her burst's party ATK is the buff YoimiyaTalent2.
#include <algorithm>

#include "core/characters/pyro/yoimiya_tables.h"

namespace zelo {

namespace {

using namespace yoimiya;

HitSpec damage_entry(const CharacterCommon& c, Attribute&, int index, const OptionValues& o, DamageBuilder& b) {
  const EntryRow& row = row_at(kRows, index);
  HitSpec h = apply_row(row, c, b);
  if (o.flag("after_e") && row.skill == SkillType::NormalAttack) {
    h.element = Element::Pyro;
    scale_row(row, c, b, "宵宫：焰硝庭火舞", value(kSkillP4, c) - 1.0);
  }
  return h;
}

std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues& o) {
  if (!c.has_talent1) return nullptr;
  return make_effect(0.02 * std::clamp(o.number("talent1_level"), 0.0, 10.0), [](const double& v, Attribute& g) {
    g.add_value(AttributeName::BonusPyro, "宵宫天赋1：袖火百景图", v);
  });
}

const bool registered = register_character(CharacterName::Yoimiya, {create_effect, damage_entry});

}  // namespace

}  // namespace zelo
