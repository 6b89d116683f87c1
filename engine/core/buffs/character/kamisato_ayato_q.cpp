// Kamisato Ayato's burst: its field raises normal-attack damage by the burst's
// table at `skill_level` (default level 1).
#include "core/buff/buff.h"
#include "core/characters/hydro/kamisato_ayato_tables.h"

namespace zelo {

namespace {

const bool registered = register_buff(BuffName::KamisatoAyatoQ, {[](const OptionValues& o) -> std::unique_ptr<Buff> {
  const double bonus = talent_value(kamisato_ayato::kBurstP2.values, o.integer("skill_level", 1) - 1);
  return std::make_unique<SimpleBuff<double>>(bonus, [](const double& v, Attribute& g) {
    g.add_value(AttributeName::BonusNormalAttack, "BUFF: 神里绫人-「神里流·水囿」", v);
  });
}});

}  // namespace

}  // namespace zelo
