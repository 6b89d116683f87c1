// Zelo's party buffs. ZeloQ: the Omen of her burst raises the damage taken by
// the enemy by the burst's table at `skill3` (default level 1), and with `c4`
// every attacker gains 15% crit rate. ZeloC1: Hydro reactions on Omen-struck
// enemies gain 15% (vaporize, electro-charged, Hydro swirl, and the Lunar-Charged
// and Lunar-Crystallize DMG of their Lunar forms).
#include "core/buff/buff.h"
#include "core/characters/hydro/zelo_tables.h"

namespace zelo {

namespace {

using A = AttributeName;

struct OmenOptions {
  double bonus;
  bool c4;
};

const bool q = register_buff(BuffName::ZeloQ, {[](const OptionValues& o) -> std::unique_ptr<Buff> {
  const OmenOptions opts{talent_value(zelo::kBurstP10.values, o.integer("skill3", 1) - 1), o.flag("c4")};
  return std::make_unique<SimpleBuff<OmenOptions>>(opts, [](const OmenOptions& p, Attribute& g) {
    g.add_value(A::BonusBase, "BUFF: 泽洛-「星命定轨」", p.bonus);
    if (p.c4) g.add_value(A::CriticalBase, "BUFF: 泽洛-「灭绝的预言」", 0.15);
  });
}});

struct NoOptions {};

const bool c1 = register_buff(BuffName::ZeloC1, {[](const OptionValues&) -> std::unique_ptr<Buff> {
  return std::make_unique<SimpleBuff<NoOptions>>(NoOptions{}, [](const NoOptions&, Attribute& g) {
    for (A a : {A::EnhanceVaporize, A::EnhanceElectroCharged, A::EnhanceSwirlHydro, A::LunarChargedBonus,
                A::LunarCrystallizeBonus})
      g.add_value(a, "BUFF: 泽洛-「沉没的预言」", 0.15);
  });
}});

}  // namespace

}  // namespace zelo
