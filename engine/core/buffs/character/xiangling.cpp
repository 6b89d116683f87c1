// Xiangling's party buffs: the chili pepper of her second passive (10% ATK),
// Guoba's 15% Pyro shred (first constellation) and Pyronado's 15% Pyro bonus
// (sixth).
#include "core/buff/buff.h"

namespace zelo {

namespace {

using A = AttributeName;

struct NoOptions {};

// A buff without options: its whole effect is `Apply`.
template <void (*Apply)(Attribute&)>
std::unique_ptr<Buff> fixed(const OptionValues&) {
  return std::make_unique<SimpleBuff<NoOptions>>(NoOptions{}, [](const NoOptions&, Attribute& g) { Apply(g); });
}

void chili(Attribute& g) { g.add_atk_percentage("BUFF: 香菱-「绝云朝天椒」", 0.1); }
void guoba(Attribute& g) { g.add_value(A::ResMinusPyro, "BUFF: 香菱-「外酥里嫩」", 0.15); }
void pyronado(Attribute& g) { g.add_value(A::BonusPyro, "BUFF: 香菱-「大龙卷旋火轮」", 0.15); }

const bool registered = register_buff(BuffName::XianglingTalent2, {fixed<chili>}) &&
                        register_buff(BuffName::XianglingC1, {fixed<guoba>}) &&
                        register_buff(BuffName::XianglingC6, {fixed<pyronado>});

}  // namespace

}  // namespace zelo
