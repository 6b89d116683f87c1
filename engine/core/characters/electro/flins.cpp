// Flins: Electro polearm and Lunar-Charged holder. His ATK raises the party's
// Lunar-Charged Base DMG (Moonsign Benediction) and his mastery (second
// passive; more at C4); his burst's middle and final phases, Thunderous
// Symphony and the C2 strike are Lunar-Charged hits of his ATK. At Ascendant
// Gleam his Lunar-Charged DMG rises by 20% (first passive), his Electro
// attacks shred Electro RES (C2) and his C6 elevation grows by the party's.
#include <algorithm>

#include "core/character/moonsign_benediction.h"
#include "core/characters/electro/flins.h"
#include "core/characters/electro/flins_tables.h"

namespace zelo {

namespace {

using namespace flins;
using A = AttributeName;

struct Options {
  double bonus, mastery_share, mastery_cap, res_minus, atk, elevate;
};

std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues& o) {
  const bool ascendant = at_least(c.party.moonsign, Moonsign::AscendantGleam);
  Options v{};
  if (c.has_talent1 && ascendant) v.bonus = 0.2;
  if (c.has_talent2) {
    v.mastery_share = c.constellation >= 4 ? 0.10 : 0.08;
    v.mastery_cap = c.constellation >= 4 ? 220.0 : 160.0;
  }
  if (c.constellation >= 2 && ascendant && o.flag("c2_res")) v.res_minus = kC2ResMinus;
  if (c.constellation >= 4) v.atk = 0.2;
  if (c.constellation >= 6) v.elevate = kC6OwnElevate + (ascendant ? kC6PartyElevate : 0.0);
  return make_effect(v, [](const Options& v, Attribute& g) {
    g.add_edge1(
        A::ATK, A::LunarChargedBase, [](double atk) { return benediction_base(kBenedictionAtk, atk); },
        "菲林斯：月兆祝赐·旧世潜藏");
    if (v.bonus > 0) g.add_value(A::LunarChargedBonus, "菲林斯天赋1：寒冬的交响", v.bonus);
    if (v.mastery_share > 0) {
      const double share = v.mastery_share, cap = v.mastery_cap;
      g.add_edge1(
          A::ATK, A::ElementalMastery, [share, cap](double atk) { return std::min(share * atk, cap); },
          "菲林斯天赋2：幽焰的呢喃");
    }
    if (v.res_minus > 0) g.add_value(A::ResMinusElectro, "菲林斯二命：渡越魍魉之墙", v.res_minus);
    if (v.atk > 0) g.add_atk_percentage("菲林斯四命：荒山嘶啭之夜", v.atk);
    if (v.elevate > 0) g.add_value(A::LunarChargedElevate, "菲林斯六命：歌与亡者之舞", v.elevate);
  });
}

const bool registered = register_character(CharacterName::Flins, {create_effect, plain_entry<kRows>});

}  // namespace

}  // namespace zelo
