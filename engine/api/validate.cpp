/*
 * Checks decoded records against the ranges the engine accepts and throws DecodeError at the first
 * value outside them. The record checks run on the small range helpers, which all report through
 * one function, so every refusal names the field, the value found and what was expected. Nothing
 * is clamped or corrected: a record either passes unchanged or stops the request.
 */
#include "api/validate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_set>

#include <fmt/format.h>

#include "api/artifact_check.h"
#include "api/decode.h"
#include "core/catalog/static_data.h"
#include "core/damage/level_tables.h"

namespace zelo {

namespace {

[[noreturn]] void fail_value(std::string_view field, std::string_view value, std::string_view expected) {
  throw DecodeError(fmt::format("invalid value for `{}`: {}, expected {}", field, value, expected));
}

}  // namespace

// Both bounds are accepted. A refine of 6 against 1 to 5 reads "invalid value for
// `WeaponInterface.refine`: 6, expected 1 to 5".
void check_int_range(std::string_view field, std::int64_t value, std::int64_t lo, std::int64_t hi) {
  if (value < lo || value > hi) fail_value(field, std::to_string(value), fmt::format("{} to {}", lo, hi));
}

double check_finite(std::string_view field, double value) {
  if (!std::isfinite(value)) fail_value(field, fmt::format("{}", value), "a finite number");
  return value;
}

void check_number_range(std::string_view field, double value, double lo, double hi) {
  // Must come before the comparisons: NaN is neither below lo nor above hi, so it would pass the
  // range test.
  check_finite(field, value);
  if (value < lo || value > hi) fail_value(field, fmt::format("{}", value), fmt::format("{} to {}", lo, hi));
}

void validate_character(const CharacterInterface& c) {
  if (!is_character_level(c.level))
    fail_value("CharacterInterface.level", std::to_string(c.level), "1 to 90, 95 or 100");
  check_int_range("CharacterInterface.constellation", c.constellation, 0, 6);
  // Talent levels travel zero-based: 0 is talent level 1, 14 is level 15.
  const std::pair<const char*, int> talents[] = {
      {"CharacterInterface.skill1", c.skill1}, {"CharacterInterface.skill2", c.skill2}, {"CharacterInterface.skill3", c.skill3}};
  for (const auto& [field, v] : talents)
    if (v < 0 || v > 14) fail_value(field, std::to_string(v), "0 to 14 (talent level 1 to 15)");
}

void validate_party(const PartyState& p) {
  // The count is checked before any contributor is looked at; an empty list passes.
  if (p.contributors.size() > kMaxOtherContributors)
    fail_value("PartyInterface.contributors", fmt::format("{} contributors", p.contributors.size()),
               fmt::format("at most {} other contributors", kMaxOtherContributors));
  for (const LunarContributor& c : p.contributors) {
    check_number_range("LunarContributor.damage", c.damage, 0.0, 1e8);
    // Rates are fractions: 0.5 is 50 %, and the crit damage limit of 10.0 is 1000 %.
    check_number_range("LunarContributor.crit_rate", c.crit_rate, 0.0, 1.0);
    check_number_range("LunarContributor.crit_damage", c.crit_damage, 0.0, 10.0);
  }
}

void validate_weapon(const WeaponInterface& w) {
  check_int_range("WeaponInterface.level", w.level, 1, 90);
  check_int_range("WeaponInterface.refine", w.refine, 1, 5);
}

void validate_enemy(const Enemy& e) {
  // The record's field names, in the order of Element.
  static constexpr std::array<std::string_view, kElementCount> kResFields = {
      "electro_res", "pyro_res", "cryo_res", "dendro_res", "geo_res", "anemo_res", "hydro_res", "physical_res"};
  check_int_range("EnemyInterface.level", e.level, 1, kMaxEnemyLevel);
  // The index picks both the value and its name, so a change in the order of Element must be made
  // in kResFields too, or the message blames the wrong resistance.
  for (std::size_t i = 0; i < e.res.size(); ++i)
    check_number_range(fmt::format("EnemyInterface.{}", kResFields[i]), e.res[i], -kMaxResistance, kMaxResistance);
}

void validate_artifact(const Artifact& a) {
  if (const std::optional<ArtifactDefect> d = artifact_defect(a))
    fail_value(fmt::format("Artifact.{} of artifact {}", d->field, a.id), d->value, d->expected);
}

void validate_artifact_ids(std::span<const Artifact> artifacts) {
  std::unordered_set<std::uint64_t> ids;
  ids.reserve(artifacts.size());
  // insert reports false in `second` when the id is already in the set, so the second holder of an
  // id fails.
  for (const Artifact& a : artifacts)
    if (!ids.insert(a.id).second) fail_value("artifacts", fmt::format("artifact id {} twice", a.id), "each id once");
}

void validate_worn_artifacts(std::span<const Artifact> artifacts) {
  std::array<const Artifact*, 5> by_slot{};
  for (const Artifact& a : artifacts) {
    // A reference to the table's entry, so the assignment at the end of the loop records this
    // piece as the slot's holder. The slot value is used as an index unchecked and must lie in 0
    // to 4.
    const Artifact*& seen = by_slot[static_cast<int>(a.slot)];
    if (seen != nullptr)
      fail_value("artifacts", fmt::format("artifacts {} and {} both in the {} slot", seen->id, a.id,
                                          kArtifactSlotNames[static_cast<int>(a.slot)]),
                 "at most one artifact per slot");
    seen = &a;
  }
}

void validate_skill_index(const SkillInterface& s, CharacterName character) {
  const CharacterStatic& c = static_data(character);
  // The size is made signed before 1 is taken off: five entries allow 0 to 4, and an empty list
  // gives an upper bound of -1, which refuses every index instead of wrapping to a huge limit.
  check_int_range(fmt::format("SkillInterface.index of {}", c.id), s.index, 0,
                  static_cast<std::int64_t>(c.entries.size()) - 1);
}

}  // namespace zelo
