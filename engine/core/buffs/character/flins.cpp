// Flins's party buffs: the Lunar-Charged Base DMG of Moonsign Benediction
// from his ATK (option atk), and at Ascendant Gleam the Electro RES his
// Electro attacks take away (C2) and the 10% elevation of every member's
// Lunar-Charged DMG (C6). Below Ascendant Gleam the last two give nothing.
#include "core/buff/buff.h"
#include "core/character/moonsign_benediction.h"
#include "core/characters/electro/flins.h"

namespace zelo {

namespace {

using A = AttributeName;

std::unique_ptr<Buff> create_benediction(const OptionValues& o) {
  return std::make_unique<SimpleBuff<double>>(benediction_base(kBenedictionAtk, o.number("atk")),
                                              [](const double& v, Attribute& g) {
                                                g.add_value(A::LunarChargedBase, "BUFF: 菲林斯-「月兆祝赐·旧世潜藏」", v);
                                              });
}

double at_ascendant(const PartyState& party, double v) {
  return at_least(party.moonsign, Moonsign::AscendantGleam) ? v : 0.0;
}

std::unique_ptr<Buff> create_c2(const OptionValues&, const PartyState& party) {
  return std::make_unique<SimpleBuff<double>>(at_ascendant(party, flins::kC2ResMinus), [](const double& v, Attribute& g) {
    if (v > 0) g.add_value(A::ResMinusElectro, "BUFF: 菲林斯二命-「渡越魍魉之墙」", v);
  });
}

std::unique_ptr<Buff> create_c6(const OptionValues&, const PartyState& party) {
  return std::make_unique<SimpleBuff<double>>(at_ascendant(party, flins::kC6PartyElevate),
                                              [](const double& v, Attribute& g) {
                                                if (v > 0) g.add_value(A::LunarChargedElevate, "BUFF: 菲林斯六命-「歌与亡者之舞」", v);
                                              });
}

const bool registered = register_buff(BuffName::FlinsBenediction, {create_benediction}) &&
                        register_buff(BuffName::FlinsC2, {nullptr, create_c2}) &&
                        register_buff(BuffName::FlinsC6, {nullptr, create_c6});

}  // namespace

}  // namespace zelo
