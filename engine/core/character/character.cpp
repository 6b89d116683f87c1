/*
 * Builds the common record of a character from the numbers of a request and routes effect and
 * damage calls to the behaviour registered under its name. Character files fill the registry while
 * their constants are initialised; create_character then resolves the static data, base stats and
 * talent flags that the functions after it read. Effects and damage entries find the behaviour by
 * the record's name and hand it the config narrowed by the character's id. A record has to come
 * from create_character first, since its data pointer is followed without a null test.
 */
#include "core/character/character.h"

#include <array>

#include <fmt/format.h>

#include "core/character/breakpoints.h"
#include "core/common/error.h"
#include "core/damage/level_tables.h"

namespace zelo {

namespace {

// A function-local static is built on the first call, so registrations from other files work
// whatever order their constants initialise in. Slots start with null pointers, which
// character_implemented reads as not registered.
std::array<CharacterBehaviour, kCharacterNameCount>& registry() {
  static std::array<CharacterBehaviour, kCharacterNameCount> r{};
  return r;
}

// The steps are cumulative totals, not increments, and hold no value for zero steps.
struct AscensionFamily {
  std::optional<StatName> stat;  // none: the character's bonus stat
  double four_steps[4];
};

// The static data's ascension_family indexes this table, so rows may be appended but not
// reordered. Mastery rows hold points (24 to 96), the others fractions (0.06 is 6%).
const AscensionFamily kFamilies[17] = {
    {StatName::ATKPercentage, {0.06, 0.12, 0.18, 0.24}},
    {StatName::ATKPercentage, {0.072, 0.144, 0.216, 0.288}},
    {std::nullopt, {0.06, 0.12, 0.18, 0.24}},
    {std::nullopt, {0.072, 0.144, 0.216, 0.288}},
    {std::nullopt, {0.075, 0.15, 0.225, 0.3}},
    {StatName::CriticalDamage, {0.096, 0.192, 0.288, 0.384}},
    {StatName::CriticalRate, {0.048, 0.096, 0.144, 0.192}},
    {StatName::HealingBonus, {0.055, 0.111, 0.166, 0.222}},
    {StatName::DEFPercentage, {0.075, 0.15, 0.225, 0.3}},
    {StatName::DEFPercentage, {0.09, 0.18, 0.27, 0.36}},
    {StatName::ElementalMastery, {24, 48, 72, 96}},
    {StatName::ElementalMastery, {29, 58, 86, 115}},
    {StatName::HPPercentage, {0.06, 0.12, 0.18, 0.24}},
    {StatName::HPPercentage, {0.072, 0.144, 0.216, 0.288}},
    {StatName::Recharge, {0.067, 0.133, 0.2, 0.267}},
    {StatName::Recharge, {0.08, 0.16, 0.24, 0.32}},
    // The healing bonus of a four-star healer of the later game (Jahoda).
    {StatName::HealingBonus, {0.0462, 0.0923, 0.1385, 0.1846}},
};

}  // namespace

namespace {
// Base stats: breakpoint rows up to 90, the game's own values at 95 and 100.
double base_value(const std::int32_t (&row)[14], const std::int32_t (&high)[2], int level, bool ascend) {
  // Levels 95 and 100 must return before the interpolation, which would otherwise extend the 80 to
  // 90 line past its end.
  if (level == 95) return high[0];
  if (level == 100) return high[1];
  // Level 45, for example, gives the midpoint of row[4] (40+) and row[5] (50).
  return interpolate_breakpoints(row, level, ascend);
}
}  // namespace

CharacterCommon create_character(CharacterName name, int level, bool ascend, int constellation, int skill1,
                                 int skill2, int skill3, PartyState party) {
  // The request decoder names the field; these guard every other caller, since
  // the tables below hold levels 1 to 90, 95 and 100 only. (A talent level is
  // checked where its table is read.)
  if (!is_character_level(level))
    throw EngineError(fmt::format("character level {} is outside 1 to 90, 95 or 100", level));
  if (constellation < 0 || constellation > 6)
    throw EngineError(fmt::format("character constellation {} is outside 0 to 6", constellation));
  CharacterCommon c;
  c.name = name;
  c.level = level;
  c.ascend = ascend;
  c.constellation = constellation;
  c.skill1 = skill1;
  c.skill2 = skill2;
  c.skill3 = skill3;
  c.data = &static_data(name);
  // The rows of above_90 are ordered HP, ATK, DEF.
  c.base_hp = base_value(c.data->hp, c.data->above_90[0], level, ascend);
  c.base_atk = base_value(c.data->atk, c.data->above_90[1], level, ascend);
  c.base_def = base_value(c.data->def, c.data->above_90[2], level, ascend);
  // At exactly 20 the ascension decides; from 21 on the flag no longer matters. The second talent
  // follows the same rule at 60.
  c.has_talent1 = level > 20 || (level == 20 && ascend);
  c.has_talent2 = level > 60 || (level == 60 && ascend);
  c.party = std::move(party);
  return c;
}

std::optional<std::pair<StatName, double>> ascension_stat(const CharacterCommon& c) {
  const int steps = ascension_steps(c.level, c.ascend);
  // Leaving here also keeps steps - 1 below from becoming -1.
  if (steps == 0) return std::nullopt;
  const AscensionFamily& f = kFamilies[c.data->ascension_family];
  const std::optional<StatName> stat = f.stat ? f.stat : c.data->ascension_bonus_stat;
  if (!stat) internal_error(fmt::format("character {} has no ascension bonus stat", c.data->id));
  // Level 80 not ascended has 3 steps and reads four_steps[2], 0.18 in family 0; ascended it has 4
  // and reads 0.24.
  return std::pair{*stat, f.four_steps[steps - 1]};
}

// The result is constantly true so that a namespace-scope constant can be initialised by the call.
// Registering a name twice keeps the later behaviour.
bool register_character(CharacterName name, CharacterBehaviour behaviour) {
  registry()[static_cast<int>(name)] = behaviour;
  return true;
}

bool character_implemented(CharacterName name) { return registry()[static_cast<int>(name)].damage_entry != nullptr; }

const CharacterBehaviour& character_behaviour(CharacterName name) {
  if (!character_implemented(name))
    throw EngineError(fmt::format("character `{}` is not supported by this engine yet", kCharacterNames[static_cast<int>(name)]));
  return registry()[static_cast<int>(name)];
}

std::unique_ptr<CharacterEffect> create_character_effect(const CharacterCommon& c, const ConfigValue& config) {
  const CharacterBehaviour& b = character_behaviour(c.name);
  // A null result means no effect, so callers must test it before use.
  if (b.create_effect == nullptr) return nullptr;
  return b.create_effect(c, config.for_member(c.data->id));
}

// Level 10 of a talent is index 9.
double talent_value(const TalentTable& table, int level_index) {
  if (level_index < 0 || level_index >= 15)
    internal_error(fmt::format("talent level index out of range: {}", level_index));
  return table[static_cast<std::size_t>(level_index)];
}

HitSpec fill_damage_entry(const CharacterCommon& c, Attribute& g, int index, const ConfigValue& skill_config,
                          DamageBuilder& b) {
  const CharacterBehaviour& behaviour = character_behaviour(c.name);
  // The index is checked against the catalogue's entries and passed on unchanged, so a character's
  // own rows must follow the same order.
  if (index < 0 || static_cast<std::size_t>(index) >= c.data->entries.size())
    internal_error(fmt::format("skill index {} out of range for {} ({} entries)", index, c.data->id,
                               c.data->entries.size()));
  return behaviour.damage_entry(c, g, index, skill_config.for_member(c.data->id), b);
}

}  // namespace zelo
