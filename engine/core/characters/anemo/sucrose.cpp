// Sucrose: Anemo catalyst. Her mastery sharing and absorbed-element bonus
// reach the party as buffs; her own hits have no extras.
#include "core/character/entry_rows.h"

namespace zelo {

namespace {

using namespace rows;
// The file-local element names keep the rows short. Sucrose's own hits use kAnemo; the other four
// appear only in the absorbed-element burst rows.
constexpr Element kElectro = Element::Electro;
constexpr Element kPyro = Element::Pyro;
constexpr Element kCryo = Element::Cryo;
constexpr Element kAnemo = Element::Anemo;
constexpr Element kHydro = Element::Hydro;

// Fifteen multipliers rising with talent level, written as fractions: the first, 0.3346, stands
// for 33.46% of ATK. The TalentGroup tag ties a table to its talent, so a table moved to another
// attack type needs its tag checked as well.
constexpr Param kNormalP1 = {{0.3346, 0.3597, 0.3848, 0.4183, 0.4434, 0.4685, 0.502, 0.5354, 0.5689, 0.6024, 0.6358, 0.6693, 0.7111, 0.7529, 0.7948}, TalentGroup::Normal};
constexpr Param kNormalP2 = {{0.3062, 0.3291, 0.3521, 0.3827, 0.4057, 0.4286, 0.4592, 0.4899, 0.5205, 0.5511, 0.5817, 0.6123, 0.6506, 0.6889, 0.7271}, TalentGroup::Normal};
constexpr Param kNormalP3 = {{0.3845, 0.4133, 0.4422, 0.4806, 0.5094, 0.5383, 0.5767, 0.6152, 0.6536, 0.6921, 0.7305, 0.769, 0.817, 0.8651, 0.9131}, TalentGroup::Normal};
constexpr Param kNormalP4 = {{0.4792, 0.5151, 0.5511, 0.599, 0.6349, 0.6708, 0.7188, 0.7667, 0.8146, 0.8625, 0.9104, 0.9584, 1.0182, 1.0781, 1.138}, TalentGroup::Normal};
constexpr Param kNormalP5 = {{1.2016, 1.2917, 1.3818, 1.502, 1.5921, 1.6822, 1.8024, 1.9226, 2.0427, 2.1629, 2.283, 2.4032, 2.5534, 2.7036, 2.8538}, TalentGroup::Normal};
// The suffixes skip from P5 to P7, so a table's suffix says nothing about its row: kNormalP7 feeds
// index 5 below.
constexpr Param kNormalP7 = {{0.5683, 0.6145, 0.6608, 0.7269, 0.7731, 0.826, 0.8987, 0.9714, 1.0441, 1.1234, 1.2027, 1.282, 1.3612, 1.4405, 1.5198}, TalentGroup::Normal};
constexpr Param kNormalP8 = {{1.1363, 1.2288, 1.3213, 1.4535, 1.5459, 1.6517, 1.797, 1.9423, 2.0877, 2.2462, 2.4048, 2.5634, 2.7219, 2.8805, 3.039}, TalentGroup::Normal};
constexpr Param kNormalP9 = {{1.4193, 1.5349, 1.6504, 1.8154, 1.931, 2.063, 2.2445, 2.4261, 2.6076, 2.8057, 3.0037, 3.2018, 3.3998, 3.5979, 3.7959}, TalentGroup::Normal};
constexpr Param kSkillP1 = {{2.112, 2.2704, 2.4288, 2.64, 2.7984, 2.9568, 3.168, 3.3792, 3.5904, 3.8016, 4.0128, 4.224, 4.488, 4.752, 5.016}, TalentGroup::Skill};
constexpr Param kBurstP1 = {{1.48, 1.591, 1.702, 1.85, 1.961, 2.072, 2.22, 2.368, 2.516, 2.664, 2.812, 2.96, 3.145, 3.33, 3.515}, TalentGroup::Burst};
// One table serves the four absorbed-element rows, which differ only in element; a change here
// moves them together.
constexpr Param kBurstP2 = {{0.44, 0.473, 0.506, 0.55, 0.583, 0.616, 0.66, 0.704, 0.748, 0.792, 0.836, 0.88, 0.935, 0.99, 1.045}, TalentGroup::Burst};

// A hit is chosen by its position here, counted from 0: Normal1 is 0, E1 is 8 and Q2Cryo is 13.
// The trailing names are only comments, so inserting or reordering a row silently gives later
// indices another hit. Add new rows in step with whatever supplies the index.
constexpr EntryRow kRows[] = {
    {kAnemo, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal1
    {kAnemo, SkillType::NormalAttack, {atk(kNormalP2)}},  // Normal2
    {kAnemo, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal3
    {kAnemo, SkillType::NormalAttack, {atk(kNormalP4)}},  // Normal4
    {kAnemo, SkillType::ChargedAttack, {atk(kNormalP5)}},  // Charged
    {kAnemo, SkillType::PlungingAttackInAction, {atk(kNormalP7)}},  // Plunging1
    {kAnemo, SkillType::PlungingAttackOnGround, {atk(kNormalP8)}},  // Plunging2
    {kAnemo, SkillType::PlungingAttackOnGround, {atk(kNormalP9)}},  // Plunging3
    {kAnemo, SkillType::ElementalSkill, {atk(kSkillP1)}},  // E1
    {kAnemo, SkillType::ElementalBurst, {atk(kBurstP1)}},  // Q1
    {kPyro, SkillType::ElementalBurst, {atk(kBurstP2)}},  // Q2Pyro
    {kHydro, SkillType::ElementalBurst, {atk(kBurstP2)}},  // Q2Hydro
    {kElectro, SkillType::ElementalBurst, {atk(kBurstP2)}},  // Q2Electro
    {kCryo, SkillType::ElementalBurst, {atk(kBurstP2)}},  // Q2Cryo
};

// The bool exists so that its initialiser runs the registration at static initialisation, with no
// explicit call. The first slot is the effect factory, null because she has no effect on herself;
// plain_entry takes the table as a template argument, which works because kRows has static
// storage.
const bool registered = register_character(CharacterName::Sucrose, {nullptr, plain_entry<kRows>});

}  // namespace

}  // namespace zelo
