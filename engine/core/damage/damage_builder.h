// The damage builder: a damage entry adds its scaling and extras to it, then
// asks for the hit. The simple kind keeps plain sums; the complicated kind keeps
// every factor as a labelled breakdown for the calculator.
#pragma once

#include <array>
#include <optional>

#include "core/attribute/attribute_groups.h"

#include "core/attribute/attribute.h"
#include "core/attribute/vocabulary.h"
#include "core/damage/damage_result.h"
#include "core/damage/enemy.h"
#include "core/damage/lunar.h"

namespace zelo {

class DamageBuilder {
 public:
  virtual ~DamageBuilder() = default;
  virtual void add_atk_ratio(Label l, double v) = 0;
  virtual void add_def_ratio(Label l, double v) = 0;
  virtual void add_hp_ratio(Label l, double v) = 0;
  virtual void add_em_ratio(Label l, double v) = 0;
  virtual void add_extra_damage(Label l, double v) = 0;
  virtual void add_atk(Label l, double v) = 0;
  virtual void add_def(Label l, double v) = 0;
  virtual void add_hp(Label l, double v) = 0;
  virtual void add_em(Label l, double v) = 0;
  virtual void add_bonus(Label l, double v) = 0;
  virtual void add_critical(Label l, double v) = 0;
  virtual void add_critical_damage(Label l, double v) = 0;
  virtual void add_melt_enhance(Label l, double v) = 0;
  virtual void add_vaporize_enhance(Label l, double v) = 0;
  virtual void add_healing_bonus(Label l, double v) = 0;
  virtual void add_def_minus(Label l, double v) = 0;
  virtual void add_def_penetration(Label l, double v) = 0;
  virtual void add_res_minus(Label l, double v) = 0;
  // Lunar and Stellar hits only: "Base DMG increased by" and "elevated by".
  virtual void add_lunar_base(Label l, double v) = 0;
  virtual void add_lunar_elevate(Label l, double v) = 0;
};

// Lunar and Stellar hits are kinds of their own: they read other pools and
// follow another formula than a plain damage hit.
enum class HitKind { Damage, Heal, Shield, LunarCharged, LunarBloom, LunarCrystallize, StellarConduct };
inline constexpr int kHitKindCount = 7;

constexpr bool is_lunar(HitKind k) { return static_cast<int>(k) >= static_cast<int>(HitKind::LunarCharged); }
constexpr LunarType lunar_type_of(HitKind k) {
  return static_cast<LunarType>(static_cast<int>(k) - static_cast<int>(HitKind::LunarCharged));
}

// What a damage entry asks for once its builder is filled.
struct HitSpec {
  Element element = Element::Physical;
  SkillType skill = SkillType::NoneType;
  HitKind kind = HitKind::Damage;
};

// The element a hit deals, after an infusion.
constexpr Element hit_element(Element entry, SkillType skill, std::optional<Element> infusion) {
  const Element f = infusion.value_or(entry);
  if (is_infusable(skill) || entry == Element::Physical) return f;
  return entry;
}

// The factors of a hit, in the order the calculator shows them.
enum class Factor : int {
  atk, atk_ratio, hp, hp_ratio, def, def_ratio, em, em_ratio, extra_damage, bonus, critical,
  critical_damage, melt_enhance, vaporize_enhance, healing_bonus, shield_strength, spread_compose,
  aggravate_compose, def_minus, def_penetration, res_minus, lunar_base, lunar_elevate,
};
inline constexpr int kFactorCount = 23;

// A builder that keeps every addition by its factor: each add_* names one.
class FactorDamageBuilder : public DamageBuilder {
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
  void add_lunar_base(Label l, double v) override { add(Factor::lunar_base, l, v); }
  void add_lunar_elevate(Label l, double v) override { add(Factor::lunar_elevate, l, v); }

 protected:
  virtual void add(Factor f, Label l, double v) = 0;
};

// Every number the formula reads, summed per factor. The reaction factors
// exclude the elemental-mastery term, which the formula adds itself.
struct DamageTotals {
  // Left unset for a reader that writes every factor itself.
  enum Unset { kUnset };
  DamageTotals() : v{} {}
  explicit DamageTotals(Unset) {}

  std::array<double, kFactorCount> v;
  double operator[](Factor f) const { return v[static_cast<int>(f)]; }
  double& operator[](Factor f) { return v[static_cast<int>(f)]; }
};

// Calls read(factor, attribute) for every attribute the formula reads for a
// hit of this kind, element and skill type.
template <class Read>
void for_each_hit_read(HitKind kind, Element e, SkillType s, Read&& read);

DamageOutput evaluate_damage(const DamageTotals& t, Element element, int level, const Enemy& enemy);
// A direct Lunar or Stellar hit: DEF ignored, no reaction on top.
DamageOutput evaluate_lunar(const DamageTotals& t, HitKind kind, Element element, const Enemy& enemy);
double evaluate_heal(const DamageTotals& t);
double evaluate_shield(const DamageTotals& t);

// The largest share of the enemy's DEF that reductions can take away.
inline constexpr double kMaxDefReduction = 0.9;

// The mastery terms of the reactions.
inline double amplifying_mastery_term(double em) { return 25.0 * em / (9.0 * (em + 1400.0)); }
inline double catalysing_mastery_term(double em) { return 5.0 * em / (em + 1200.0); }

template <class Read>
void for_each_hit_read(HitKind kind, Element e, SkillType s, Read&& read) {
  using A = AttributeName;
  using F = Factor;
  for (A a : {A::ATKBase, A::ATKPercentage, A::ATKFixed}) read(F::atk, a);
  for (A a : {A::HPBase, A::HPPercentage, A::HPFixed}) read(F::hp, a);
  for (A a : {A::DEFBase, A::DEFPercentage, A::DEFFixed}) read(F::def, a);
  read(F::em, A::ElementalMastery);
  read(F::em, A::ElementalMasteryExtra);
  if (kind == HitKind::Heal) {
    read(F::healing_bonus, A::HealingBonus);
    return;
  }
  if (kind == HitKind::Shield) {
    read(F::shield_strength, A::ShieldStrength);
    return;
  }
  if (is_lunar(kind)) {
    const LunarSlots p = lunar_slots(lunar_type_of(kind));
    read(F::bonus, p.bonus);
    if (p.lunar) read(F::bonus, A::LunarBonus);
    read(F::extra_damage, p.extra);
    read(F::lunar_base, p.base);
    read(F::lunar_elevate, p.elevate);
    read(F::critical, A::CriticalBase);
    read(F::critical, A::CriticalExtra);
    read(F::critical, element_member(ElementGroup::Critical, e));
    if (p.lunar) read(F::critical, A::LunarCritical);
    read(F::critical, p.critical);
    read(F::critical_damage, A::CriticalDamageBase);
    read(F::critical_damage, element_member(ElementGroup::CriticalDamage, e));
    if (p.lunar) read(F::critical_damage, A::LunarCriticalDamage);
    read(F::critical_damage, p.critical_damage);
    read(F::res_minus, A::ResMinusBase);
    read(F::res_minus, element_member(ElementGroup::ResMinus, e));
    return;
  }
  auto with_members = [&](F f, A base, SkillGroup sg, ElementGroup eg) {
    read(f, base);
    if (auto m = skill_member(sg, s)) read(f, *m);
    read(f, element_member(eg, e));
  };
  with_members(F::atk_ratio, A::ATKRatioBase, SkillGroup::ATKRatio, ElementGroup::ATKRatio);
  with_members(F::hp_ratio, A::HPRatioBase, SkillGroup::HPRatio, ElementGroup::HPRatio);
  with_members(F::def_ratio, A::DEFRatioBase, SkillGroup::DEFRatio, ElementGroup::DEFRatio);
  with_members(F::extra_damage, A::ExtraDmgBase, SkillGroup::ExtraDmg, ElementGroup::ExtraDmg);
  if (s == SkillType::PlungingAttackOnGround) read(F::extra_damage, A::ExtraDmgPlungingAttackOnGround);
  with_members(F::bonus, A::BonusBase, SkillGroup::Bonus, ElementGroup::Bonus);
  if (s == SkillType::NormalAttack && e != Element::Physical) read(F::bonus, A::BonusNormalAndElemental);
  read(F::critical, A::CriticalBase);
  read(F::critical, A::CriticalExtra);
  if (auto m = skill_member(SkillGroup::Critical, s)) read(F::critical, *m);
  read(F::critical, element_member(ElementGroup::Critical, e));
  read(F::critical_damage, A::CriticalDamageBase);
  if (auto m = skill_member(SkillGroup::CriticalDamage, s)) read(F::critical_damage, *m);
  read(F::critical_damage, element_member(ElementGroup::CriticalDamage, e));
  read(F::melt_enhance, A::EnhanceMelt);
  read(F::vaporize_enhance, A::EnhanceVaporize);
  read(F::spread_compose, A::EnhanceSpread);
  read(F::aggravate_compose, A::EnhanceAggravate);
  read(F::def_minus, A::DEFMinus);
  read(F::def_penetration, A::DEFPenetration);
  read(F::res_minus, A::ResMinusBase);
  read(F::res_minus, element_member(ElementGroup::ResMinus, e));
  read(F::healing_bonus, A::HealingBonus);
  read(F::shield_strength, A::ShieldStrength);
}

}  // namespace zelo
