/*
 * Answers the compiler's name questions from the engine's static tables. Option text gets a strict
 * check of its shape and field names before the shared decoder reads it, and an engine error on
 * the way becomes an empty result.
 */
#include "dsl/engine_catalog.h"

#include <algorithm>

#include "api/decode_config.h"
#include "core/catalog/static_data.h"

namespace zelo::dsl {
namespace {

class EngineCatalog final : public FormulaCatalog {
 public:
  std::optional<CharacterName> character(std::string_view name) const override {
    return enum_from_name<CharacterName>(kCharacterNames, name);
  }

  std::optional<std::uint32_t> skill_index(CharacterName c, std::string_view skill) const override {
    const auto& entries = static_data(c).entries;
    for (std::uint32_t i = 0; i < entries.size(); ++i)
      if (entries[i].id == skill) return i;
    return std::nullopt;
  }

  std::optional<SkillConfig> skill_config(std::string_view json) const override {
    try {
      const Json j = parse_json(json);
      // Request records ignore unknown keys; a formula's configuration must
      // not, or a misspelt option would silently read as false or zero.
      if (!j.is_object() || j.size() != 1) return std::nullopt;
      // Exactly one member is certain here, so begin() is valid.
      const auto c = character(j.begin().key());
      if (!c || !j.begin().value().is_object()) return std::nullopt;
      const OptionList options = static_data(*c).skill_config;
      for (const auto& item : j.begin().value().items()) {
        const std::string& key = item.key();
        auto known = [&key](const OptionDescriptor& d) { return d.name == key; };
        // One unknown key rejects the whole configuration, even when the others are valid.
        if (std::none_of(options.begin(), options.end(), known)) return std::nullopt;
      }
      return decode_config_value(j, ConfigFamily::CharacterSkill);
    } catch (const EngineError&) {
      return std::nullopt;
    }
  }
};

}  // namespace

const FormulaCatalog& engine_catalog() {
  // Built on the first call and kept until the program ends, so callers may hold the reference. It
  // has no state to share.
  static const EngineCatalog catalog;
  return catalog;
}

}  // namespace zelo::dsl
