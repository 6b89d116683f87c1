// A damage declaration's skill options: the engine's CharacterSkillConfig,
// which is a configuration value ("NoConfig" when its variant is empty).
#pragma once

#include "core/options/option_values.h"

namespace zelo::dsl {

using SkillConfig = ConfigValue;

}  // namespace zelo::dsl
