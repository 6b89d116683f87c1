// Configuration values ("NoConfig" or {identifier: options}) decoded against
// the catalogue's option descriptors.
#pragma once

#include "api/decode.h"
#include "core/catalog/static_data.h"
#include "core/options/option_values.h"

namespace zelo {

enum class ConfigFamily { Character, CharacterSkill, Weapon, Buff, TargetFunction };

ConfigValue decode_config_value(const Json& j, ConfigFamily family);

// One option record: every descriptor's field is required.
OptionValues decode_option_record(const Json& j, std::string_view struct_name, std::span<const OptionList> lists);

}  // namespace zelo
