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
  HitKind kind = HitKind::Damage;
  bool is_heal = false;
  bool is_shield = false;
  DamageResult normal;
  std::optional<DamageResult> melt, vaporize, spread, aggravate;

  const Breakdown& map(Factor f) const { return maps[static_cast<int>(f)]; }
};

class ComplicatedDamageBuilder final : public FactorDamageBuilder {
 public:

  DamageAnalysis compute(ComplicatedGraph& g, const HitSpec& hit_spec, int level, const Enemy& enemy,
                         std::optional<Element> infusion = std::nullopt) const;

 private:
  void add(Factor f, Label l, double v) override { own_[static_cast<int>(f)].add(l, v); }
  std::array<Breakdown, kFactorCount> own_;
};

}  // namespace zelo
