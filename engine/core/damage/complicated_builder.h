// The complicated damage builder: every factor is a labelled breakdown, and
// the result is the full damage analysis the calculator shows.
#pragma once

#include <array>

#include "core/attribute/complicated_graph.h"
#include "core/damage/damage_builder.h"

namespace zelo {

struct DamageAnalysis {
  std::array<Breakdown, kFactorCount> maps;  // by Factor
  Element element = Element::Physical;
  bool is_heal = false;
  bool is_shield = false;
  DamageResult normal;
  std::optional<DamageResult> melt, vaporize, spread, aggravate;

  const Breakdown& map(Factor f) const { return maps[static_cast<int>(f)]; }
};

class ComplicatedDamageBuilder final : public DamageBuilder {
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

  DamageAnalysis compute(ComplicatedGraph& g, const HitSpec& hit_spec, int level, const Enemy& enemy,
                         std::optional<Element> infusion = std::nullopt) const;

 private:
  void add(Factor f, Label l, double v) { own_[static_cast<int>(f)].add(l, v); }
  std::array<Breakdown, kFactorCount> own_;
};

}  // namespace zelo
