// Xingqiu's second constellation: his sword rain lowers the enemy's Hydro
// resistance by 15%.
#include "core/buff/buff.h"

namespace zelo {

namespace {

struct Options {};

const bool registered = register_buff(BuffName::XingqiuC2, {[](const OptionValues&) -> std::unique_ptr<Buff> {
  return std::make_unique<SimpleBuff<Options>>(Options{}, [](const Options&, Attribute& g) {
    g.add_value(AttributeName::ResMinusHydro, "BUFF: 行秋-「天青现虹」", 0.15);
  });
}});

}  // namespace

}  // namespace zelo
