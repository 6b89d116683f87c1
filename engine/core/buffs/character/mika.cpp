// Mika's Soulwind: 10% Physical bonus per Detector stack (first passive) and,
// at constellation 6, 60% Physical crit damage.
#include <algorithm>

#include "core/buff/buff.h"

namespace zelo {

namespace {

struct Options {
  double stacks, c6_rate;
};

std::unique_ptr<Buff> create(const OptionValues& o) {
  const Options v{std::clamp(o.number("stack_talent2"), 0.0, 5.0), o.number("rate_c6")};
  return std::make_unique<SimpleBuff<Options>>(v, [](const Options& v, Attribute& g) {
    g.add_value(AttributeName::BonusPhysical, "BUFF: 米卡-「速射牵制」", 0.1 * v.stacks);
    if (v.c6_rate > 0) g.add_value(AttributeName::CriticalDamagePhysical, "BUFF: 米卡六命-「依随的策援」", 0.6 * v.c6_rate);
  });
}

const bool registered = register_buff(BuffName::Mika, {create});

}  // namespace

}  // namespace zelo
