// The fifteen generic buffs: one stat each, straight from the user's entry.
// Percent options are entered as percentages and divided by 100 here.
#include "core/buff/buff.h"

namespace zelo {

namespace {

using A = AttributeName;
using B = BuffName;

// The first three cases go through dedicated percentage calls on the attribute graph, which take
// no attribute name; Value adds to whichever attribute the row names.
enum class Target { AtkOfBase, DefOfBase, HpOfBase, Value };

struct GenericBuff {
  B name;
  const char* option;
  bool percent;
  Target target;
  A attribute;  // for Target::Value
  const char* label;
};

// Each row supplies both the registered name and the factory's settings at the same index, so rows
// can be reordered, and a new row is registered without further edits.
const GenericBuff kGeneric[] = {
    {B::ATKPercentage, "p", true, Target::AtkOfBase, A::ATKPercentage, "BUFF: 攻击力%"},
    {B::DEFPercentage, "p", true, Target::DefOfBase, A::DEFPercentage, "BUFF: 防御力%"},
    {B::HPPercentage, "p", true, Target::HpOfBase, A::HPPercentage, "BUFF: 生命值%"},
    {B::ATKFixed, "value", false, Target::Value, A::ATKFixed, "BUFF: 攻击力"},
    {B::DEFFixed, "value", false, Target::Value, A::DEFFixed, "BUFF: 防御力"},
    {B::HPFixed, "value", false, Target::Value, A::HPFixed, "BUFF: 生命值"},
    {B::Critical, "p", true, Target::Value, A::CriticalBase, "BUFF: 暴击率"},
    {B::CriticalDamage, "p", true, Target::Value, A::CriticalDamageBase, "BUFF: 暴击伤害"},
    {B::CustomBonus, "p", true, Target::Value, A::BonusBase, "BUFF: 伤害加成"},
    {B::ElementalMastery, "value", false, Target::Value, A::ElementalMastery, "BUFF: 元素精通"},
    {B::Recharge, "p", true, Target::Value, A::Recharge, "BUFF: 元素充能效率"},
    {B::DEFMinus, "p", true, Target::Value, A::DEFMinus, "BUFF: 减防"},
    {B::ResMinus, "p", true, Target::Value, A::ResMinusBase, "BUFF: 减抗"},
    {B::HealingBonus, "p", true, Target::Value, A::HealingBonus, "BUFF: 治疗加成"},
    {B::BaseDmg, "value", false, Target::Value, A::ExtraDmgBase, "BUFF: 基础伤害"},
};

class GenericBuffEffect final : public Buff {
 public:
  GenericBuffEffect(const GenericBuff& row, double v) : entry_(row), v_(v) {}
  void change_attribute(Attribute& g) const override {
    switch (entry_.target) {
      case Target::AtkOfBase: g.add_atk_percentage(entry_.label, v_); break;
      case Target::DefOfBase: g.add_def_percentage(entry_.label, v_); break;
      case Target::HpOfBase: g.add_hp_percentage(entry_.label, v_); break;
      case Target::Value: g.add_value(entry_.attribute, entry_.label, v_); break;
    }
  }

 private:
  // Held by reference, so the row must outlive the buff; the rows of kGeneric have static storage
  // and do.
  const GenericBuff& entry_;
  double v_;
};

// A factory receives only the option values, so the row index is compiled in: one instantiation
// per row.
template <int I>
std::unique_ptr<Buff> create(const OptionValues& config) {
  const GenericBuff& row = kGeneric[I];
  const double raw = config.number(row.option);
  // An entry of 15 in a percent row becomes 0.15, while 311 in a flat row stays 311.
  return std::make_unique<GenericBuffEffect>(row, row.percent ? raw / 100.0 : raw);
}

// The fold expands to one register_buff call per index, 0 to 14, and drops their results.
template <int... I>
bool register_all(std::integer_sequence<int, I...>) {
  (register_buff(kGeneric[I].name, {create<I>}), ...);
  return true;
}

// The sequence length comes from the array itself, so it cannot drift from the table.
const bool registered = register_all(std::make_integer_sequence<int, std::size(kGeneric)>{});

}  // namespace

}  // namespace zelo
