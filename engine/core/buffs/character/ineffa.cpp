// Ineffa's party buffs, each from her ATK (option atk): the Lunar-Charged
// Base DMG of Moonsign Benediction, the mastery of Parameter Permutation for
// the active member (second passive) and Carrier Flow Composite's
// Lunar-Charged DMG (C1).
#include "core/buff/buff.h"
#include "core/character/moonsign_benediction.h"
#include "core/characters/electro/ineffa.h"

namespace zelo {

namespace {

using A = AttributeName;

std::unique_ptr<Buff> create_benediction(const OptionValues& o) {
  return std::make_unique<SimpleBuff<double>>(benediction_base(kBenedictionAtk, o.number("atk")),
                                              [](const double& v, Attribute& g) {
                                                g.add_value(A::LunarChargedBase, "BUFF: 伊涅芙-「月兆祝赐·象拟中继」", v);
                                              });
}

std::unique_ptr<Buff> create_talent2(const OptionValues& o) {
  return std::make_unique<SimpleBuff<double>>(ineffa::kPermutationShare * std::max(0.0, o.number("atk")),
                                              [](const double& v, Attribute& g) {
                                                g.add_value(A::ElementalMasteryExtra, "BUFF: 伊涅芙-「全相重构协议」", v);
                                              });
}

std::unique_ptr<Buff> create_c1(const OptionValues& o) {
  return std::make_unique<SimpleBuff<double>>(ineffa::carrier_flow_bonus(o.number("atk")),
                                              [](const double& v, Attribute& g) {
                                                g.add_value(A::LunarChargedBonus, "BUFF: 伊涅芙一命-「循环整流引擎」", v);
                                              });
}

const bool registered = register_buff(BuffName::IneffaBenediction, {create_benediction}) &&
                        register_buff(BuffName::IneffaTalent2, {create_talent2}) &&
                        register_buff(BuffName::IneffaC1, {create_c1});

}  // namespace

}  // namespace zelo
