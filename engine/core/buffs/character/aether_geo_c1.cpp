// The Geo Traveler's first constellation: party members inside Wake of
// Earth's ring gain 10% CRIT Rate.
#include "core/buff/buff.h"

namespace zelo {

namespace {

struct Options {};

const bool registered = register_buff(BuffName::AetherGeoC1, {[](const OptionValues&) -> std::unique_ptr<Buff> {
  return std::make_unique<SimpleBuff<Options>>(Options{}, [](const Options&, Attribute& g) {
    g.add_value(AttributeName::CriticalBase, "BUFF: 岩主-「巍然的青岩」", 0.1);
  });
}});

}  // namespace

}  // namespace zelo
