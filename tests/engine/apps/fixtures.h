// Small collections, requests and a brute-force reference shared by the
// application tests.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "api/prepare.h"
#include "api/records.h"
#include "app/calculator/calculator.h"
#include "core/artifact/sub_stats.h"

namespace zelo::apps_testing {

inline ConfigValue config(const char* variant, std::initializer_list<std::pair<const char*, double>> values) {
  ConfigValue c;
  c.variant = variant;
  for (const auto& [k, v] : values) c.values.set(k, {v});
  return c;
}

// A level-90 character at C0 with talents 10 and a level-90 weapon at R1.
inline OptimizeArtifactInterface level_90_request(CharacterName character, WeaponName weapon, TargetFunctionName tf,
                                                  ConfigValue params) {
  OptimizeArtifactInterface r;
  r.character.name = character;
  r.character.level = 90;
  r.character.skill1 = r.character.skill2 = r.character.skill3 = 9;
  r.weapon.name = weapon;
  r.weapon.level = 90;
  r.weapon.refine = 1;
  r.target_function.name = tf;
  r.target_function.params = std::move(params);
  return r;
}

// Hu Tao 90, C0, talents 10, Staff of Homa R1.
inline OptimizeArtifactInterface hu_tao_request(TargetFunctionName tf = TargetFunctionName::HuTaoDefault,
                                                ConfigValue params = config("HuTaoDefault", {{"vaporize_rate", 0.5}})) {
  return level_90_request(CharacterName::HuTao, WeaponName::StaffOfHoma, tf, std::move(params));
}

inline Artifact piece(std::uint64_t id, ArtifactSlotName slot, ArtifactSetName set, StatValue main,
                      std::vector<StatValue> subs = {}) {
  Artifact a;
  a.id = id;
  a.slot = slot;
  a.set_name = set;
  a.level = 20;
  a.star = 5;
  a.main_stat = main;
  a.sub_stats = std::move(subs);
  return a;
}

// A random small collection: `per_slot[k]` pieces of slot k drawn from a few
// sets and main stats, with three or four random sub stats.
inline constexpr std::array<ArtifactSetName, 4> kPoolSets = {
    ArtifactSetName::CrimsonWitchOfFlames, ArtifactSetName::ShimenawasReminiscence, ArtifactSetName::GladiatorsFinale,
    ArtifactSetName::EmblemOfSeveredFate};

// Pieces of `sets`, drawn evenly (four sets by default: five pieces then
// always hold two of one set).
inline std::vector<Artifact> random_pool(std::uint64_t seed, std::array<int, 5> per_slot,
                                         std::span<const ArtifactSetName> sets = kPoolSets) {
  std::mt19937_64 rng(seed);
  const std::array<std::vector<StatValue>, 5> mains = {{
      {{StatName::HPFixed, 4780}},
      {{StatName::ATKFixed, 311}},
      {{StatName::HPPercentage, 0.466}, {StatName::ATKPercentage, 0.466}, {StatName::Recharge, 0.518}},
      {{StatName::PyroBonus, 0.466}, {StatName::HPPercentage, 0.466}},
      {{StatName::CriticalRate, 0.311}, {StatName::CriticalDamage, 0.622}, {StatName::HPPercentage, 0.466}},
  }};
  std::vector<Artifact> pool;
  std::uint64_t id = 1;
  for (int slot = 0; slot < 5; ++slot)
    for (int i = 0; i < per_slot[slot]; ++i) {
      const auto& options = mains[slot];
      Artifact a = piece(id++, static_cast<ArtifactSlotName>(slot), sets[rng() % sets.size()],
                         options[rng() % options.size()]);
      a.level = 0;
      const int first = rng() % 3 == 0 ? 4 : 3;
      for (int s = 0; s < first; ++s) {
        upgrade_once(a, rng);
        a.level = 0;
      }
      while (a.level < 20) upgrade_once(a, rng);
      pool.push_back(std::move(a));
    }
  // Interleave the slots so that nothing relies on the pool being ordered by slot.
  std::shuffle(pool.begin(), pool.end(), rng);
  return pool;
}

// The engine objects of a request's set-up: its character, weapon, built-in
// target function, and the set-up with the request's set options or else the
// target function's defaults. The set-up stays where it is built (evaluators
// keep a reference to it).
struct BuiltSetup {
  CharacterCommon character;
  WeaponCommon weapon;
  std::unique_ptr<TargetFunction> objective;
  std::unique_ptr<CharacterSetup> setup;
};

template <class Request>
BuiltSetup built_setup(const Request& r) {
  BuiltSetup b{build_character(r.character), build_weapon(r.weapon), nullptr, nullptr};
  b.objective = build_target_function(r.target_function, b.character, b.weapon);
  b.setup = std::make_unique<CharacterSetup>(
      build_setup(r.character, r.weapon, r.buffs, r.artifact_config.value_or(b.objective->default_artifact_config())));
  return b;
}

// Every combination (one artifact per slot, a slot without artifacts left
// empty) that holds the required pieces and meets the minimums, as values,
// highest first. Written from the rules directly, independent of the searches.
// A damage entry's minimum is read from the calculator's damage analysis of
// the combination, with `entry_options` as the entry's options.
inline std::vector<double> brute_force_values(const OptimizeArtifactInterface& r, const std::vector<Artifact>& pool,
                                              const ConfigValue& entry_options = {}) {
  const BuiltSetup built = built_setup(r);
  const CharacterSetup& setup = *built.setup;
  const auto& tf = built.objective;
  std::array<std::vector<const Artifact*>, 5> by_slot;
  for (const Artifact& a : pool) by_slot[static_cast<int>(a.slot)].push_back(&a);
  for (auto& s : by_slot)
    if (s.empty()) s.push_back(nullptr);
  const ConstraintConfig k = r.constraint.value_or(ConstraintConfig{});
  std::vector<double> values;
  std::array<const Artifact*, 5> combo{};
  // Written out pick by pick, apart from the engine's bit sets.
  const auto passes_set_filter = [&] {
    if (!k.set_filter) return true;
    const auto n = [&](ArtifactSetName s) { return count_set_pieces(combo, s); };
    for (const SetBonusPick& p : k.set_filter->include)
      if (n(p.name) < p.pieces) return false;
    for (const SetBonusPick& p : k.set_filter->exclude)
      if (n(p.name) >= p.pieces) return false;
    if (k.set_filter->exclude_rainbow) {
      for (const Artifact* a : combo)
        if (a && n(a->set_name) >= 2) return true;
      return false;
    }
    return true;
  };
  const auto holds_sets = [&] {
    if (!passes_set_filter()) return false;
    if (!k.set_mode) return true;
    const auto n = [&](ArtifactSetName s) { return count_set_pieces(combo, s); };
    const ConstraintSetMode& m = *k.set_mode;
    switch (m.kind) {
      case SetModeKind::Any: return true;
      case SetModeKind::Set2: return n(m.first) >= 2;
      case SetModeKind::Set4: return n(m.first) >= 4;
      case SetModeKind::Set22: return m.first == m.second ? n(m.first) >= 4 : n(m.first) >= 2 && n(m.second) >= 2;
    }
    return true;
  };
  for (const Artifact* f : by_slot[0])
    for (const Artifact* e : by_slot[1])
      for (const Artifact* s : by_slot[2])
        for (const Artifact* g : by_slot[3])
          for (const Artifact* h : by_slot[4]) {
            combo = {f, e, s, g, h};
            if (!holds_sets()) continue;
            SimpleGraph graph;
            build_attribute(graph, setup, combo);
            using A = AttributeName;
            const double atk = graph.get_value(A::ATKBase) + graph.get_value(A::ATKFixed) + graph.get_value(A::ATKPercentage);
            const double hp = graph.get_value(A::HPBase) + graph.get_value(A::HPFixed) + graph.get_value(A::HPPercentage);
            if (atk < k.atk_min.value_or(0) || hp < k.hp_min.value_or(0) ||
                graph.get_value(A::Recharge) < k.recharge_min.value_or(0) ||
                graph.get_value(A::ElementalMastery) < k.em_min.value_or(0) ||
                graph.get_value(A::CriticalDamageBase) < k.crit_dmg_min.value_or(0) ||
                (k.crit_min && std::clamp(graph.get_value(A::CriticalBase), 0.0, 1.0) < *k.crit_min))
              continue;
            const auto panel = [&](const std::string& name) {
              const auto sum = [&](std::initializer_list<A> attributes) {
                double v = 0;
                for (A x : attributes) v += graph.get_value(x);
                return v;
              };
              if (name == "atk") return sum({A::ATKBase, A::ATKFixed, A::ATKPercentage});
              if (name == "def") return sum({A::DEFBase, A::DEFFixed, A::DEFPercentage});
              if (name == "hp") return sum({A::HPBase, A::HPFixed, A::HPPercentage});
              if (name == "healing_bonus") return sum({A::HealingBonus});
              if (name == "elemental_mastery") return sum({A::ElementalMastery, A::ElementalMasteryExtra});
              if (name == "recharge") return sum({A::Recharge});
              if (name == "shield_strength") return sum({A::ShieldStrength});
              if (name == "critical") return sum({A::CriticalBase});
              if (name == "critical_damage") return sum({A::CriticalDamageBase});
              if (name == "bonus_pyro") return sum({A::BonusPyro});
              if (name == "bonus_hydro") return sum({A::BonusHydro});
              if (name == "bonus_physical") return sum({A::BonusPhysical});
              ADD_FAILURE() << "the reference reads no panel field " << name;
              return 0.0;
            };
            bool below = false;
            for (const PanelMinimum& m : k.extra_minimums) below = below || panel(kPanelStatNames[m.stat]) < m.min;
            if (below) continue;
            for (const EntryMinimum& m : k.entry_minimums) {
              CalculatorConfigInterface table{r.character, r.weapon, r.buffs, {},
                                              r.artifact_config.value_or(tf->default_artifact_config()),
                                              {m.entry, entry_options}, std::nullopt};
              for (const Artifact* a : combo)
                if (a) table.artifacts.push_back(*a);
              const DamageAnalysis d = get_damage_analysis(table, std::nullopt);
              const std::optional<DamageResult> hit = !m.reaction                          ? std::optional(d.normal)
                                                      : *m.reaction == HitReaction::Melt     ? d.melt
                                                      : *m.reaction == HitReaction::Vaporize ? d.vaporize
                                                      : *m.reaction == HitReaction::Spread   ? d.spread
                                                                                             : d.aggravate;
              if (!hit) ADD_FAILURE() << "the damage table has no such reaction for entry " << m.entry;
              below = below || !hit || hit->expectation < m.min;
            }
            if (below) continue;
            values.push_back(tf->objective(graph, {setup.character, setup.weapon, combo, Enemy::default_enemy()}));
          }
  std::sort(values.begin(), values.end(), std::greater<>());
  return values;
}

// Team hyper-parameters in the record's field order.
inline TeamOptimizeHyperParam team_params(std::uint32_t mva, std::uint32_t work, std::uint32_t passes,
                                          std::uint32_t search, std::uint32_t count) {
  TeamOptimizeHyperParam p;
  p.mva_step = mva;
  p.work_space = work;
  p.max_re_optimize = passes;
  p.max_search = search;
  p.count = count;
  return p;
}

}  // namespace zelo::apps_testing
