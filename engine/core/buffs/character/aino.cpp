// Aino's party buffs: her first constellation's 80 mastery for the active
// member after her skill or burst, and her sixth's Electro-Charged, Bloom and
// Lunar reaction bonus after her burst (+15%, +35% at Ascendant Gleam).
#include "core/buff/buff.h"
#include "core/characters/hydro/aino.h"

namespace zelo {

namespace {

using namespace aino;

std::unique_ptr<Buff> create_c1(const OptionValues&) {
  return std::make_unique<SimpleBuff<double>>(kC1Mastery, [](const double& v, Attribute& g) {
    g.add_value(AttributeName::ElementalMastery, "BUFF: 爱诺-「灰与力场的平衡理论」", v);
  });
}

std::unique_ptr<Buff> create_c6(const OptionValues&, const PartyState& party) {
  return std::make_unique<SimpleBuff<double>>(c6_bonus(party), [](const double& v, Attribute& g) {
    add_c6(g, "BUFF: 爱诺-「天才之为构造之责任」", v);
  });
}

const bool registered =
    register_buff(BuffName::AinoC1, {create_c1}) && register_buff(BuffName::AinoC6, {nullptr, create_c6});

}  // namespace

}  // namespace zelo
