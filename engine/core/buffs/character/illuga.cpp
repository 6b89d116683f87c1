// Illuga's party buffs: Lightkeeper's Oath for the others' Geo DMG (first
// passive, its sixth-constellation numbers with option c6; mastery at
// Ascendant Gleam), Nightingale's Song on the active member's Geo and
// Lunar-Crystallize DMG from his mastery (burst, raised by the second passive
// per Hydro or Geo member) and the fourth constellation's DEF.
#include <algorithm>

#include "core/buff/buff.h"
#include "core/characters/geo/illuga_tables.h"

namespace zelo {

namespace {

using A = AttributeName;

struct Oath {
  illuga::Oath numbers;
  bool ascendant;
};

std::unique_ptr<Buff> create_talent1(const OptionValues& o, const PartyState& party) {
  const Oath oath{o.flag("c6") ? illuga::kOathC6 : illuga::kOath, at_least(party.moonsign, Moonsign::AscendantGleam)};
  return std::make_unique<SimpleBuff<Oath>>(oath, [](const Oath& p, Attribute& g) {
    g.add_value(A::CriticalGeo, "BUFF: 叶洛亚-「铸灯者的盟约」", p.numbers.crit_rate);
    g.add_value(A::CriticalDamageGeo, "BUFF: 叶洛亚-「铸灯者的盟约」", p.numbers.crit_damage);
    if (p.ascendant) g.add_value(A::ElementalMastery, "BUFF: 叶洛亚-「铸灯者的盟约」", p.numbers.mastery);
  });
}

struct Song {
  double geo, crystallize;
};

std::unique_ptr<Buff> create_q(const OptionValues& o) {
  const int level = std::clamp(o.integer("q_level", 1), 1, 15) - 1;
  const int members = o.flag("talent2") ? std::clamp(o.integer("hydro_geo_count", 1), 1, 3) : 0;
  const illuga::SongShare share = illuga::song_share(level, members);
  const double em = std::max(0.0, o.number("em"));
  return std::make_unique<SimpleBuff<Song>>(Song{share.geo * em, share.crystallize * em}, [](const Song& s, Attribute& g) {
    g.add_value(A::ExtraDmgGeo, "BUFF: 叶洛亚-「夜莺之歌」", s.geo);
    g.add_value(A::LunarCrystallizeExtra, "BUFF: 叶洛亚-「夜莺之歌」", s.crystallize);
  });
}

std::unique_ptr<Buff> create_c4(const OptionValues&) {
  return std::make_unique<SimpleBuff<double>>(
      200.0, [](const double& v, Attribute& g) { g.add_value(A::DEFFixed, "BUFF: 叶洛亚-「逐日之狼」", v); });
}

const bool registered = register_buff(BuffName::IllugaTalent1, {nullptr, create_talent1}) &&
                        register_buff(BuffName::IllugaQ, {create_q}) && register_buff(BuffName::IllugaC4, {create_c4});

}  // namespace

}  // namespace zelo
