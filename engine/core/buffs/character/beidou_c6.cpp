// Beidou's sixth constellation: her burst lowers the enemy's Electro RES by 15%.
#include "core/buff/buff.h"

namespace zelo {

namespace {

struct Options {};

const bool registered = register_buff(BuffName::BeidouC6, {[](const OptionValues&) -> std::unique_ptr<Buff> {
  return std::make_unique<SimpleBuff<Options>>(Options{}, [](const Options&, Attribute& g) {
    g.add_value(AttributeName::ResMinusElectro, "BUFF: 北斗六命-「北斗祓幽孽」", 0.15);
  });
}});

}  // namespace

}  // namespace zelo
