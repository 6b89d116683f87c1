/*
 * Decides whether an artifact is one the game could produce and, if it is not, returns the first
 * mismatch as field, value and expectation. A JSON table is parsed once into lookups by slot,
 * rarity and stat, which the checks then only read. They run from star to level, main stat and sub
 * stats, and the order matters: a star known to be in range is what makes the later indexing by
 * star - 1 legal. The texts name stats and slots as the engine does, not by the table's keys.
 */
#include "api/artifact_check.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <vector>

#include <fmt/format.h>

#include "api/json_parse.h"
#include "api/validate.h"
#include "core/common/error.h"
#include "core/artifact/sub_stats.h"

namespace zelo {

extern const char* const kGoodFormatTable;

namespace {

constexpr int kRarities = 5;

struct StatRow {
  // Set when the table's key for the stat ends in an underscore; its values are then held as
  // fractions.
  bool percent = false;
  // Index rarity - 1; empty where the table has no row.
  std::array<std::vector<double>, kRarities> main_by_level;
  // Possible values of a single roll, in table order. The check takes the first as the lowest and
  // the last as the highest, so the table must list them ascending.
  std::array<std::vector<double>, kRarities> rolls;
};

struct Rules {
  std::array<int, kRarities> max_level{};
  // Indexed by the slot enum's value, which is also the position in kArtifactSlotNames.
  std::array<std::vector<StatName>, 5> main_by_slot;
  std::array<StatRow, kStatCount> stats;
};

// A name the engine does not know throws here, so a table out of step with the enums fails on
// loading instead of giving an index past the end.
int index_of(std::string_view name, auto const& names) {
  const auto it = std::find(names.begin(), names.end(), name);
  if (it == names.end()) throw EngineError(fmt::format("format table: unknown name {}", name));
  return static_cast<int>(it - names.begin());
}

// Shown values to program units: percentages as fractions, rounded as the readers round them.
double program_units(double shown, bool percent) { return percent ? std::round(shown * 1e4) / 1e6 : shown; }

// The static is built on the first call, once even with several threads. If building throws,
// nothing is kept and the next call tries again.
const Rules& rules() {
  static const Rules r = [] {
    const Json j = parse_json(kGoodFormatTable);
    Rules out;
    std::map<std::string, StatName, std::less<>> by_good;
    // Stats come first: the later sections look their keys up in by_good, and the percent flag
    // must be set before a value is converted.
    for (const Json& s : j.at("stats")) {
      const std::string good = s.at("good").get<std::string>();
      const StatName stat = static_cast<StatName>(index_of(s.at("engine").get<std::string>(), kStatNames));
      by_good[good] = stat;
      out.stats[static_cast<int>(stat)].percent = good.back() == '_';
    }
    std::map<std::string, int, std::less<>> slot_by_program;
    for (const Json& s : j.at("slots"))
      slot_by_program[s.at("program").get<std::string>()] = index_of(s.at("engine").get<std::string>(), kArtifactSlotNames);
    for (const auto& [slot, keys] : j.at("mainStats").items())
      for (const Json& k : keys) out.main_by_slot[slot_by_program.at(slot)].push_back(by_good.at(k.get<std::string>()));
    // One walk serves both value tables; the member pointer says which of StatRow's two arrays is
    // filled.
    const auto rows = [&](const Json& by_rarity, auto member) {
      for (const auto& [rarity, row] : by_rarity.items())
        for (const auto& [key, values] : row.items()) {
          StatRow& s = out.stats[static_cast<int>(by_good.at(key))];
          // Rarity keys are text counted from 1, so "5" lands at index 4. A percentage shown as
          // 46.6 is stored as round(466000) / 1e6 = 0.466.
          for (const Json& v : values) (s.*member)[std::stoi(rarity) - 1].push_back(program_units(v.get<double>(), s.percent));
        }
    };
    rows(j.at("mainStatValues"), &StatRow::main_by_level);
    rows(j.at("subStatRolls"), &StatRow::rolls);
    const auto levels = j.at("maxLevel").get<std::vector<int>>();
    // Reads exactly kRarities numbers, so the table must give a highest level for each rarity,
    // lowest rarity first.
    std::copy_n(levels.begin(), kRarities, out.max_level.begin());
    return out;
  }();
  return r;
}

std::string_view name_of(StatName s) { return kStatNames[static_cast<int>(s)]; }

// Half the unit the game shows a stat in: a tenth of a percent, or a whole number.
double half_unit(const StatRow& s) { return s.percent ? 0.0005 : 0.5; }

// Bounds are quoted at the precision records hold.
std::string shown(double v) { return fmt::format("{}", std::round(v * 1e6) / 1e6); }

std::string list_of(const std::vector<StatName>& stats) {
  std::string out;
  for (StatName s : stats) out += fmt::format("{}{}", out.empty() ? "" : ", ", name_of(s));
  return out;
}

std::optional<ArtifactDefect> out_of(std::string field, double v, double lo, double hi, std::string what = {}) {
  // Both ends are allowed. The finite test refuses NaN and infinities before the comparisons
  // count.
  if (std::isfinite(v) && v >= lo && v <= hi) return std::nullopt;
  const std::string value = what.empty() ? fmt::format("{}", v) : fmt::format("{} {}", what, v);
  return ArtifactDefect{std::move(field), value, fmt::format("{} to {}", lo, hi)};
}

// Expects a star already checked by artifact_defect, since it indexes the tiers by star - 1.
std::optional<ArtifactDefect> sub_defect(const Artifact& a, std::size_t i) {
  const Rules& r = rules();
  const auto [stat, value] = a.sub_stats[i];
  if (stat == a.main_stat.first) return ArtifactDefect{"sub_stats", std::string(name_of(stat)), "no sub stat equal to the main stat"};
  // Looks only at earlier entries, so a repeated stat is reported at its second appearance.
  for (std::size_t k = 0; k < i; ++k)
    if (a.sub_stats[k].first == stat)
      return ArtifactDefect{"sub_stats", fmt::format("{} twice", name_of(stat)), "each sub stat at most once"};
  if (std::find(kSubStatPool.begin(), kSubStatPool.end(), stat) == kSubStatPool.end())
    return ArtifactDefect{"sub_stats", std::string(name_of(stat)),
                          "a sub stat: " + list_of({kSubStatPool.begin(), kSubStatPool.end()})};
  if (auto d = out_of("sub_stats", value, 0, kMaxStatValue)) return d;
  const StatRow& row = r.stats[static_cast<int>(stat)];
  const std::vector<double>& tiers = row.rolls[a.star - 1];
  // With no tiers for this rarity, the wide range just checked is the only limit on the value.
  if (tiers.empty()) return std::nullopt;
  const int rolls = sub_stat_rolls_at(a.level);
  // With tiers of 0.04 to 0.06 at level 4 there can be two rolls, so hi is 0.12. The test below
  // then accepts 0.039 to 0.1215: two half units under lo, three over hi.
  const double lo = tiers.front(), hi = tiers.back() * rolls;
  // The tiers are shown values: each roll may be up to half a unit off, and so may the total.
  if (value >= lo - 2 * half_unit(row) - 1e-9 && value <= hi + (rolls + 1) * half_unit(row) + 1e-9) return std::nullopt;
  // The message quotes the table's bounds without the rounding allowance.
  return ArtifactDefect{"sub_stats", fmt::format("{} {}", name_of(stat), value),
                        fmt::format("{} to {} (1 to {} rolls at +{})", shown(lo), shown(hi), rolls, a.level)};
}

}  // namespace

// Integer division counts full steps of four: level 3 gives 1, level 4 gives 2, level 20 gives 6.
// A negative level counts as 0.
int sub_stat_rolls_at(int level) { return 1 + std::max(level, 0) / 4; }

std::optional<ArtifactDefect> artifact_defect(const Artifact& a) {
  const Rules& r = rules();
  // Must stay first, because max_level, main_by_level and rolls are all indexed by star - 1.
  if (a.star < 1 || a.star > kRarities) return ArtifactDefect{"star", std::to_string(a.star), "1 to 5"};
  const int top = r.max_level[a.star - 1];
  if (a.level < 0 || a.level > top) return ArtifactDefect{"level", std::to_string(a.level), fmt::format("0 to {}", top)};
  const std::vector<StatName>& allowed = r.main_by_slot[static_cast<int>(a.slot)];
  const StatName main = a.main_stat.first;
  if (std::find(allowed.begin(), allowed.end(), main) == allowed.end())
    return ArtifactDefect{"main_stat", std::string(name_of(main)),
                          fmt::format("a main stat of a {}: {}", kArtifactSlotNames[static_cast<int>(a.slot)], list_of(allowed))};
  if (auto d = out_of("main_stat", a.main_stat.second, 0, kMaxStatValue)) return d;
  // Between the rarity's level-0 and full-level values: the add dialog offers the
  // full-level value at any level, so the level's own value is not required.
  const StatRow& row = r.stats[static_cast<int>(main)];
  const std::vector<double>& by_level = row.main_by_level[a.star - 1];
  // An empty row means the table has no values for this rarity, and the range above is then the
  // only limit.
  if (!by_level.empty()) {
    // Only the two ends of the row are used. The allowance is a single half unit, as one shown
    // value is compared and not a sum of rolls.
    const double lo = by_level.front(), hi = by_level.back(), v = a.main_stat.second;
    if (v < lo - half_unit(row) - 1e-9 || v > hi + half_unit(row) + 1e-9)
      return ArtifactDefect{"main_stat", fmt::format("{} {}", name_of(main), v),
                            fmt::format("{} to {} (a {}-star piece's)", shown(lo), shown(hi), a.star)};
  }
  if (a.sub_stats.size() > 4) return ArtifactDefect{"sub_stats", fmt::format("{} entries", a.sub_stats.size()), "at most 4"};
  for (std::size_t i = 0; i < a.sub_stats.size(); ++i)
    if (auto d = sub_defect(a, i)) return d;
  return std::nullopt;
}

std::string defect_text(const ArtifactDefect& d) { return fmt::format("{} {}, expected {}", d.field, d.value, d.expected); }

}  // namespace zelo
