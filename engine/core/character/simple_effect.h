// Character effects that are one function of a few captured options, and
// their maker: most passives and constellations need nothing more.
#pragma once

#include <memory>

#include "core/attribute/function_effect.h"
#include "core/character/character.h"

namespace zelo {

template <class Options>
using SimpleEffect = FunctionEffect<CharacterEffect, Options>;

template <class Options>
std::unique_ptr<CharacterEffect> make_effect(Options o, typename SimpleEffect<Options>::Apply apply) {
  return std::make_unique<SimpleEffect<Options>>(o, apply);
}

}  // namespace zelo
