// Decoded option records. Every family member reads its options by name once,
// when its effect is created; a configuration of another member's variant
// (or "NoConfig") reads as zeros and falses.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/attribute/vocabulary.h"

namespace zelo {

class OptionValues {
 public:
  void set(std::string_view name, std::vector<double> v) { values_.emplace_back(std::string(name), std::move(v)); }
  bool has(std::string_view name) const { return find(name) != nullptr; }

  double number(std::string_view name, double fallback = 0.0) const {
    const auto* v = find(name);
    return v ? (*v)[0] : fallback;
  }
  int integer(std::string_view name, int fallback = 0) const { return static_cast<int>(number(name, fallback)); }
  bool flag(std::string_view name) const { return number(name) != 0.0; }
  Element element(std::string_view name, Element fallback) const {
    const auto* v = find(name);
    return v ? static_cast<Element>(static_cast<int>((*v)[0])) : fallback;
  }
  SkillType skill(std::string_view name, SkillType fallback) const {
    const auto* v = find(name);
    return v ? static_cast<SkillType>(static_cast<int>((*v)[0])) : fallback;
  }
  std::array<bool, 8> flags8(std::string_view name) const {
    std::array<bool, 8> out{};
    if (const auto* v = find(name))
      for (std::size_t i = 0; i < 8 && i < v->size(); ++i) out[i] = (*v)[i] != 0.0;
    return out;
  }

 private:
  const std::vector<double>* find(std::string_view name) const {
    for (const auto& [k, v] : values_)
      if (k == name) return &v;
    return nullptr;
  }
  std::vector<std::pair<std::string, std::vector<double>>> values_;
};

// A configuration value: "NoConfig" (variant empty) or {variant: record}.
struct ConfigValue {
  std::string variant;
  OptionValues values;

  // The options as seen by the member `id`: its own record, or nothing.
  const OptionValues& for_member(std::string_view id) const {
    static const OptionValues none;
    return variant == id ? values : none;
  }
};

}  // namespace zelo
