// Ningguang: Geo catalyst. Her Jade Screen's Geo bonus is part of her effect
// and of the party buff NingguangTalent2.
#include "core/character/entry_rows.h"

namespace zelo {

namespace {

using namespace rows;
// One element is enough, since every row below is Geo, weapon attacks included; nothing has to be
// infused later.
constexpr Element kGeo = Element::Geo;

// Fractions of ATK by talent level. The tag at the end names the talent whose level is read, and
// plunges share the normal attack's.
constexpr Param kNormalP1 = {{0.28, 0.301, 0.322, 0.35, 0.371, 0.392, 0.42, 0.448, 0.476, 0.504, 0.5331, 0.5712, 0.6093, 0.6474, 0.6854}, TalentGroup::Normal};
constexpr Param kNormalP2 = {{1.7408, 1.8714, 2.0019, 2.176, 2.3066, 2.4371, 2.6112, 2.7853, 2.9594, 3.1334, 3.3145, 3.5512, 3.788, 4.0247, 4.2615}, TalentGroup::Normal};
constexpr Param kNormalP3 = {{0.496, 0.5332, 0.5704, 0.62, 0.6572, 0.6944, 0.744, 0.7936, 0.8432, 0.8928, 0.9444, 1.0118, 1.0793, 1.1468, 1.2142}, TalentGroup::Normal};
constexpr Param kNormalP5 = {{0.5683, 0.6145, 0.6608, 0.7269, 0.7731, 0.826, 0.8987, 0.9714, 1.0441, 1.1234, 1.2027, 1.282, 1.3612, 1.4405, 1.5198}, TalentGroup::Normal};
constexpr Param kNormalP6 = {{1.1363, 1.2288, 1.3213, 1.4535, 1.5459, 1.6517, 1.797, 1.9423, 2.0877, 2.2462, 2.4048, 2.5634, 2.7219, 2.8805, 3.039}, TalentGroup::Normal};
constexpr Param kNormalP7 = {{1.4193, 1.5349, 1.6504, 1.8154, 1.931, 2.063, 2.2445, 2.4261, 2.6076, 2.8057, 3.0037, 3.2018, 3.3998, 3.5979, 3.7959}, TalentGroup::Normal};
constexpr Param kSkillP2 = {{2.304, 2.4768, 2.6496, 2.88, 3.0528, 3.2256, 3.456, 3.6864, 3.9168, 4.1472, 4.3776, 4.608, 4.896, 5.184, 5.472}, TalentGroup::Skill};
constexpr Param kBurstP1 = {{0.8696, 0.9348, 1, 1.087, 1.1522, 1.2174, 1.3044, 1.3914, 1.4783, 1.5653, 1.6522, 1.7392, 1.8479, 1.9566, 2.0653}, TalentGroup::Burst};

// The rows are complete as they stand: no constellation, passive or option changes them. Their
// order still matters, because entries are picked by index.
constexpr EntryRow kRows[] = {
    {kGeo, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal
    {kGeo, SkillType::ChargedAttack, {atk(kNormalP2)}},  // Charged1
    {kGeo, SkillType::ChargedAttack, {atk(kNormalP3)}},  // Charged2
    {kGeo, SkillType::PlungingAttackInAction, {atk(kNormalP5)}},  // Plunging1
    {kGeo, SkillType::PlungingAttackOnGround, {atk(kNormalP6)}},  // Plunging2
    {kGeo, SkillType::PlungingAttackOnGround, {atk(kNormalP7)}},  // Plunging3
    {kGeo, SkillType::ElementalSkill, {atk(kSkillP2)}},  // E1
    {kGeo, SkillType::ElementalBurst, {atk(kBurstP1)}},  // Q1
};

// Strategic Reserve on herself, for the share of the time given by talent2_rate.
std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues& o) {
  // A share of time from 0 to 1, not capped here. Zero, a negative value or a locked passive all
  // end in the null return below.
  const double rate = o.number("talent2_rate");
  if (!c.has_talent2 || rate <= 0.0) return nullptr;
  // The callback captures nothing, so the averaged bonus travels as state. A rate of 0.5 gives
  // 0.12 * 0.5 = 6% Geo damage.
  return make_effect(0.12 * rate, [](const double& bonus, Attribute& g) {
    g.add_value(AttributeName::BonusGeo, "凝光天赋2：储之千日，用之一刻", bonus);
  });
}

// plain_entry takes the table as a template argument, which works because kRows is a constant with
// static storage. A hit that needs a condition would call for a damage_entry function in its
// place.
const bool registered = register_character(CharacterName::Ningguang, {create_effect, plain_entry<kRows>});

}  // namespace

}  // namespace zelo
