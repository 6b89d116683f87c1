// Prune's party buffs: Tolling Rally's damage bonus from her ATK above 2000
// (second passive) and the 350 ATK of her sixth constellation.
#include "core/buff/buff.h"
#include "core/characters/anemo/prune.h"

namespace zelo {

namespace {

using A = AttributeName;

std::unique_ptr<Buff> create_talent2(const OptionValues& o) {
  return std::make_unique<SimpleBuff<double>>(prune::tolling_rally(o.number("atk")), [](const double& v, Attribute& g) {
    g.add_value(A::BonusBase, "BUFF: 布伦妮-「振铃同心」", v);
  });
}

std::unique_ptr<Buff> create_c6(const OptionValues&) {
  return std::make_unique<SimpleBuff<double>>(
      350.0, [](const double& v, Attribute& g) { g.add_value(A::ATKFixed, "BUFF: 布伦妮-六命", v); });
}

const bool registered = register_buff(BuffName::PruneTalent2, {create_talent2}) &&
                        register_buff(BuffName::PruneC6, {create_c6});

}  // namespace

}  // namespace zelo
