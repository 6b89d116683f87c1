// Xianyun's party buffs: plunging crit rate by Storm Pinion stacks (first
// passive) and plunge shockwave damage from her ATK while her Starwicker has
// stacks (second passive, doubled with its cap at C2; rate: the share of the
// plunges it reaches).
#include "core/characters/anemo/xianyun.h"

#include "core/buff/buff.h"

namespace zelo {

namespace {

using A = AttributeName;

std::unique_ptr<Buff> create_talent1(const OptionValues& o) {
  return std::make_unique<SimpleBuff<double>>(
      xianyun::storm_pinion_crit(o.number("stack")), [](const double& v, Attribute& g) {
        g.add_value(A::CriticalPlungingAttack, "BUFF: 闲云-「霜翎高逐祥风势」", v);
      });
}

std::unique_ptr<Buff> create_talent2(const OptionValues& o) {
  const double damage = xianyun::adeptal_assistance(o.number("atk"), o.flag("c2")) * o.number("rate");
  return std::make_unique<SimpleBuff<double>>(damage, [](const double& v, Attribute& g) {
    g.add_value(A::ExtraDmgPlungingAttackOnGround, "BUFF: 闲云-「细想应是洞中仙」", v);
  });
}

const bool registered = register_buff(BuffName::XianyunTalent1, {create_talent1}) &&
                        register_buff(BuffName::XianyunTalent2, {create_talent2});

}  // namespace

}  // namespace zelo
