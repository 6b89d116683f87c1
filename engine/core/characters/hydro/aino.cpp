// Aino: Hydro claymore. Her burst's water balls (Q1) and, from her second
// constellation, the extra ball while she is off the field (Q_C2, counted as
// burst DMG) are raised by half her mastery (second passive). Her first
// constellation's 80 mastery after her skill or burst (option c1) and her
// sixth's reaction bonus after her burst (option c6: she is the active
// character) are hers as well; the party's shares are the buffs AinoC1 and
// AinoC6. Her Moonsign Benediction only raises the party's Moonsign level, and
// her first passive (more frequent, wider water balls at Ascendant Gleam)
// names no figure: her objective counts the balls.
#include "core/characters/hydro/aino.h"
#include "core/characters/hydro/aino_tables.h"

namespace zelo {

namespace {

using namespace aino;
using A = AttributeName;

HitSpec damage_entry(const CharacterCommon& c, Attribute& g, int index, const OptionValues&, DamageBuilder& b) {
  const HitSpec hit = apply_row(row_at(kRows, index), c, b);
  if (c.has_talent2 && hit.skill == SkillType::ElementalBurst)
    b.add_extra_damage("天赋2：结构化功率提升", kBurstMastery * own_mastery(g));
  return hit;
}

struct Options {
  bool c1;
  double c6;
};

std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues& o) {
  const Options v{c.constellation >= 1 && o.flag("c1"), c.constellation >= 6 && o.flag("c6") ? c6_bonus(c.party) : 0.0};
  if (!v.c1 && v.c6 == 0) return nullptr;
  return make_effect(v, [](const Options& v, Attribute& g) {
    if (v.c1) g.add_value(A::ElementalMastery, "一命：灰与力场的平衡理论", kC1Mastery);
    if (v.c6 > 0) add_c6(g, "六命：天才之为构造之责任", v.c6);
  });
}

const bool registered = register_character(CharacterName::Aino, {create_effect, damage_entry});

}  // namespace

}  // namespace zelo
