// Lauma's party buffs: her first passive by the party's Moonsign (Nascent
// Gleam: Bloom, Hyperbloom and Burgeon crit at 15%; Ascendant Gleam: Lunar-Bloom
// CRIT Rate +10%, CRIT DMG +20%), her skill's Dendro and Hydro RES decrease
// (option skill2: her skill level), Pale Hymn's flat additions from her mastery
// (options em, q_level), the second constellation's further additions and, at
// Ascendant Gleam, +40% Lunar-Bloom DMG (option em), and the sixth
// constellation's elevation at Ascendant Gleam.
#include <algorithm>

#include "core/buff/buff.h"
#include "core/characters/dendro/lauma.h"

namespace zelo {

namespace {

using A = AttributeName;
using namespace lauma;

struct Light {
  bool nascent, ascendant;
};

std::unique_ptr<Buff> create_talent1(const OptionValues&, const PartyState& party) {
  const bool ascendant = at_least(party.moonsign, Moonsign::AscendantGleam);
  const Light v{!ascendant && at_least(party.moonsign, Moonsign::NascentGleam), ascendant};
  return std::make_unique<SimpleBuff<Light>>(v, [](const Light& v, Attribute& g) {
    constexpr Label kLabel = "BUFF: 菈乌玛-「奉向霜夜的明光」";
    if (v.nascent)
      for (A a : {A::BloomCritical, A::HyperbloomCritical, A::BurgeonCritical})
        g.add_value(a, kLabel, kNascentReactionCritical);
    if (v.ascendant) {
      g.add_value(A::LunarBloomCritical, kLabel, kAscendantCritical);
      g.add_value(A::LunarBloomCriticalDamage, kLabel, kAscendantCriticalDamage);
    }
  });
}

std::unique_ptr<Buff> create_e(const OptionValues& o) {
  const double v = rows::value(kSkillResMinus, rows::TalentLevels{0, std::clamp(o.integer("skill2", 10), 1, 15) - 1, 0});
  return std::make_unique<SimpleBuff<double>>(v, [](const double& v, Attribute& g) {
    constexpr Label kLabel = "BUFF: 菈乌玛-「圣言述咏·终宵永眠」";
    g.add_value(A::ResMinusDendro, kLabel, v);
    g.add_value(A::ResMinusHydro, kLabel, v);
  });
}

// Flat additions: per Bloom, Hyperbloom or Burgeon and per Lunar-Bloom hit.
struct Hymn {
  double bloom, lunar_bloom, bonus;
};

void add_hymn(const Hymn& v, Attribute& g, Label label) {
  for (A a : {A::ExtraDmgBloom, A::ExtraDmgHyperbloom, A::ExtraDmgBurgeon}) g.add_value(a, label, v.bloom);
  g.add_value(A::LunarBloomExtra, label, v.lunar_bloom);
  if (v.bonus > 0) g.add_value(A::LunarBloomBonus, label, v.bonus);
}

double mastery(const OptionValues& o) { return std::max(0.0, o.number("em")); }

std::unique_ptr<Buff> create_q(const OptionValues& o) {
  const int q = std::clamp(o.integer("q_level", 10), 1, 15) - 1;
  const double em = mastery(o);
  const Hymn v{talent_value(kPaleHymnBloom, q) * em, talent_value(kPaleHymnLunarBloom, q) * em, 0.0};
  return std::make_unique<SimpleBuff<Hymn>>(v, [](const Hymn& v, Attribute& g) {
    add_hymn(v, g, "BUFF: 菈乌玛-「苍色祷歌」");
  });
}

std::unique_ptr<Buff> create_c2(const OptionValues& o, const PartyState& party) {
  const double em = mastery(o);
  const Hymn v{kC2PaleHymnBloom * em, kC2PaleHymnLunarBloom * em,
               at_least(party.moonsign, Moonsign::AscendantGleam) ? kC2LunarBloomBonus : 0.0};
  return std::make_unique<SimpleBuff<Hymn>>(v, [](const Hymn& v, Attribute& g) {
    add_hymn(v, g, "BUFF: 菈乌玛-「纺出那终北的告诫与述说」");
  });
}

std::unique_ptr<Buff> create_c6(const OptionValues&, const PartyState& party) {
  const double v = at_least(party.moonsign, Moonsign::AscendantGleam) ? kC6Elevate : 0.0;
  return std::make_unique<SimpleBuff<double>>(v, [](const double& v, Attribute& g) {
    if (v > 0) g.add_value(A::LunarBloomElevate, "BUFF: 菈乌玛-「我愿将这血与泪奉予月明」", v);
  });
}

const bool registered = register_buff(BuffName::LaumaTalent1, {nullptr, create_talent1}) &&
                        register_buff(BuffName::LaumaE, {create_e}) && register_buff(BuffName::LaumaQ, {create_q}) &&
                        register_buff(BuffName::LaumaC2, {nullptr, create_c2}) &&
                        register_buff(BuffName::LaumaC6, {nullptr, create_c6});

}  // namespace

}  // namespace zelo
