// Gaming: Pyro claymore. Charmed Cloudstrider (E1) is his skill's Pyro plunge:
// 20% stronger at half HP or more (second passive, `hp_above50`; kept in
// UserValue1 for the damage code), crit boosted by his sixth constellation.
// `pyro` assumes an infusion turns his own attacks Pyro; an overflowing heal
// (`c2_rate`) raises his ATK.
#include <algorithm>

#include "core/characters/pyro/gaming_tables.h"

namespace zelo {

namespace {

using namespace gaming;
using A = AttributeName;

HitSpec damage_entry(const CharacterCommon& c, Attribute& g, int index, const OptionValues& o, DamageBuilder& b) {
  const EntryRow& row = row_at(kRows, index);
  HitSpec h = apply_row(row, c, b);
  if (o.flag("pyro")) infuse(h, Element::Pyro);
  if (static_cast<Id>(index) == Id::E1) {
    if (g.get_value(A::UserValue1) != 0.0) b.add_bonus("嘉明天赋2：祥烟瑞气", 0.2);
    if (c.constellation >= 6) {
      b.add_critical("六命：百兽俱驯", 0.2);
      b.add_critical_damage("六命：百兽俱驯", 0.4);
    }
  }
  return h;
}

struct Options {
  bool above_half;
  double atk;
};

std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues& o) {
  const Options opts{c.has_talent2 && o.flag("hp_above50"),
                     c.constellation >= 2 ? 0.2 * std::clamp(o.number("c2_rate"), 0.0, 1.0) : 0.0};
  return make_effect(opts, [](const Options& p, Attribute& g) {
    g.set_value(A::UserValue1, p.above_half ? 1.0 : 0.0);
    if (p.atk > 0) g.add_atk_percentage("二命：步踏梅花", p.atk);
  });
}

const bool registered = register_character(CharacterName::Gaming, {create_effect, damage_entry});

}  // namespace

}  // namespace zelo
