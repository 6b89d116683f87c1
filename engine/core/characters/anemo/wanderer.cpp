// Wanderer: Anemo catalyst. In his Windfavored state (skill option e_enabled)
// his normal and charged attacks become Kuugo: Fushoudan and Toufukai, the
// talent's multiples of their plain hits; Dash1 is the arrows of his second
// passive (Descent), Normal*C6 the extra hits of his sixth constellation.
#include <algorithm>

#include "core/character/entry_rows.h"

namespace zelo {

namespace {

using namespace rows;
constexpr Element kAnemo = Element::Anemo;

constexpr Param kNormalP1 = {{0.6871, 0.7431, 0.799, 0.8789, 0.9348, 0.9988, 1.0866, 1.1745, 1.2624, 1.3583, 1.4542, 1.5501, 1.6459, 1.7418, 1.8377}, TalentGroup::Normal};
constexpr Param kNormalP2 = {{0.6502, 0.7031, 0.756, 0.8316, 0.8845, 0.945, 1.0282, 1.1113, 1.1945, 1.2852, 1.3759, 1.4666, 1.5574, 1.6481, 1.7388}, TalentGroup::Normal};
constexpr Param kNormalP3 = {{0.4764, 0.5152, 0.554, 0.6094, 0.6482, 0.6925, 0.7534, 0.8144, 0.8753, 0.9418, 1.0083, 1.0748, 1.1412, 1.2077, 1.2742}, TalentGroup::Normal};
// Equal to kNormalP3 at each level: the third attack strikes twice, and the two strikes are kept
// as separate tables and joined in kNormalP3P4.
constexpr Param kNormalP4 = {{0.4764, 0.5152, 0.554, 0.6094, 0.6482, 0.6925, 0.7534, 0.8144, 0.8753, 0.9418, 1.0083, 1.0748, 1.1412, 1.2077, 1.2742}, TalentGroup::Normal};
constexpr Param kNormalP5 = {{1.3208, 1.4199, 1.5189, 1.651, 1.7501, 1.8491, 1.9812, 2.1133, 2.2454, 2.3774, 2.5095, 2.6416, 2.8067, 2.9718, 3.1369}, TalentGroup::Normal};
constexpr Param kNormalP7 = {{0.5683, 0.6145, 0.6608, 0.7269, 0.7731, 0.826, 0.8987, 0.9714, 1.0441, 1.1234, 1.2027, 1.282, 1.3612, 1.4405, 1.5198}, TalentGroup::Normal};
constexpr Param kNormalP8 = {{1.1363, 1.2288, 1.3213, 1.4535, 1.5459, 1.6517, 1.797, 1.9423, 2.0877, 2.2462, 2.4048, 2.5634, 2.7219, 2.8805, 3.039}, TalentGroup::Normal};
constexpr Param kNormalP9 = {{1.4193, 1.5349, 1.6504, 1.8154, 1.931, 2.063, 2.2445, 2.4261, 2.6076, 2.8057, 3.0037, 3.2018, 3.3998, 3.5979, 3.7959}, TalentGroup::Normal};
constexpr Param kSkillP1 = {{0.952, 1.0234, 1.0948, 1.19, 1.2614, 1.3328, 1.428, 1.5232, 1.6184, 1.7136, 1.8088, 1.904, 2.023, 2.142, 2.261}, TalentGroup::Skill};
constexpr Param kBurstP1 = {{1.472, 1.5824, 1.6928, 1.84, 1.9504, 2.0608, 2.208, 2.3552, 2.5024, 2.6496, 2.7968, 2.944, 3.128, 3.312, 3.496}, TalentGroup::Burst};
// Adds the two strikes level by level, so the third normal attack is one row: 0.4764 + 0.4764 =
// 0.9528 at the first level.
constexpr Param kNormalP3P4 = {table_sum(kNormalP3.values, kNormalP4.values), TalentGroup::Normal};
// The sixth constellation's extra hit is 40% of the plain one: 0.6871 * 0.4 = 0.27484 at the first
// level.
constexpr Param kNormalP1x0_4 = {table_times(kNormalP1.values, 0.4), TalentGroup::Normal};
constexpr Param kNormalP2x0_4 = {table_times(kNormalP2.values, 0.4), TalentGroup::Normal};
// Built from the sum above, so it covers both strikes: 0.9528 * 0.4 = 0.38112 at the first level.
// It must stay below kNormalP3P4.
constexpr Param kNormalP3P4x0_4 = {table_times(kNormalP3P4.values, 0.4), TalentGroup::Normal};

// Indices run from 0 for Normal1 to 12 for Q1, and kDescent and kBurst below repeat two of them by
// hand. The C6 rows are typed as normal attacks, so the Windfavored scaling reaches them as well;
// no constellation is checked when they are asked for. Dash1 has a fixed 0.35 of ATK at any talent
// level and the type NoneType, which keeps it out of the skill-type tests in damage_entry.
constexpr EntryRow kRows[] = {
    {kAnemo, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal1
    {kAnemo, SkillType::NormalAttack, {atk(kNormalP2)}},  // Normal2
    {kAnemo, SkillType::NormalAttack, {atk(kNormalP3P4)}},  // Normal3
    {kAnemo, SkillType::NormalAttack, {atk(kNormalP1x0_4)}},  // Normal1C6
    {kAnemo, SkillType::NormalAttack, {atk(kNormalP2x0_4)}},  // Normal2C6
    {kAnemo, SkillType::NormalAttack, {atk(kNormalP3P4x0_4)}},  // Normal3C6
    {kAnemo, SkillType::ChargedAttack, {atk(kNormalP5)}},  // Charged1
    {kAnemo, SkillType::NoneType, {atk_const(0.35)}},  // Dash1
    {kAnemo, SkillType::PlungingAttackInAction, {atk(kNormalP7)}},  // Plunging1
    {kAnemo, SkillType::PlungingAttackOnGround, {atk(kNormalP8)}},  // Plunging2
    {kAnemo, SkillType::PlungingAttackOnGround, {atk(kNormalP9)}},  // Plunging3
    {kAnemo, SkillType::ElementalSkill, {atk(kSkillP1)}},  // E1
    {kAnemo, SkillType::ElementalBurst, {atk(kBurstP1)}},  // Q1
};
// Total factors on the plain normal hit, not multiples of ATK: 1.3298 means 132.98% of it. They
// belong to the Skill group, so the skill's level sets them even though they raise normal attacks.
constexpr Param kSkillP2 = {{1.3298, 1.3496, 1.3693, 1.395, 1.4148, 1.4345, 1.4602, 1.4859, 1.5115, 1.5372, 1.5629, 1.5886, 1.6142, 1.6399, 1.6656}, TalentGroup::Skill};
constexpr Param kSkillP3 = {{1.2639, 1.2797, 1.2955, 1.316, 1.3318, 1.3476, 1.3681, 1.3887, 1.4092, 1.4298, 1.4503, 1.4708, 1.4914, 1.5119, 1.5325}, TalentGroup::Skill};
// Position of Dash1 in kRows. This and kBurst must be updated whenever a row is added or removed
// before them, or the constellation bonuses land on the wrong hit.
constexpr int kDescent = 7;
constexpr int kBurst = 12;
constexpr double kKuugoryokuCap = 100.0, kHydroCapBonus = 20.0;

// Applies the row first, then adds what the state, the constellations and the hit call for. The
// row is kept by reference because scale_row needs its parts again after apply_row.
HitSpec damage_entry(const CharacterCommon& c, Attribute&, int index, const OptionValues& o, DamageBuilder& b) {
  const EntryRow& row = row_at(kRows, index);
  const HitSpec hit = apply_row(row, c, b);
  if (o.flag("e_enabled")) {
    // The row is already in the builder, so only the excess over 1 is passed; the full factor
    // would count the plain hit twice. At the first level the extra is 0.3298, taking Normal1 from
    // 0.6871 to about 0.9137 of ATK.
    if (hit.skill == SkillType::NormalAttack) scale_row(row, c, b, "流浪者：空居·不生断", value(kSkillP2, c) - 1.0);
    if (hit.skill == SkillType::ChargedAttack) scale_row(row, c, b, "流浪者：空居·刀风界", value(kSkillP3, c) - 1.0);
    // Needs the Windfavored state as well as the second constellation, since it sits inside the
    // e_enabled branch.
    if (index == kBurst && c.constellation >= 2) {
      // 4% per Kuugoryoku point below the cap (raised by a Hydro absorption), at most 200%.
      const double cap = kKuugoryokuCap + (o.flag("e_hydro") ? kHydroCapBonus : 0.0);
      // With 60 points and no Hydro absorption: 0.04 * (100 - 60) = 1.6, or +160%. With Hydro the
      // gap is 60 and 2.4 is cut to 2.0. The lower clamp matters when the points exceed the cap,
      // which would otherwise turn the bonus into a penalty.
      b.add_bonus("二命：二番·箙岛廓白浪", std::clamp(0.04 * (cap - o.number("sdpoints")), 0.0, 2.0));
    }
  }
  // Stands outside the e_enabled branch, so the index and the constellation alone decide. It lifts
  // the arrows from 0.35 to 0.60 of ATK.
  if (index == kDescent && c.constellation >= 1) b.add_atk_ratio("一命：初番·茂风流羽行", 0.25);
  return hit;
}

// Jade-Claimed Flower: the buffs of a Pyro or Cryo absorption (the Hydro one
// raises the Kuugoryoku cap, a skill option; the Electro one is energy).
struct Absorptions {
  // The flags are independent: both may be set, and then both buffs apply.
  bool pyro, cryo;
};

// Without the first passive there is nothing to add, so no effect is made. With it, the options
// are read once here and handed on as Absorptions, which lets the lambda go without captures; if
// neither flag is set the effect exists but changes nothing.
std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues& o) {
  if (!c.has_talent1) return nullptr;
  return make_effect(Absorptions{o.flag("e_pyro"), o.flag("e_cryo")}, [](const Absorptions& a, Attribute& g) {
    if (a.pyro) g.add_atk_percentage("流浪者天赋1：拾玉得花（火）", 0.3);
    if (a.cryo) g.add_value(AttributeName::CriticalBase, "流浪者天赋1：拾玉得花（冰）", 0.2);
  });
}

// The order in the braces matters: the effect factory first, the damage function second.
const bool registered = register_character(CharacterName::Wanderer, {create_effect, damage_entry});

}  // namespace

}  // namespace zelo
