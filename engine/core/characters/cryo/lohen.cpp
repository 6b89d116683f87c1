// Lohen: Cryo polearm. Unforeseen Strike puts him in Masterstroke, whose
// attack string (ENormal..., EPlunging...) and Etched Into Bone and Soul (E1)
// are skill hits; High Spirits (third passive, skill option high_spirits)
// raises the skill's level by 1 for them. Will to Win (skill option
// will_to_win, in points) raises Etched Into Bone and Soul and Manifest
// Judgment (Q1); the sixth constellation adds 175% CRIT DMG to both (skill
// option c6). The second passive's ATK after a teammate's Cryo reaction is
// his own (option talent2) and the teammate's (buff LohenTalent2); the second
// constellation's Evilsbane Blade strike is NormalC2, its mastery for the
// party the buff LohenC2.
#include <algorithm>

#include "core/characters/cryo/lohen_tables.h"

namespace zelo {

namespace {

using namespace lohen;

// The game's tables end at talent level 15.
constexpr int kHighestLevel = 14;

HitSpec damage_entry(const CharacterCommon& c, Attribute&, int index, const OptionValues& o, DamageBuilder& b) {
  TalentLevels l = talent_levels(c);
  if (o.flag("high_spirits")) l.skill = std::min(l.skill + 1, kHighestLevel);
  const HitSpec h = apply_row(row_at(kRows, index), l, b);
  if (index != E1 && index != Q1) return h;
  const double points = std::max(o.number("will_to_win"), 0.0);
  if (points > 0) b.add_bonus("争胜", points * value(index == E1 ? kSkillP18 : kBurstP2, l));
  if (c.constellation >= 6 && o.flag("c6")) b.add_critical_damage("六命：身沦魂销，唯余欢悦", 1.75);
  return h;
}

std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues& o) {
  if (!c.has_talent2 || !o.flag("talent2")) return nullptr;
  return make_effect(0, [](const int&, Attribute& g) { g.add_atk_percentage("洛恩天赋2：戏言的杰作", 0.15); });
}

const bool registered = register_character(CharacterName::Lohen, {create_effect, damage_entry});

}  // namespace

}  // namespace zelo
