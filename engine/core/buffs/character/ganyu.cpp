// Ganyu's party buffs: Cryo bonus in her burst field (second passive) and the
// Cryo RES shred of her charged arrows (first constellation).
#include "core/buff/buff.h"

namespace zelo {

namespace {

struct Options {};

const bool talent2 = register_buff(BuffName::GanyuTalent2, {[](const OptionValues&) -> std::unique_ptr<Buff> {
  return std::make_unique<SimpleBuff<Options>>(Options{}, [](const Options&, Attribute& g) {
    g.add_value(AttributeName::BonusCryo, "BUFF: 甘雨-「天地交泰」", 0.2);
  });
}});

const bool c1 = register_buff(BuffName::GanyuC1, {[](const OptionValues&) -> std::unique_ptr<Buff> {
  return std::make_unique<SimpleBuff<Options>>(Options{}, [](const Options&, Attribute& g) {
    g.add_value(AttributeName::ResMinusCryo, "BUFF: 甘雨一命-「饮露」", 0.15);
  });
}});

}  // namespace

}  // namespace zelo
