// Every number option of every member of the catalogue has a range, and a
// request with a value outside it is refused naming the option and its range;
// the range's own ends are taken.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <string>
#include <vector>

#include "api/decode_config.h"
#include "api/records.h"
#include "core/attribute/vocabulary.h"
#include "core/catalog/static_data.h"

namespace zelo {
namespace {

Json default_of(const OptionDescriptor& d) {
  switch (d.kind) {
    case OptionKind::Bool: return d.default_value != 0.0;
    case OptionKind::Element: return kElementNames[static_cast<int>(d.default_value)];
    case OptionKind::Skill: return kSkillTypeNames[static_cast<int>(d.default_value)];
    case OptionKind::Elements8: return Json::array({false, false, false, false, false, false, false, false});
    case OptionKind::Int:
    case OptionKind::UInt: return static_cast<std::int64_t>(d.default_value);
    case OptionKind::Float: return d.default_value;
  }
  return nullptr;
}

bool is_number(const OptionDescriptor& d) {
  return d.kind == OptionKind::Float || d.kind == OptionKind::Int || d.kind == OptionKind::UInt;
}

// One member's options and how a record of them is decoded: `field` is how
// the refusal names the member's record.
struct Member {
  std::string what;
  std::vector<OptionList> lists;
  std::string field;
  std::function<void(const Json&)> decode;
};

std::vector<Member> every_member() {
  std::vector<Member> out;
  auto family = [&](std::string_view kind, std::string_view id, OptionList list, ConfigFamily f,
                    std::string_view family_name) {
    if (list.empty()) return;
    std::string name(id);
    out.push_back({fmt::format("{} {}", kind, id), {list}, fmt::format("variant {}::{}", family_name, id),
                   [f, name](const Json& record) { decode_config_value(Json{{name, record}}, f); }});
  };
  for (const CharacterStatic& c : all_characters()) {
    family("character", c.id, c.config, ConfigFamily::Character, "CharacterConfig");
    family("character skill", c.id, c.skill_config, ConfigFamily::CharacterSkill, "CharacterSkillConfig");
  }
  for (const WeaponStatic& w : all_weapons()) family("weapon", w.id, w.config, ConfigFamily::Weapon, "WeaponConfig");
  for (const BuffStatic& b : all_buffs()) family("buff", b.id, b.config, ConfigFamily::Buff, "BuffConfig");
  for (const TargetFunctionStatic& t : all_target_functions())
    family("target function", t.id, t.config, ConfigFamily::TargetFunction, "TargetFunctionConfig");
  for (const ArtifactSetStatic& s : all_artifact_sets()) {
    if (s.config_key.empty()) continue;
    std::string key(s.config_key);
    out.push_back({fmt::format("set {}", s.id), {s.config2, s.config4}, key,
                   [key](const Json& record) { decode_artifact_config_interface(Json{{key, record}}); }});
  }
  return out;
}

// The refusal of `record`, or "" when it is taken.
std::string refusal(const Member& m, const Json& record) {
  try {
    m.decode(record);
  } catch (const EngineError& e) {
    return e.what();
  }
  return "";
}

TEST(OptionRanges, EveryNumberOptionOfTheCatalogueHasOneAndTheEngineHoldsToIt) {
  int checked = 0;
  for (const Member& m : every_member()) {
    Json defaults = Json::object();
    for (OptionList list : m.lists)
      for (const OptionDescriptor& d : list) defaults[std::string(d.name)] = default_of(d);
    ASSERT_EQ(refusal(m, defaults), "") << m.what;
    for (OptionList list : m.lists) {
      for (const OptionDescriptor& d : list) {
        if (!is_number(d) || !d.choices.empty()) continue;  // a choice is held to its labels
        const std::string where = m.what + "." + std::string(d.name);
        ASSERT_TRUE(d.has_range) << where << " has no range";
        ++checked;
        const std::string expected =
            fmt::format("invalid value for `{}.{}`: {{}}, expected {} to {}", m.field, d.name, d.min, d.max);
        // Past either end by a step (a whole one for an integer kind), and a
        // number far past any (for a float).
        const double step = d.kind == OptionKind::Float ? (d.max - d.min) / 1000 + 1e-9 : 1;
        std::vector<double> outside = {d.max + step};
        if (d.kind == OptionKind::Float) outside.push_back(1e200);
        if (d.kind != OptionKind::UInt || d.min >= 1) outside.push_back(d.min - step);
        for (double v : outside) {
          Json record = defaults;
          if (d.kind == OptionKind::Float) record[std::string(d.name)] = v;
          else record[std::string(d.name)] = static_cast<std::int64_t>(v);
          const std::string got = refusal(m, record);
          const std::string shown =
              d.kind == OptionKind::Float ? fmt::format("{}", v) : fmt::format("{}", static_cast<std::int64_t>(v));
          EXPECT_EQ(got, fmt::format(fmt::runtime(expected), shown)) << where;
        }
        for (double v : {d.min, d.max}) {
          Json record = defaults;
          if (d.kind == OptionKind::Float) record[std::string(d.name)] = v;
          else record[std::string(d.name)] = static_cast<std::int64_t>(v);
          EXPECT_EQ(refusal(m, record), "") << where << " = " << v;
        }
      }
    }
  }
  // The catalogue's number options, counted when this test was written: fewer means some were skipped.
  EXPECT_GE(checked, 491);
}

}  // namespace
}  // namespace zelo
