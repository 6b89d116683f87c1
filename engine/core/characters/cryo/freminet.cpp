// Freminet: Cryo claymore. Shattering Pressure is his main hit: his second
// passive and first constellation raise it; his fourth and sixth
// constellations stack on Cryo-related reactions.
#include <algorithm>

#include "core/characters/cryo/freminet_tables.h"

namespace zelo {

namespace {

using namespace freminet;
using A = AttributeName;

struct Options {
  double atk, crit_damage;
};

std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues& o) {
  Options v{};
  if (c.constellation >= 4) v.atk = 0.09 * std::clamp(o.number("c4_stack"), 0.0, 2.0);
  if (c.constellation >= 6) v.crit_damage = 0.12 * std::clamp(o.number("c6_stack"), 0.0, 3.0);
  return make_effect(v, [](const Options& v, Attribute& g) {
    if (v.atk > 0) g.add_atk_percentage("菲米尼四命：雪月与芦笛之舞", v.atk);
    if (v.crit_damage > 0) g.add_value(A::CriticalDamageBase, "菲米尼六命：梦晓与决意之刻", v.crit_damage);
  });
}

bool is_shattering_pressure(int index) { return index >= EShatter0 && index <= EShatter4; }

HitSpec damage_entry(const CharacterCommon& c, Attribute&, int index, const OptionValues& o, DamageBuilder& b) {
  const HitSpec h = apply_row(row_at(kRows, index), talent_levels(c), b);
  if (!is_shattering_pressure(index)) return h;
  if (c.has_talent2) b.add_bonus("天赋2：并流式冷凝机关", 0.4 * o.number("talent2_rate"));
  if (c.constellation >= 1) b.add_critical("一命：深水与泡沫之梦", 0.15);
  return h;
}

const bool registered = register_character(CharacterName::Freminet, {create_effect, damage_entry});

}  // namespace

}  // namespace zelo
