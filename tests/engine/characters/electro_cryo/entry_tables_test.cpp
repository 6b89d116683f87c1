// Walks every damage entry of the Electro and Cryo members at talent levels 1,
// 10 and 13 and checks its multiplier, element, skill type and kind against the
// game's talent parameters. data/entries.json holds the game's raw (unrounded)
// parameters and, per entry, which parameters it is made of.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/characters/electro_cryo/fixture.h"

namespace zelo {
namespace {

using nlohmann::json;
using testing::Member;

json load_entries() {
  std::ifstream in(std::string(ZELO_SOURCE_DIR) + "/tests/engine/characters/electro_cryo/data/entries.json");
  return json::parse(in);
}

const json& entries() {
  static const json j = load_entries();
  return j;
}

double round4(double x) { return std::round(x * 1e4) / 1e4; }

// The expected multiplier of one scaling of an entry at a talent level, and
// the rounding slack it may carry (half a unit of the 4th decimal per param).
struct Expected {
  double value = 0, slack = 0;
};

Expected expected_of(const json& params, const json& terms, std::string_view scale, int level) {
  Expected e;
  for (const json& t : terms) {
    if (t["scale"] != scale) continue;
    const double factor = t["factor"];
    if (!t["const"].is_null()) {
      e.value += t["const"].get<double>();
      continue;
    }
    const auto raw = [&](const json& ref) {
      return params[ref[0].get<std::string>()]["param" + std::to_string(ref[1].get<int>())][level].get<double>();
    };
    double v = raw(t["param"]) * factor;
    double slack = 0.5e-4 * factor;
    if (!t["times"].is_null()) {
      const double w = raw(t["times"]);
      slack = 0.5e-4 * (std::abs(w) + std::abs(raw(t["param"])));
      v *= w;
    }
    e.value += v;
    e.slack += slack;
  }
  return e;
}

struct ScaleFactor {
  const char* scale;
  Factor factor;
};
constexpr ScaleFactor kScales[] = {{"atk", Factor::atk_ratio}, {"hp", Factor::hp_ratio},  {"def", Factor::def_ratio},
                                   {"em", Factor::em_ratio},   {"flat", Factor::extra_damage}};

HitKind kind_of(const std::string& k) {
  if (k == "LC") return HitKind::LunarCharged;
  return k == "H" ? HitKind::Heal : k == "S" ? HitKind::Shield : k == "SC" ? HitKind::StellarConduct : HitKind::Damage;
}

TEST(ElectroCryoEntries, EveryEntryMatchesTheGameAtLevelsOneTenAndThirteen) {
  int checked = 0;
  for (const auto& [id, member] : entries().items()) {
    const auto name = enum_from_name<CharacterName>(kCharacterNames, id);
    ASSERT_TRUE(name.has_value()) << id;
    const CharacterStatic& data = static_data(*name);
    const json& rows = member["entries"];
    ASSERT_EQ(rows.size(), data.entries.size()) << id;
    for (const int level : {0, 9, 12}) {
      for (std::size_t i = 0; i < rows.size(); ++i) {
        const json& row = rows[i];
        SCOPED_TRACE(id + "." + row["id"].get<std::string>() + " at level " + std::to_string(level + 1));
        ASSERT_EQ(row["id"].get<std::string>(), data.entries[i].id);
        const testing::Hit h = testing::hit(Member{*name, 0, level}, static_cast<int>(i));
        EXPECT_EQ(kElementNames[static_cast<int>(h.hit_spec.element)], row["element"].get<std::string>());
        EXPECT_EQ(kSkillTypeNames[static_cast<int>(h.hit_spec.skill)], row["skill"].get<std::string>());
        EXPECT_EQ(h.hit_spec.kind, kind_of(row["kind"]));
        for (const ScaleFactor& s : kScales) {
          const Expected e = expected_of(member["params"], row["terms"], s.scale, level);
          const double actual = testing::labelled(h.analysis.map(s.factor), "技能倍率");
          EXPECT_NEAR(actual, e.value, e.slack + 1e-9) << s.scale;
        }
        ++checked;
      }
    }
  }
  EXPECT_EQ(entries().size(), 39u);
  EXPECT_EQ(checked, 3 * 595);  // the 39 members' lists in the catalogue
}

TEST(ElectroCryoEntries, TalentLevelOutsideTheTablesFails) {
  const CharacterSetup s = testing::setup_of(Member{CharacterName::Ganyu, 0, 0});
  CharacterCommon c = s.character;
  c.skill3 = 15;
  SimpleGraph g;
  ComplicatedDamageBuilder b;
  EXPECT_THROW(fill_damage_entry(c, g, 14, {}, b), EngineError);
  EXPECT_THROW(fill_damage_entry(s.character, g, 15, {}, b), EngineError);
}

TEST(ElectroCryoEntries, TablesAreRoundedToFourDecimals) {
  // A rounding fault would pass the slack above, so check the tables' digits.
  const testing::Hit h = testing::hit(Member{CharacterName::Aloy, 0, 0}, 4);  // Normal4: 0.65648 -> 0.6565
  const double v = testing::labelled(h.analysis.map(Factor::atk_ratio), "技能倍率");
  EXPECT_DOUBLE_EQ(v, round4(0.65648));
}

}  // namespace
}  // namespace zelo
