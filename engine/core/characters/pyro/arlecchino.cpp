// Arlecchino: Pyro polearm. With a Bond of Life of 30% of her Max HP or more
// (`bond_of_life`, as a fraction of Max HP) she wears the Masque of the Red
// Death: her attacks turn Pyro and each normal-attack hit adds ATK times the
// Masque's ratio of her Bond. Her burst heals 150% of the Bond plus 150% ATK.
// She always holds 40% Pyro bonus in combat (The Balemoon Alone May Know).
#include <algorithm>

#include "core/characters/pyro/arlecchino_tables.h"

namespace zelo {

namespace {

using namespace arlecchino;
using A = AttributeName;

constexpr double kMasqueThreshold = 0.3;

HitSpec damage_entry(const CharacterCommon& c, Attribute&, int index, const OptionValues& o, DamageBuilder& b) {
  const EntryRow& row = row_at(kRows, index);
  HitSpec h = apply_row(row, c, b);
  const Id id = static_cast<Id>(index);
  const double bond = std::max(o.number("bond_of_life"), 0.0);
  if (bond >= kMasqueThreshold) {
    infuse(h, Element::Pyro);
    if (row.skill == SkillType::NormalAttack) {
      const double hits = id == Id::Normal4 ? 2.0 : 1.0;  // the fourth attack strikes twice
      b.add_atk_ratio("阿蕾奇诺：红死之宴", hits * value(kNormalP12, c) * bond);
      if (c.constellation >= 1) b.add_atk_ratio("一命：「所有的仇与债皆由我偿…」", hits * 1.0 * bond);
    }
  }
  if (id == Id::Q1 && c.constellation >= 6) b.add_atk_ratio("六命：「自此以后，我们将共飨新生。」", 7.0 * bond);
  if (id == Id::QHeal1) b.add_hp_ratio("阿蕾奇诺：生命之契", value(kBurstP3, c) * bond);
  return h;
}

std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues& o) {
  const double c6 = c.constellation >= 6 ? std::clamp(o.number("c6_ratio"), 0.0, 1.0) : 0.0;
  return make_effect(c6, [](const double& r, Attribute& g) {
    g.add_value(A::BonusPyro, "阿蕾奇诺：唯厄月可知晓", 0.4);
    if (r <= 0) return;
    constexpr Label kC6 = "六命：「自此以后，我们将共飨新生。」";
    g.add_value(A::CriticalNormalAttack, kC6, 0.1 * r);
    g.add_value(A::CriticalElementalBurst, kC6, 0.1 * r);
    g.add_value(A::CriticalDamageNormalAttack, kC6, 0.7 * r);
    g.add_value(A::CriticalDamageElementalBurst, kC6, 0.7 * r);
  });
}

const bool registered = register_character(CharacterName::Arlecchino, {create_effect, damage_entry});

}  // namespace

}  // namespace zelo
