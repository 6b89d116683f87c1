// The optimizers' requirements on a combination: minimum stats, read from an
// assembled graph, and the set pieces it must hold.
#pragma once

#include <array>
#include <bitset>
#include <optional>
#include <span>
#include <vector>

#include "api/records.h"
#include "app/common/entry_expectation.h"
#include "core/artifact/artifact.h"
#include "core/attribute/simple_graph.h"

namespace zelo {

struct StatMinimums {
  double hp = 0, atk = 0, def = 0, recharge = 0, em = 0, crit_dmg = 0;
  std::optional<double> crit;  // crit rate is compared only when asked for
  // Minimums on the attribute panel's fields, as the panel reads them (the
  // highest where one field is given twice).
  std::array<std::optional<double>, kPanelStatCount> panel{};
  // Minimums on the expected values of the character's damage entries, read
  // after every stat line (each is a hit's worth of work), with the entry
  // options at their defaults and against this enemy.
  struct EntryLine {
    EntryRead read;
    double min;
  };
  std::vector<EntryLine> entries;
  const CharacterCommon* character = nullptr;  // whose entries; set whenever there are any
  ConfigValue entry_options;
  Enemy enemy = Enemy::default_enemy();

  // The character (kept by address) is needed when the constraint has entry
  // minimums.
  static StatMinimums from(const std::optional<ConstraintConfig>& c, const CharacterCommon* character = nullptr);
  // No requirement at all, not even the zero floor of an unset minimum.
  static StatMinimums none();
  // Every line of these minimums read and passed: what they may read.
  StatMinimums every() const;
  bool passes(SimpleGraph& g) const;
  // Some minimum can fail. The zero floors of unset minimums cannot: no
  // total of these stats is ever negative, so their reads are skipped.
  bool any() const {
    if (hp > 0 || atk > 0 || def > 0 || recharge > 0 || em > 0 || crit_dmg > 0 || crit.has_value()) return true;
    for (const auto& p : panel)
      if (p) return true;
    return !entries.empty();
  }
};

// The artifact main stat that raises a panel field, if any does.
std::optional<StatName> panel_main_stat(int field);

// Pieces a combination must hold: up to two (set, count) needs. Set22 of one
// set twice asks for four pieces of it, as its two-and-two rows place them.
struct SetRequirement {
  struct Need {
    ArtifactSetName set;
    int pieces;
  };
  std::array<Need, 2> needs{};
  int count = 0;

  static SetRequirement from(const std::optional<ConstraintConfig>& c);
  bool none() const { return count == 0; }
  // Pieces still missing given the pieces held per set.
  int missing(std::span<const int> pieces_by_set) const;
};

// Set bonuses a combination must or must not have active, judged from its
// pieces per set: a bonus of n pieces is active from n pieces of its set on.
struct SetFilter {
  std::bitset<kArtifactSetNameCount> include2, include4, exclude2, exclude4;
  bool exclude_rainbow = false;

  static SetFilter from(const std::optional<ConstraintConfig>& c);
  bool any() const { return exclude_rainbow || include2.any() || include4.any() || exclude2.any() || exclude4.any(); }
  // The set is listed, to include or to exclude.
  bool names(ArtifactSetName s) const {
    const auto i = static_cast<std::size_t>(s);
    return include2[i] || include4[i] || exclude2[i] || exclude4[i];
  }
  bool admits(std::span<const int> pieces_by_set) const;
  // Null entries are empty slots.
  bool admits(std::span<const Artifact* const> artifacts) const;
};

}  // namespace zelo
