// Yae Miko: Electro catalyst. Her mastery raises Sesshou Sakura damage
// (second passive); at constellation 6 the Sakura ignore DEF.
#include "core/characters/electro/yae_miko_tables.h"

namespace zelo {

namespace {

using namespace yae_miko;

std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues&) {
  return make_effect(c.has_talent2, [](const bool& blessed, Attribute& g) {
    if (!blessed) return;
    g.add_edge1(AttributeName::ElementalMastery, AttributeName::BonusElementalSkill,
                [](double em) { return 0.0015 * em; }, "八重神子天赋2：启蜇之祝词");
  });
}

HitSpec damage_entry(const CharacterCommon& c, Attribute&, int index, const OptionValues&, DamageBuilder& b) {
  const HitSpec h = apply_row(row_at(kRows, index), talent_levels(c), b);
  if (h.skill == SkillType::ElementalSkill && c.constellation >= 6) b.add_def_penetration("六命：大杀生咒禁", 0.6);
  return h;
}

const bool registered = register_character(CharacterName::YaeMiko, {create_effect, damage_entry});

}  // namespace

}  // namespace zelo
