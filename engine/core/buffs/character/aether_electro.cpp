// The Electro Traveler's party buffs: an Abundance Amulet's Energy Recharge
// (the skill's 20%, plus 10% of the Traveler's own with the second passive;
// option recharge is the Traveler's, 2.0 for 200%), and the second
// constellation's Electro RES shred by Falling Thunder.
#include "core/buff/buff.h"
#include "core/characters/electro/aether_electro_tables.h"

namespace zelo {

namespace {

constexpr double kTravellerShare = 0.1;

struct Amulet {
  double recharge;
};

std::unique_ptr<Buff> create_e(const OptionValues& o) {
  // The skill's table holds the same 20% at every level.
  double recharge = talent_value(aether_electro::kSkillP4.values, 0);
  if (o.flag("talent2")) recharge += kTravellerShare * o.number("recharge");
  return std::make_unique<SimpleBuff<Amulet>>(Amulet{recharge}, [](const Amulet& v, Attribute& g) {
    g.add_value(AttributeName::Recharge, "BUFF: 雷主-「雷影剑」", v.recharge);
  });
}

struct Options {};

std::unique_ptr<Buff> create_c2(const OptionValues&) {
  return std::make_unique<SimpleBuff<Options>>(Options{}, [](const Options&, Attribute& g) {
    g.add_value(AttributeName::ResMinusElectro, "BUFF: 雷主-「震怒的苍雷」", 0.15);
  });
}

const bool registered =
    register_buff(BuffName::AetherElectroE, {create_e}) && register_buff(BuffName::AetherElectroC2, {create_c2});

}  // namespace

}  // namespace zelo
