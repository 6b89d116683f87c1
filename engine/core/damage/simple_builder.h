// The simple damage builder: plain sums, used wherever speed matters.
#pragma once

#include <bit>
#include <cstdint>
#include <type_traits>

#include "core/attribute/simple_graph.h"
#include "core/damage/damage_builder.h"
#include "core/damage/hit_reads.h"

namespace zelo {

class SimpleDamageBuilder final : public DamageBuilder {
 public:
  void add_atk_ratio(Label, double v) override { add(Factor::atk_ratio, v); }
  void add_def_ratio(Label, double v) override { add(Factor::def_ratio, v); }
  void add_hp_ratio(Label, double v) override { add(Factor::hp_ratio, v); }
  void add_em_ratio(Label, double v) override { add(Factor::em_ratio, v); }
  void add_extra_damage(Label, double v) override { add(Factor::extra_damage, v); }
  void add_atk(Label, double v) override { add(Factor::atk, v); }
  void add_def(Label, double v) override { add(Factor::def, v); }
  void add_hp(Label, double v) override { add(Factor::hp, v); }
  void add_em(Label, double v) override { add(Factor::em, v); }
  void add_bonus(Label, double v) override { add(Factor::bonus, v); }
  void add_critical(Label, double v) override { add(Factor::critical, v); }
  void add_critical_damage(Label, double v) override { add(Factor::critical_damage, v); }
  void add_melt_enhance(Label, double v) override { add(Factor::melt_enhance, v); }
  void add_vaporize_enhance(Label, double v) override { add(Factor::vaporize_enhance, v); }
  void add_healing_bonus(Label, double v) override { add(Factor::healing_bonus, v); }
  void add_def_minus(Label, double v) override { add(Factor::def_minus, v); }
  void add_def_penetration(Label, double v) override { add(Factor::def_penetration, v); }
  void add_res_minus(Label, double v) override { add(Factor::res_minus, v); }
  void add_lunar_base(Label, double v) override { add(Factor::lunar_base, v); }
  void add_lunar_elevate(Label, double v) override { add(Factor::lunar_elevate, v); }

  // One hit (or heal, or shield) read from the graph. G is the concrete graph
  // type, so reads are direct calls in the optimizers' inner loop.
  template <class G>
  DamageOutput compute(G& g, const HitSpec& hit_spec, int level, const Enemy& enemy,
                       std::optional<Element> infusion = std::nullopt) const {
    const Element e = hit_spec.kind == HitKind::Damage ? hit_element(hit_spec.element, hit_spec.skill, infusion) : hit_spec.element;
    const std::span<const SumTerm> reads = hit_reads(hit_spec.kind, e, hit_spec.skill);
    const SumPlan* plan = nullptr;
    if constexpr (std::is_same_v<G, SimpleGraph>)
      plan = g.sum_plan(hit_reads_key(hit_spec.kind, e, hit_spec.skill), reads, kFactorCount);
    DamageTotals t(DamageTotals::kUnset);
    if (plan != nullptr) {
      g.run_sums(*plan, t.v.data());  // writes every factor
    } else {
      t.v.fill(0.0);
      for (const SumTerm& r : reads) t.v[r.sum] += g.get_value(r.node);
    }
    // A factor nothing was added to holds zero, and a sum from zero is never
    // -0, so skipping it changes no bit.
    for (std::uint32_t m = added_; m != 0; m &= m - 1) {
      const int i = std::countr_zero(m);
      t.v[i] += own_[i];
    }
    return finish(t, hit_spec, e, level, enemy);
  }

 private:
  static DamageOutput finish(const DamageTotals& t, const HitSpec& hit_spec, Element e, int level, const Enemy& enemy);

  // A builder lives for one hit: its factors are written on first use
  // instead of cleared up front (v equals 0 + v, up to the sign of a zero,
  // which no sum it enters keeps).
  void add(Factor f, double v) {
    const int i = static_cast<int>(f);
    const std::uint32_t bit = 1u << i;
    if (added_ & bit) {
      own_[i] += v;
    } else {
      own_[i] = v;
      added_ |= bit;
    }
  }
  static_assert(kFactorCount <= 32, "one bit per factor");
  std::uint32_t added_ = 0;
  double own_[kFactorCount];
};

}  // namespace zelo
