// The buff framework: team effects applied last, in request order.
#pragma once

#include <memory>

#include "core/attribute/attribute.h"
#include "core/attribute/function_effect.h"
#include "core/catalog/static_data.h"
#include "core/character/party.h"
#include "core/options/option_values.h"

namespace zelo {

class Buff {
 public:
  virtual ~Buff() = default;
  virtual void change_attribute(Attribute& g) const = 0;
};

// A buff sets one of the two: most depend on their options only, some also
// on the party they are given in (its Moonsign level, its Secret Rite).
struct BuffBehaviour {
  std::unique_ptr<Buff> (*create)(const OptionValues& config) = nullptr;
  std::unique_ptr<Buff> (*create_in_party)(const OptionValues& config, const PartyState& party) = nullptr;
};

bool register_buff(BuffName name, BuffBehaviour behaviour);
bool buff_implemented(BuffName name);
// Fails with a clear message for a buff whose behaviour has not landed yet.
std::unique_ptr<Buff> create_buff(BuffName name, const ConfigValue& config, const PartyState& party = {});

// A buff whose whole effect is one function of its captured options.
template <class Options>
using SimpleBuff = FunctionEffect<Buff, Options>;

}  // namespace zelo
