// Citlali's party buffs: Pyro and Hydro RES shred after Frozen or Melt (first
// passive, doubled at constellation 2), Stellar Blade's flat damage from her
// mastery (constellation 1) and Pyro and Hydro bonus per Cifra point
// (constellation 6).
#include <algorithm>

#include "core/buff/buff.h"

namespace zelo {

namespace {

using A = AttributeName;

struct Rain {
  double shred;
};

std::unique_ptr<Buff> create_talent1(const OptionValues& o) {
  const double shred = (o.flag("has_c2") ? 0.4 : 0.2) * o.number("rate");
  return std::make_unique<SimpleBuff<Rain>>(Rain{shred}, [](const Rain& v, Attribute& g) {
    g.add_value(A::ResMinusPyro, "茜特菈莉天赋1", v.shred);
    g.add_value(A::ResMinusHydro, "茜特菈莉天赋1", v.shred);
  });
}

struct Blade {
  double damage;
};

std::unique_ptr<Buff> create_c1(const OptionValues& o) {
  return std::make_unique<SimpleBuff<Blade>>(Blade{2.0 * o.number("em")}, [](const Blade& v, Attribute& g) {
    g.add_value(A::ExtraDmgBase, "茜特菈莉C1", v.damage);
  });
}

struct Cifra {
  double bonus;
};

std::unique_ptr<Buff> create_c6(const OptionValues& o) {
  const double points = std::clamp(o.number("stack"), 0.0, 40.0);
  return std::make_unique<SimpleBuff<Cifra>>(Cifra{0.015 * points}, [](const Cifra& v, Attribute& g) {
    g.add_value(A::BonusPyro, "茜特菈莉C6", v.bonus);
    g.add_value(A::BonusHydro, "茜特菈莉C6", v.bonus);
  });
}

const bool registered = register_buff(BuffName::CitlaliTalent1, {create_talent1}) &&
                        register_buff(BuffName::CitlaliC1, {create_c1}) &&
                        register_buff(BuffName::CitlaliC6, {create_c6});

}  // namespace

}  // namespace zelo
