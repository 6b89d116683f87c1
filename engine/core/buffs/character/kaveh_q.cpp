// Kaveh's burst for the party: Dendro Cores from Bloom burst harder.
#include "core/buff/buff.h"
#include "core/characters/dendro/kaveh.h"

namespace zelo {

namespace {

const bool registered = register_buff(
    BuffName::KavehQ, {[](const OptionValues& o) -> std::unique_ptr<Buff> {
      const double bonus = talent_value(kaveh::kCoreBurstBonus, o.integer("q_level", 1) - 1) * o.number("rate");
      return std::make_unique<SimpleBuff<double>>(bonus, [](const double& v, Attribute& g) {
        g.add_value(AttributeName::EnhanceBloom, "BUFF: 卡维-「繁绘隅穹」", v);
      });
    }});

}  // namespace

}  // namespace zelo
