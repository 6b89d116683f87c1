// The names the compiler checks against the engine's closed enumerations.
// Compiling needs nothing else from the engine, so a compiled program can be
// built once and run against many characters' data.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/catalog/roster.h"
#include "dsl/skill_config.h"

namespace zelo::dsl {

class FormulaCatalog {
 public:
  virtual ~FormulaCatalog() = default;

  // Exact, case-sensitive match of the roster's identifiers ("HuTao").
  virtual std::optional<CharacterName> character(std::string_view name) const = 0;
  // Position of the damage entry named `skill` ("Normal1", "E1") in the
  // character's list.
  virtual std::optional<std::uint32_t> skill_index(CharacterName c, std::string_view skill) const = 0;
  // The CharacterSkillConfig read from its JSON form ({"HuTao": {...}}), or
  // nothing when the text does not decode to one (no options for that
  // character, an unknown field, a wrong value type, a repeated key).
  virtual std::optional<SkillConfig> skill_config(std::string_view json) const = 0;
};

}  // namespace zelo::dsl
