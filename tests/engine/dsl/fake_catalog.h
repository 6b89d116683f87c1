// A small stand-in for the engine's rosters: two characters with a few damage
// entries, and skill options decoded from JSON the way the engine's records
// are (one key naming the character; every field required, of the right
// type, given once, no unknown field).
#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "dsl/catalog.h"

namespace zelo::dsl::testing {

class FakeCatalog : public FormulaCatalog {
 public:
  std::optional<CharacterName> character(std::string_view name) const override {
    if (name == "HuTao") return CharacterName::HuTao;
    if (name == "Amber") return CharacterName::Amber;
    if (name == "Keqing") return CharacterName::Keqing;
    return std::nullopt;
  }

  std::optional<std::uint32_t> skill_index(CharacterName c, std::string_view skill) const override {
    const auto& list = skills().at(c);
    for (std::uint32_t i = 0; i < list.size(); ++i)
      if (list[i] == skill) return i;
    return std::nullopt;
  }

  std::optional<SkillConfig> skill_config(std::string_view json) const override {
    seen_json.emplace_back(json);
    // Option fields by character: HuTao after_e (bool); Keqing two fields.
    static const std::map<std::string, std::map<std::string, char>> kFields = {
        {"HuTao", {{"after_e", 'b'}}},
        {"Keqing", {{"stacks", 'n'}, {"infused", 'b'}}},
    };
    bool duplicate = false;
    auto j = nlohmann::json::parse(json, nullptr, false);
    if (j.is_discarded() || !j.is_object() || j.size() != 1) return std::nullopt;
    auto it = kFields.find(j.begin().key());
    if (it == kFields.end()) return std::nullopt;
    const auto& record = j.begin().value();
    if (!record.is_object() || record.size() != it->second.size()) return std::nullopt;
    // nlohmann keeps the last of a repeated key; count keys in the text.
    for (const auto& [field, kind] : it->second) {
      std::string quoted = "\"" + field + "\"";
      std::size_t first = json.find(quoted);
      if (first != std::string_view::npos && json.find(quoted, first + 1) != std::string_view::npos) duplicate = true;
    }
    if (duplicate) return std::nullopt;
    SkillConfig out;
    out.variant = it->first;
    for (const auto& [field, kind] : it->second) {
      if (!record.contains(field)) return std::nullopt;
      const auto& v = record.at(field);
      if (kind == 'b' && !v.is_boolean()) return std::nullopt;
      if (kind == 'n' && !v.is_number()) return std::nullopt;
      out.values.set(field, {kind == 'b' ? (v.get<bool>() ? 1.0 : 0.0) : v.get<double>()});
    }
    return out;
  }

  static const std::map<CharacterName, std::vector<std::string>>& skills() {
    static const std::map<CharacterName, std::vector<std::string>> kSkills = {
        {CharacterName::HuTao, {"Normal1", "Normal2", "Charged", "E1", "Q1"}},
        {CharacterName::Amber, {"Normal1", "Charged", "E1"}},
        {CharacterName::Keqing, {"Normal1", "E1", "Q1"}},
    };
    return kSkills;
  }

  mutable std::vector<std::string> seen_json;
};

}  // namespace zelo::dsl::testing
