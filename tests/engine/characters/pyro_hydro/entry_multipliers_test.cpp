// Every damage entry of the Pyro and Hydro characters at talent levels 1, 10 and 13:
// its "技能倍率" contributions must be the game's parameters (rounded half up to
// 4 decimals, times the entry's factor) on the right scaling, and its hit the
// skill type, element and kind of the fixture, which was written from the
// game's talent labels (gen_tables.py).
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/characters/pyro_hydro/fixtures.h"

namespace zelo::pyro_hydro_test {
namespace {

nlohmann::json load_fixture() {
  std::ifstream in(std::string(ZELO_SOURCE_DIR) + "/tests/engine/characters/pyro_hydro/entry_multipliers.json");
  return nlohmann::json::parse(in);
}

// The game shows its parameters rounded half up; the nudge keeps binary noise
// (0.58975 stored as 0.5897499...) from rounding down.
double round4(double x) { return std::floor(x * 1e4 + 0.5 + 1e-7) / 1e4; }

Factor factor_of(const std::string& scale) {
  if (scale == "atk") return Factor::atk_ratio;
  if (scale == "hp") return Factor::hp_ratio;
  if (scale == "def") return Factor::def_ratio;
  if (scale == "em") return Factor::em_ratio;
  return Factor::extra_damage;
}

// Talent levels per pass: each talent is read once at level 1, 10 and 13, and
// its neighbours at the other levels catch a wrong talent group.
struct Pass {
  int normal, skill, burst;
};
constexpr Pass kPasses[] = {{0, 9, 12}, {9, 12, 0}, {12, 0, 9}};

// The fixture's values are the game's at levels 1, 10 and 13, in this order.
int column_of(int level) { return level == 0 ? 0 : level == 9 ? 1 : 2; }

const char* kind_name(HitKind k) {
  switch (k) {
    case HitKind::Heal: return "Heal";
    case HitKind::Shield: return "Shield";
    case HitKind::LunarCharged: return "LunarCharged";
    case HitKind::LunarBloom: return "LunarBloom";
    case HitKind::LunarCrystallize: return "LunarCrystallize";
    default: return "Damage";
  }
}

int level_for(const Pass& p, const std::string& group) {
  return group == "Normal" ? p.normal : group == "Skill" ? p.skill : p.burst;
}

TEST(PyroHydroEntries, EveryEntryMatchesTheGameData) {
  const nlohmann::json fixture = load_fixture();
  ASSERT_EQ(fixture.size(), 35u);
  std::size_t checked = 0, total = 0;
  for (const auto& [id, entries] : fixture.items()) {
    const CharacterName name = character_named(id);
    ASSERT_TRUE(character_implemented(name)) << id;
    const CharacterStatic& data = static_data(name);
    ASSERT_EQ(entries.size(), data.entries.size()) << id;
    total += entries.size();
    for (const Pass& pass : kPasses) {
      const CharacterCommon c = create_character(name, 90, false, 0, pass.normal, pass.skill, pass.burst);
      for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& e = entries[i];
        const std::string where = id + " " + e["id"].get<std::string>();
        ASSERT_EQ(data.entries[i].id, e["id"].get<std::string>()) << where;
        const int level = level_for(pass, e["group"].get<std::string>());
        std::map<Factor, double> expected;
        for (const auto& t : e["terms"]) {
          const double factor = t["factor"].get<double>();
          const double v = t["values"].is_null() ? factor : factor * round4(t["values"][column_of(level)].get<double>());
          expected[factor_of(t["scale"].get<std::string>())] += v;
        }
        SimpleGraph g;
        RecordingBuilder b;
        const HitSpec h = fill_damage_entry(c, g, static_cast<int>(i), ConfigValue{}, b);
        for (Factor f : {Factor::atk_ratio, Factor::hp_ratio, Factor::def_ratio, Factor::em_ratio, Factor::extra_damage})
          EXPECT_NEAR(b.get(f, "技能倍率"), expected[f], 1e-9) << where << " level index " << level;
        EXPECT_EQ(kSkillTypeNames[static_cast<int>(h.skill)], e["skill"].get<std::string>()) << where;
        EXPECT_EQ(kind_name(h.kind), e["kind"].get<std::string>()) << where;
        if (h.kind == HitKind::Damage || is_lunar(h.kind)) {
          EXPECT_EQ(kElementNames[static_cast<int>(h.element)], e["element"].get<std::string>()) << where;
        }
        ++checked;
      }
    }
  }
  EXPECT_EQ(checked, std::size(kPasses) * total);
}

TEST(PyroHydroEntries, PositionsOutsideTheListFail) {
  for (const char* id : {"Amber", "Zelo", "Mualani"}) {
    const CharacterCommon c = create_character(character_named(id), 90, false, 0, 9, 9, 9);
    SimpleGraph g;
    RecordingBuilder b;
    const int count = static_cast<int>(c.data->entries.size());
    EXPECT_THROW(fill_damage_entry(c, g, count, ConfigValue{}, b), EngineError) << id;
    EXPECT_THROW(fill_damage_entry(c, g, -1, ConfigValue{}, b), EngineError) << id;
  }
}

TEST(PyroHydroEntries, TalentLevelsAboveFifteenFail) {
  const CharacterCommon c = create_character(CharacterName::Yelan, 90, false, 0, 9, 9, 15);
  SimpleGraph g;
  RecordingBuilder b;
  EXPECT_THROW(fill_damage_entry(c, g, 12, ConfigValue{}, b), EngineError);  // Q1 reads the burst level
  EXPECT_NO_THROW(fill_damage_entry(c, g, 0, ConfigValue{}, b));            // Normal1 the normal-attack level
}

}  // namespace
}  // namespace zelo::pyro_hydro_test
