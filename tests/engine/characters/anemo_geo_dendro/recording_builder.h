// A damage builder that keeps every contribution with its label, so tests can
// read what an entry added and under which name.
#pragma once

#include <string>
#include <vector>

#include "core/damage/damage_builder.h"

namespace zelo::testing {

struct Contribution {
  Factor factor;
  std::string label;
  double value;
};

class RecordingBuilder final : public DamageBuilder {
 public:
  void add_atk_ratio(Label l, double v) override { add(Factor::atk_ratio, l, v); }
  void add_def_ratio(Label l, double v) override { add(Factor::def_ratio, l, v); }
  void add_hp_ratio(Label l, double v) override { add(Factor::hp_ratio, l, v); }
  void add_em_ratio(Label l, double v) override { add(Factor::em_ratio, l, v); }
  void add_extra_damage(Label l, double v) override { add(Factor::extra_damage, l, v); }
  void add_atk(Label l, double v) override { add(Factor::atk, l, v); }
  void add_def(Label l, double v) override { add(Factor::def, l, v); }
  void add_hp(Label l, double v) override { add(Factor::hp, l, v); }
  void add_em(Label l, double v) override { add(Factor::em, l, v); }
  void add_bonus(Label l, double v) override { add(Factor::bonus, l, v); }
  void add_critical(Label l, double v) override { add(Factor::critical, l, v); }
  void add_critical_damage(Label l, double v) override { add(Factor::critical_damage, l, v); }
  void add_melt_enhance(Label l, double v) override { add(Factor::melt_enhance, l, v); }
  void add_vaporize_enhance(Label l, double v) override { add(Factor::vaporize_enhance, l, v); }
  void add_healing_bonus(Label l, double v) override { add(Factor::healing_bonus, l, v); }
  void add_def_minus(Label l, double v) override { add(Factor::def_minus, l, v); }
  void add_def_penetration(Label l, double v) override { add(Factor::def_penetration, l, v); }
  void add_res_minus(Label l, double v) override { add(Factor::res_minus, l, v); }

  // Sum of a factor's contributions, optionally only those with one label.
  double sum(Factor f, std::string_view label = {}) const {
    double s = 0;
    for (const Contribution& c : items)
      if (c.factor == f && (label.empty() || c.label == label)) s += c.value;
    return s;
  }
  bool has(std::string_view label) const {
    for (const Contribution& c : items)
      if (c.label == label) return true;
    return false;
  }

  std::vector<Contribution> items;

 private:
  void add(Factor f, Label l, double v) { items.push_back({f, std::string(l), v}); }
};

}  // namespace zelo::testing
