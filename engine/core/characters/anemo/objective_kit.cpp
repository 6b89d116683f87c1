/*
 * Turns a character's damage entries and reaction results into the numbers that target functions
 * score. An id is first resolved to an index, which entry_hit uses to fill a fresh builder and
 * compute the hit against the context's enemy. The helpers keep no state between calls.
 */
#include "core/characters/anemo/objective_kit.h"

#include <fmt/format.h>

#include <set>

#include "core/common/error.h"
#include "core/damage/level_tables.h"
#include "core/damage/transformative.h"

namespace zelo::kit {

int entry_index(const CharacterCommon& c, std::string_view id) {
  const auto& entries = c.data->entries;
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (entries[i].id == id) return static_cast<int>(i);
  internal_error(fmt::format("{} has no damage entry {}", c.data->id, id));
}

ConfigValue skill_options(const CharacterCommon& c, std::initializer_list<std::pair<const char*, double>> values) {
  ConfigValue config;
  config.variant = std::string(c.data->id);
  for (const auto& [name, value] : values) config.values.set(name, {value});
  return config;
}

DamageOutput entry_hit(SimpleGraph& g, const TargetFunctionContext& ctx, int index, const ConfigValue& skill) {
  SimpleDamageBuilder b;
  const HitSpec hit_spec = fill_damage_entry(ctx.character, g, index, skill, b);
  return b.compute(g, hit_spec, ctx.character.level, ctx.enemy);
}

double swirl_estimate(SimpleGraph& g, int level) {
  // With 1000 mastery and no base bonus the result is 6.3333 * 0.54 = 3.42 times the level
  // multiplier.
  const double em = total_mastery(g);
  return (g.get_value(AttributeName::EnhanceSwirlBase) + transformative_mastery_factor(em)) *
         reaction_level_multiplier(level) * 0.6 * 0.9;
}

double spread_mix(const DamageOutput& o, double rate) {
  if (!o.spread) return o.normal.expectation;
  return rate * o.spread->expectation + (1.0 - rate) * o.normal.expectation;
}

ArtifactEffectConfig sets_with(std::initializer_list<SetOption> options) {
  ArtifactEffectConfig config = ArtifactEffectConfig::all_default();
  std::set<ArtifactSetName> cleared;
  for (const SetOption& o : options)
    if (cleared.insert(o.set).second) config.of(o.set) = {};
  // Values are written after all clearing is finished, so two options of the same set both
  // survive.
  for (const SetOption& o : options) config.of(o.set).set(o.key, o.value);
  return config;
}

}  // namespace zelo::kit
