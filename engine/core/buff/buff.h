// The buff framework: team effects applied last, in request order.
#pragma once

#include <memory>

#include "core/attribute/attribute.h"
#include "core/attribute/function_effect.h"
#include "core/catalog/static_data.h"
#include "core/options/option_values.h"

namespace zelo {

class Buff {
 public:
  virtual ~Buff() = default;
  virtual void change_attribute(Attribute& g) const = 0;
};

struct BuffBehaviour {
  std::unique_ptr<Buff> (*create)(const OptionValues& config) = nullptr;
};

bool register_buff(BuffName name, BuffBehaviour behaviour);
bool buff_implemented(BuffName name);
// Fails with a clear message for a buff whose behaviour has not landed yet.
std::unique_ptr<Buff> create_buff(BuffName name, const ConfigValue& config);

// A buff whose whole effect is one function of its captured options.
template <class Options>
using SimpleBuff = FunctionEffect<Buff, Options>;

}  // namespace zelo
