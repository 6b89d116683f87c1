// An effect (a buff, a character's passives) whose whole behaviour is one
// function of a few captured options: most need nothing more. `Base` is the
// effect interface, whose change_attribute it implements.
#pragma once

#include "core/attribute/attribute.h"

namespace zelo {

template <class Base, class Options>
class FunctionEffect final : public Base {
 public:
  using Apply = void (*)(const Options&, Attribute&);
  FunctionEffect(Options o, Apply apply) : options_(o), apply_(apply) {}
  void change_attribute(Attribute& g) const override { apply_(options_, g); }

 private:
  Options options_;
  Apply apply_;
};

}  // namespace zelo
