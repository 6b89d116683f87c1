// A character effect whose whole behaviour is one function of a few captured
// options: most passives and constellations need nothing more.
#pragma once

#include <memory>

#include "core/character/character.h"

namespace zelo {

template <class Options>
class SimpleEffect final : public CharacterEffect {
 public:
  using Apply = void (*)(const Options&, Attribute&);
  SimpleEffect(Options o, Apply apply) : options_(o), apply_(apply) {}
  void change_attribute(Attribute& g) const override { apply_(options_, g); }

 private:
  Options options_;
  Apply apply_;
};

template <class Options>
std::unique_ptr<CharacterEffect> make_effect(Options o, typename SimpleEffect<Options>::Apply apply) {
  return std::make_unique<SimpleEffect<Options>>(o, apply);
}

}  // namespace zelo
