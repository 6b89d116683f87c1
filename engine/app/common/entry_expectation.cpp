/*
 * Computes the expected value of one damage entry by filling a damage builder from the character
 * and the graph, then computing the hit against an enemy. Both the reaction probe and the
 * expectation go through the same helper, so they judge an entry alike when given the same
 * options.
 */
#include "app/common/entry_expectation.h"

#include <fmt/format.h>

#include "core/common/error.h"
#include "core/damage/simple_builder.h"

namespace zelo {

namespace {

DamageOutput entry_output(const CharacterCommon& c, SimpleGraph& g, int index, const ConfigValue& skill,
                          const Enemy& enemy) {
  // A new builder for each call keeps one entry's contributions out of the next.
  SimpleDamageBuilder b;
  const HitSpec hit_spec = fill_damage_entry(c, g, index, skill, b);
  return b.compute(g, hit_spec, c.level, enemy);
}

}  // namespace

ConfigValue default_skill_options(const CharacterCommon& c) {
  ConfigValue config;
  // A character without options gets a default ConfigValue, with no variant named.
  if (c.data->skill_config.empty()) return config;
  config.variant = std::string(c.data->id);
  for (const OptionDescriptor& d : c.data->skill_config)
    config.values.set(d.name, std::vector<double>(d.kind == OptionKind::Elements8 ? 8 : 1, d.default_value));
  return config;
}

bool entry_has_reaction(const CharacterCommon& c, int index, const ConfigValue& skill, HitReaction r) {
  SimpleGraph g;
  return reaction_result(entry_output(c, g, index, skill, Enemy::default_enemy()), r).has_value();
}

std::string reaction_refusal(const CharacterCommon& c, int index, HitReaction r) {
  return fmt::format("reaction `{}` does not apply to damage entry {} (`{}`) of {}", kHitReactionNames[static_cast<int>(r)],
                     index, c.data->entries[static_cast<std::size_t>(index)].id, c.data->id);
}

double entry_expectation(const CharacterCommon& c, SimpleGraph& g, const EntryRead& e, const ConfigValue& skill,
                         const Enemy& enemy) {
  const DamageOutput out = entry_output(c, g, e.index, skill, enemy);
  if (!e.reaction) return out.normal.expectation;
  const std::optional<DamageResult>& r = reaction_result(out, *e.reaction);
  // A reaction the hit lacks is an error rather than a zero, which a minimum would take for an
  // ordinary miss.
  if (!r) throw EngineError(reaction_refusal(c, e.index, *e.reaction));
  return r->expectation;
}

}  // namespace zelo
