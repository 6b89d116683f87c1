// Kujou Sara's Tengu Juurai: flat ATK from Sara's own base ATK times her
// skill's ratio, and at constellation 6 more Electro crit damage.
#include "core/buff/buff.h"
#include "core/characters/electro/kujou_sara_tables.h"

namespace zelo {

namespace {

struct Options {
  double atk, crit_damage;
};

std::unique_ptr<Buff> create(const OptionValues& o) {
  const double ratio = talent_value(kujou_sara::kSkillP2.values, o.integer("skill2", 1) - 1);
  const Options v{o.number("base_atk") * ratio, o.flag("c6") ? 0.6 : 0.0};
  return std::make_unique<SimpleBuff<Options>>(v, [](const Options& v, Attribute& g) {
    g.add_value(AttributeName::ATKFixed, "BUFF: 九条裟罗-「鸦羽天狗霆雷召咒」", v.atk);
    if (v.crit_damage > 0) g.add_value(AttributeName::CriticalDamageElectro, "BUFF: 九条裟罗六命-「我界」", v.crit_damage);
  });
}

const bool registered = register_buff(BuffName::KujouSaraEOrQ, {create});

}  // namespace

}  // namespace zelo
