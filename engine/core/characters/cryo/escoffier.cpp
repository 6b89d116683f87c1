// Escoffier: Cryo polearm. Her second passive shreds Hydro and Cryo RES by the
// number of Hydro and Cryo party members; her first constellation adds Cryo
// crit damage when all four are, after her burst.
#include <algorithm>

#include "core/characters/cryo/escoffier_tables.h"

namespace zelo {

namespace {

using namespace escoffier;
using A = AttributeName;

constexpr double kShredByCount[] = {0.0, 0.05, 0.1, 0.15, 0.55};

struct Options {
  double shred, crit_damage;
};

std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues& o) {
  const int count = std::clamp(o.integer("hydro_cryo_count"), 0, 4);
  Options v{};
  if (c.has_talent2) v.shred = kShredByCount[count];
  if (c.has_talent2 && c.constellation >= 1 && count == 4 && o.flag("after_burst")) v.crit_damage = 0.6;
  return make_effect(v, [](const Options& v, Attribute& g) {
    if (v.shred > 0) {
      g.add_value(A::ResMinusHydro, "爱可菲天赋2：灵感浸入调味", v.shred);
      g.add_value(A::ResMinusCryo, "爱可菲天赋2：灵感浸入调味", v.shred);
    }
    if (v.crit_damage > 0) g.add_value(A::CriticalDamageCryo, "爱可菲一命：味蕾绽放的餐前旋舞", v.crit_damage);
  });
}

const bool registered = register_character(CharacterName::Escoffier, {create_effect, plain_entry<kRows>});

}  // namespace

}  // namespace zelo
