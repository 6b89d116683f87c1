// The simple damage builder: plain sums, used wherever speed matters.
#pragma once

#include "core/damage/damage_builder.h"

namespace zelo {

class SimpleDamageBuilder final : public DamageBuilder {
 public:
  void add_atk_ratio(Label, double v) override { own_[Factor::atk_ratio] += v; }
  void add_def_ratio(Label, double v) override { own_[Factor::def_ratio] += v; }
  void add_hp_ratio(Label, double v) override { own_[Factor::hp_ratio] += v; }
  void add_em_ratio(Label, double v) override { own_[Factor::em_ratio] += v; }
  void add_extra_damage(Label, double v) override { own_[Factor::extra_damage] += v; }
  void add_atk(Label, double v) override { own_[Factor::atk] += v; }
  void add_def(Label, double v) override { own_[Factor::def] += v; }
  void add_hp(Label, double v) override { own_[Factor::hp] += v; }
  void add_em(Label, double v) override { own_[Factor::em] += v; }
  void add_bonus(Label, double v) override { own_[Factor::bonus] += v; }
  void add_critical(Label, double v) override { own_[Factor::critical] += v; }
  void add_critical_damage(Label, double v) override { own_[Factor::critical_damage] += v; }
  void add_melt_enhance(Label, double v) override { own_[Factor::melt_enhance] += v; }
  void add_vaporize_enhance(Label, double v) override { own_[Factor::vaporize_enhance] += v; }
  void add_healing_bonus(Label, double v) override { own_[Factor::healing_bonus] += v; }
  void add_def_minus(Label, double v) override { own_[Factor::def_minus] += v; }
  void add_def_penetration(Label, double v) override { own_[Factor::def_penetration] += v; }
  void add_res_minus(Label, double v) override { own_[Factor::res_minus] += v; }

  // One hit (or heal, or shield) read from the graph. G is the concrete graph
  // type, so reads are direct calls in the optimizers' inner loop.
  template <class G>
  DamageOutput compute(G& g, const HitSpec& hit_spec, int level, const Enemy& enemy,
                       std::optional<Element> infusion = std::nullopt) const {
    const Element e = hit_spec.kind == HitKind::Damage ? hit_element(hit_spec.element, hit_spec.skill, infusion) : hit_spec.element;
    DamageTotals t;
    for_each_hit_read(hit_spec.kind, e, hit_spec.skill, [&](Factor f, AttributeName a) { t[f] += g.get_value(a); });
    for (int i = 0; i < kFactorCount; ++i) t.v[i] += own_.v[i];
    return finish(t, hit_spec, e, level, enemy);
  }

 private:
  static DamageOutput finish(const DamageTotals& t, const HitSpec& hit_spec, Element e, int level, const Enemy& enemy);
  DamageTotals own_;
};

}  // namespace zelo
