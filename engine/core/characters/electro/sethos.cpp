// Sethos: Electro bow. His Shadowpiercing Shot and burst-converted Dusk Bolts
// scale with his mastery; his second passive adds more of it to the shot.
#include <algorithm>

#include "core/characters/electro/sethos_tables.h"

namespace zelo {

namespace {

using namespace sethos;

std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues& o) {
  const double bonus = c.constellation >= 2 ? 0.15 * std::clamp(o.number("c2_stack"), 0.0, 2.0) : 0.0;
  return make_effect(bonus, [](const double& bonus, Attribute& g) {
    if (bonus > 0) g.add_value(AttributeName::BonusElectro, "赛索斯二命：寂秘纸草经", bonus);
  });
}

HitSpec damage_entry(const CharacterCommon& c, Attribute&, int index, const OptionValues&, DamageBuilder& b) {
  const HitSpec h = apply_row(row_at(kRows, index), talent_levels(c), b);
  if (index == Charged3) {
    if (c.has_talent2) b.add_em_ratio("天赋2：砂王的赐礼", 7.0);
    if (c.constellation >= 1) b.add_critical("一命：封龛谒灵歌", 0.15);
  }
  return h;
}

const bool registered = register_character(CharacterName::Sethos, {create_effect, damage_entry});

}  // namespace

}  // namespace zelo
