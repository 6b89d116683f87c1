#include "api/validate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

#include <fmt/format.h>

#include "api/decode.h"
#include "core/catalog/static_data.h"
#include "core/damage/level_tables.h"

namespace zelo {

namespace {

using S = StatName;

// The main stats the game rolls on each slot, in slot order.
const std::array<std::initializer_list<StatName>, 5> kMainStatsBySlot = {{
    {S::HPFixed},
    {S::ATKFixed},
    {S::ATKPercentage, S::HPPercentage, S::DEFPercentage, S::ElementalMastery, S::Recharge},
    {S::ATKPercentage, S::HPPercentage, S::DEFPercentage, S::ElementalMastery, S::ElectroBonus, S::PyroBonus,
     S::HydroBonus, S::CryoBonus, S::AnemoBonus, S::GeoBonus, S::DendroBonus, S::PhysicalBonus},
    {S::ATKPercentage, S::HPPercentage, S::DEFPercentage, S::ElementalMastery, S::CriticalRate, S::CriticalDamage,
     S::HealingBonus},
}};

std::string_view stat_name(StatName s) { return kStatNames[static_cast<int>(s)]; }

[[noreturn]] void fail_value(std::string_view field, std::string_view value, std::string_view expected) {
  throw DecodeError(fmt::format("invalid value for `{}`: {}, expected {}", field, value, expected));
}

}  // namespace

void check_int_range(std::string_view field, std::int64_t value, std::int64_t lo, std::int64_t hi) {
  if (value < lo || value > hi) fail_value(field, std::to_string(value), fmt::format("{} to {}", lo, hi));
}

double check_finite(std::string_view field, double value) {
  if (!std::isfinite(value)) fail_value(field, fmt::format("{}", value), "a finite number");
  return value;
}

void check_number_range(std::string_view field, double value, double lo, double hi) {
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
  if (p.contributors.size() > kMaxOtherContributors)
    fail_value("PartyInterface.contributors", fmt::format("{} contributors", p.contributors.size()),
               fmt::format("at most {} other contributors", kMaxOtherContributors));
  for (const LunarContributor& c : p.contributors) {
    check_number_range("LunarContributor.damage", c.damage, 0.0, 1e8);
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
  for (std::size_t i = 0; i < e.res.size(); ++i)
    check_number_range(fmt::format("EnemyInterface.{}", kResFields[i]), e.res[i], -kMaxResistance, kMaxResistance);
}

void validate_artifact(const Artifact& a) {
  const auto field = [&](std::string_view name) { return fmt::format("Artifact.{} of artifact {}", name, a.id); };
  check_int_range(field("level"), a.level, 0, 20);
  check_int_range(field("star"), a.star, 1, 5);
  const auto& allowed = kMainStatsBySlot[static_cast<int>(a.slot)];
  if (std::find(allowed.begin(), allowed.end(), a.main_stat.first) == allowed.end()) {
    std::string list;
    for (StatName s : allowed) list += fmt::format("{}{}", list.empty() ? "" : ", ", stat_name(s));
    fail_value(field("main_stat"), std::string(stat_name(a.main_stat.first)),
               fmt::format("a main stat of a {}: {}", kArtifactSlotNames[static_cast<int>(a.slot)], list));
  }
  check_number_range(field("main_stat"), a.main_stat.second, 0, kMaxStatValue);
  if (a.sub_stats.size() > 4) fail_value(field("sub_stats"), fmt::format("{} entries", a.sub_stats.size()), "at most 4");
  for (std::size_t i = 0; i < a.sub_stats.size(); ++i) {
    const auto [stat, value] = a.sub_stats[i];
    if (stat == a.main_stat.first)
      fail_value(field("sub_stats"), std::string(stat_name(stat)), "no sub stat equal to the main stat");
    for (std::size_t k = 0; k < i; ++k)
      if (a.sub_stats[k].first == stat)
        fail_value(field("sub_stats"), fmt::format("{} twice", stat_name(stat)), "each sub stat at most once");
    check_number_range(field("sub_stats"), value, 0, kMaxStatValue);
  }
}

void validate_worn_artifacts(std::span<const Artifact> artifacts) {
  std::array<const Artifact*, 5> by_slot{};
  for (const Artifact& a : artifacts) {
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
  check_int_range(fmt::format("SkillInterface.index of {}", c.id), s.index, 0,
                  static_cast<std::int64_t>(c.entries.size()) - 1);
}

}  // namespace zelo
