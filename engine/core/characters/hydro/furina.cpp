// Furina: Hydro sword. Her Salon Members (E2 to E4) deal 110% to 140% of their
// damage by the party members above half HP they drain (`hp_above50_count`), and
// 0.7% more per 1000 Max HP (second passive, at most 28%). Her second
// constellation turns Fanfare above the limit into Max HP (`c2_overflow`); her
// sixth (`c6_after_e`) makes her attacks Hydro and adds 18% Max HP to them, 25%
// more in Pneuma (`c6_pneuma`). Fanfare's party damage bonus is not modelled.
#include <algorithm>

#include "core/characters/hydro/furina_tables.h"

namespace zelo {

namespace {

using namespace furina;
using A = AttributeName;

constexpr Label kC6 = "六命：「诸君听我颂，共举爱之杯！」";

bool salon_member(Id id) { return id == Id::E2 || id == Id::E3 || id == Id::E4; }

HitSpec damage_entry(const CharacterCommon& c, Attribute& g, int index, const OptionValues& o, DamageBuilder& b) {
  const EntryRow& row = row_at(kRows, index);
  HitSpec h = apply_row(row, c, b);
  const Id id = static_cast<Id>(index);
  if (salon_member(id)) {
    const int drained = std::clamp(o.integer("hp_above50_count"), 0, 4);
    if (drained > 0) scale_row(row, c, b, "芙宁娜：孤心沙龙", 0.1 * drained);
    if (c.has_talent2)
      b.add_bonus("芙宁娜天赋2：无人听的自白", std::min(g.get_value(A::HP) / 1000.0 * 0.007, 0.28));
  }
  // Center of Attention: her own attacks, not the Arkhe's.
  if (c.constellation >= 6 && o.flag("c6_after_e") && is_infusable(row.skill) && id != Id::A1) {
    h.element = Element::Hydro;
    b.add_hp_ratio(kC6, 0.18);
    if (o.flag("c6_pneuma") && id != Id::Plunging1) b.add_hp_ratio(kC6, 0.25);
  }
  return h;
}

std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues& o) {
  if (c.constellation < 2) return nullptr;
  const double hp = std::min(0.0035 * std::clamp(o.number("c2_overflow"), 0.0, 400.0), 1.4);
  return make_effect(hp, [](const double& p, Attribute& g) {
    g.add_hp_percentage("二命：「女人皆善变，仿若水中萍。」", p);
  });
}

const bool registered = register_character(CharacterName::Furina, {create_effect, damage_entry});

}  // namespace

}  // namespace zelo
