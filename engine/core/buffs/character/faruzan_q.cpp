// Faruzan's burst for the party: Prayerful Wind's Benefit (Anemo bonus, share
// of the time rate_q1), Perfidious Wind's Bale (Anemo resistance down,
// rate_q2), Hurricane Guard from her base ATK (second passive, rate_talent2)
// and Anemo crit damage (C6).
#include "core/buff/buff.h"
#include "core/characters/anemo/faruzan.h"

namespace zelo {

namespace {

using A = AttributeName;

struct Winds {
  double bonus, res_minus, extra_damage;
  bool c6;
};

std::unique_ptr<Buff> create(const OptionValues& o) {
  const Winds w{talent_value(faruzan::kBurstP2, o.integer("q_level", 1) - 1) * o.number("rate_q1"),
                faruzan::kBaleResMinus * o.number("rate_q2"),
                faruzan::kHurricaneGuard * o.number("base_atk") * o.number("rate_talent2"), o.flag("enable_c6")};
  return std::make_unique<SimpleBuff<Winds>>(w, [](const Winds& w, Attribute& g) {
    constexpr const char* kLabel = "BUFF: 珐露珊-「抟风秘道」";
    g.add_value(A::BonusAnemo, kLabel, w.bonus);
    g.add_value(A::ResMinusAnemo, kLabel, w.res_minus);
    g.add_value(A::ExtraDmgAnemo, "BUFF: 珐露珊-「七窟遗智」", w.extra_damage);
    if (w.c6) g.add_value(A::CriticalDamageAnemo, "BUFF: 珐露珊-「妙道合真」", faruzan::kC6CritDamage);
  });
}

const bool registered = register_buff(BuffName::FaruzanQ, {create});

}  // namespace

}  // namespace zelo
