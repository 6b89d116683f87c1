// Mavuika: Pyro claymore. Her burst's Sunfell Slice and, in the Crucible
// (`after_q`), her Flamestrider's normal and charged attacks grow with her
// Fighting Spirit (`fighting_spirit`, 0 to 200), which the effect keeps in
// UserValue1 for the damage code. Her second constellation (`c2_rate`: time in
// Nightsoul's Blessing, kept in UserValue2) adds base ATK and ATK-scaled damage.
#include <algorithm>

#include "core/characters/pyro/mavuika_tables.h"

namespace zelo {

namespace {

using namespace mavuika;
using A = AttributeName;

constexpr Label kC2 = "二命：灰烬的代价";

bool flamestrider_normal(Id id) { return id >= Id::ENormal1 && id <= Id::ENormal5; }
bool flamestrider_charged(Id id) { return id == Id::ECharged1 || id == Id::ECharged2; }

HitSpec damage_entry(const CharacterCommon& c, Attribute& g, int index, const OptionValues& o, DamageBuilder& b) {
  const HitSpec h = apply_row(row_at(kRows, index), c, b);
  const Id id = static_cast<Id>(index);
  const double spirit = g.get_value(A::UserValue1);
  const double c2 = g.get_value(A::UserValue2);
  if (id == Id::Q1) {
    b.add_atk_ratio("玛薇卡：战意", spirit * value(kBurstP3, c));
    if (c2 > 0) b.add_atk_ratio(kC2, 1.2 * c2);
  } else if (flamestrider_normal(id)) {
    if (o.flag("after_q")) b.add_atk_ratio("玛薇卡：死生之炉", spirit * value(kBurstP4, c));
    if (c2 > 0) b.add_atk_ratio(kC2, 0.6 * c2);
  } else if (flamestrider_charged(id)) {
    if (o.flag("after_q")) b.add_atk_ratio("玛薇卡：死生之炉", spirit * value(kBurstP5, c));
    if (c2 > 0) b.add_atk_ratio(kC2, 0.9 * c2);
  } else if (id == Id::E2 && c2 > 0) {
    b.add_def_minus(kC2, 0.2 * c2);  // the Ring's DEF shred on the enemies it strikes
  }
  return h;
}

struct Options {
  double spirit, c2, atk1, bonus2, c4, atk_c1;
};

std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues& o) {
  auto rate = [&](const char* name) { return std::clamp(o.number(name), 0.0, 1.0); };
  const double spirit = std::clamp(o.number("fighting_spirit"), 0.0, 200.0);
  const double rate2 = c.has_talent2 ? rate("talent2_rate") : 0.0;
  const Options opts{spirit,
                     c.constellation >= 2 ? rate("c2_rate") : 0.0,
                     c.has_talent1 ? 0.3 * rate("talent1_rate") : 0.0,
                     rate2 * std::min(0.002 * spirit, 0.4),
                     c.constellation >= 4 ? 0.1 * rate2 : 0.0,
                     c.constellation >= 1 ? 0.4 * rate("c1_rate") : 0.0};
  return make_effect(opts, [](const Options& p, Attribute& g) {
    g.set_value(A::UserValue1, p.spirit);
    g.set_value(A::UserValue2, p.c2);
    if (p.c2 > 0) g.add_value(A::ATKBase, kC2, 200.0 * p.c2);
    if (p.atk1 > 0) g.add_atk_percentage("玛薇卡天赋1：炎花献礼", p.atk1);
    if (p.bonus2 > 0) g.add_value(A::BonusBase, "玛薇卡天赋2：「基扬戈兹」", p.bonus2);
    if (p.c4 > 0) g.add_value(A::BonusBase, "四命：「领袖」的觉悟", p.c4);
    if (p.atk_c1 > 0) g.add_atk_percentage("一命：夜主的授记", p.atk_c1);
  });
}

const bool registered = register_character(CharacterName::Mavuika, {create_effect, damage_entry});

}  // namespace

}  // namespace zelo
