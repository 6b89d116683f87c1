/*
 * Keeps one table of factories indexed by buff name: registration fills it, and creation picks the
 * entry and hands it the options configured for that buff.
 */
#include "core/buff/buff.h"

#include <array>

#include <fmt/format.h>

#include "core/common/error.h"

namespace zelo {

namespace {
// A function-local static is built on first use, so registrations made during static
// initialization work in whatever order the files initialize.
std::array<BuffBehaviour, kBuffNameCount>& registry() {
  static std::array<BuffBehaviour, kBuffNameCount> r{};
  return r;
}
}  // namespace

bool register_buff(BuffName name, BuffBehaviour behaviour) {
  registry()[static_cast<int>(name)] = behaviour;
  return true;
}

bool buff_implemented(BuffName name) {
  const BuffBehaviour& b = registry()[static_cast<int>(name)];
  return b.create != nullptr || b.create_in_party != nullptr;
}

std::unique_ptr<Buff> create_buff(BuffName name, const ConfigValue& config, const PartyState& party) {
  const BuffBehaviour& b = registry()[static_cast<int>(name)];
  const BuffStatic& data = static_data(name);
  // The party-aware factory wins if both are set.
  if (b.create_in_party != nullptr) return b.create_in_party(config.for_member(data.id), party);
  if (b.create == nullptr) throw EngineError(fmt::format("buff `{}` is not supported by this engine yet", data.id));
  return b.create(config.for_member(data.id));
}

}  // namespace zelo
