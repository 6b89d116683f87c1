// Every weapon's base ATK and sub stat at the fourteen breakpoints, against the
// game's figures (tests/fixtures/weapon_breakpoints.json) to the precision the
// game shows them: ATK as a whole number, percentages to a tenth of a percent,
// mastery as a whole number.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "core/catalog/static_data.h"
#include "core/weapon/weapon.h"

namespace zelo {
namespace {

struct Breakpoint {
  const char* name;
  int level;
  bool ascend;
};
constexpr Breakpoint kBreakpoints[14] = {{"1", 1, false},    {"20", 20, false},  {"20+", 20, true},
                                         {"40", 40, false},  {"40+", 40, true},  {"50", 50, false},
                                         {"50+", 50, true},  {"60", 60, false},  {"60+", 60, true},
                                         {"70", 70, false},  {"70+", 70, true},  {"80", 80, false},
                                         {"80+", 80, true},  {"90", 90, false}};

nlohmann::json load_figures() {
  std::ifstream in(std::string(ZELO_SOURCE_DIR) + "/tests/fixtures/weapon_breakpoints.json");
  return nlohmann::json::parse(in).at("weapons");
}

// Rounded half up as the game shows it; the nudge keeps binary noise
// (35.25 stored as 35.2499...) from rounding down.
long shown(double x, double scale) { return std::lround(std::floor(x * scale + 0.5 + 1e-7)); }
double display_scale(StatName s) { return s == StatName::ElementalMastery ? 1 : 1000; }

TEST(WeaponBreakpoints, EveryWeaponShowsTheGamesAtkAndSubStat) {
  const nlohmann::json figures = load_figures();
  int compared = 0;
  for (int i = 0; i < kWeaponNameCount; ++i) {
    const auto name = static_cast<WeaponName>(i);
    const WeaponStatic& s = static_data(name);
    const std::string id(s.id);
    ASSERT_TRUE(figures.contains(id)) << id << " has no game figures";
    const nlohmann::json& f = figures.at(id);
    if (f.at("sub_stat").is_null()) {
      EXPECT_EQ(s.sub_stat_family, -1) << id << ": the game gives it no sub stat";
    } else {
      ASSERT_GE(s.sub_stat_family, 0) << id << ": the game gives it a sub stat";
    }
    for (int b = 0; b < 14; ++b) {
      const Breakpoint& bp = kBreakpoints[b];
      const WeaponCommon w = create_weapon(name, bp.level, bp.ascend, 1);
      const nlohmann::json& atk = f.at("atk")[b];
      if (!atk.is_null()) {
        EXPECT_EQ(shown(w.base_atk, 1), shown(atk.get<double>(), 1)) << id << " ATK at " << bp.name;
        ++compared;
      }
      const nlohmann::json& sub = f.at("sub")[b];
      if (sub.is_null() || s.sub_stat_family < 0) continue;
      const auto [stat, value] = weapon_sub_stat_of(w);
      EXPECT_EQ(kStatNames[static_cast<int>(stat)], f.at("sub_stat").get<std::string>()) << id;
      EXPECT_EQ(shown(value, display_scale(stat)), shown(sub.get<double>(), display_scale(stat)))
          << id << " sub stat at " << bp.name;
      ++compared;
    }
  }
  EXPECT_EQ(figures.size(), static_cast<std::size_t>(kWeaponNameCount)) << "a weapon of the figures is not in the roster";
  EXPECT_GT(compared, 20 * kWeaponNameCount);
}

}  // namespace
}  // namespace zelo
