// Zibai's party buffs: her Moonsign Benediction (Lunar-Crystallize Base DMG
// from her DEF) and her second constellation's Lunar-Crystallize bonus while
// she is in Lunar Phase Shift.
#include "core/buff/buff.h"
#include "core/character/moonsign_benediction.h"

namespace zelo {

namespace {

using A = AttributeName;

std::unique_ptr<Buff> create_talent3(const OptionValues& o) {
  return std::make_unique<SimpleBuff<double>>(benediction_base(kBenedictionDef, o.number("def")),
                                              [](const double& v, Attribute& g) {
                                                g.add_value(A::LunarCrystallizeBase, "BUFF: 兹白-「浮明若流」", v);
                                              });
}

std::unique_ptr<Buff> create_c2(const OptionValues&) {
  return std::make_unique<SimpleBuff<double>>(0.3, [](const double& v, Attribute& g) {
    g.add_value(A::LunarCrystallizeBonus, "BUFF: 兹白-「化于生而死于尸」", v);
  });
}

const bool registered =
    register_buff(BuffName::ZibaiTalent3, {create_talent3}) && register_buff(BuffName::ZibaiC2, {create_c2});

}  // namespace

}  // namespace zelo
