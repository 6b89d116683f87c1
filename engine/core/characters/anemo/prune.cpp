// Prune: Anemo catalyst. After a Swirl her skill turns into Clang Clang!
// Witch-tribution Comes! (E2*, in the swirled element); her first passive's
// Banehunter Oathhammer (Talent1*, 150% ATK, burst damage) and the ricochet of
// her fourth constellation (E2C4*, 80% ATK) follow the same element. Her
// second passive and sixth constellation reach the party as buffs.
#include <algorithm>

#include "core/character/entry_rows.h"

namespace zelo {

namespace {

using namespace rows;
constexpr Element kElectro = Element::Electro;
constexpr Element kPyro = Element::Pyro;
constexpr Element kCryo = Element::Cryo;
constexpr Element kAnemo = Element::Anemo;
constexpr Element kHydro = Element::Hydro;

constexpr Param kNormalP1 = {{0.4862, 0.5227, 0.5591, 0.6078, 0.6442, 0.6807, 0.7293, 0.7779, 0.8266, 0.8752, 0.9238, 0.9724, 1.0332, 1.094, 1.1547}, TalentGroup::Normal};
constexpr Param kNormalP2 = {{0.4828, 0.519, 0.5552, 0.6035, 0.6397, 0.6759, 0.7242, 0.7725, 0.8208, 0.8691, 0.9173, 0.9656, 1.026, 1.0863, 1.1467}, TalentGroup::Normal};
constexpr Param kNormalP3 = {{0.6798, 0.7308, 0.7817, 0.8497, 0.9007, 0.9517, 1.0197, 1.0876, 1.1556, 1.2236, 1.2916, 1.3595, 1.4445, 1.5295, 1.6144}, TalentGroup::Normal};
constexpr Param kNormalP4 = {{1.3352, 1.4353, 1.5355, 1.669, 1.7691, 1.8693, 2.0028, 2.1363, 2.2698, 2.4034, 2.5369, 2.6704, 2.8373, 3.0042, 3.1711}, TalentGroup::Normal};
constexpr Param kNormalP6 = {{0.5683, 0.6145, 0.6608, 0.7269, 0.7731, 0.826, 0.8987, 0.9714, 1.0441, 1.1234, 1.2027, 1.282, 1.3612, 1.4405, 1.5198}, TalentGroup::Normal};
constexpr Param kNormalP7 = {{1.1363, 1.2288, 1.3213, 1.4535, 1.5459, 1.6517, 1.797, 1.9423, 2.0877, 2.2462, 2.4048, 2.5634, 2.7219, 2.8805, 3.039}, TalentGroup::Normal};
constexpr Param kNormalP8 = {{1.4193, 1.5349, 1.6504, 1.8154, 1.931, 2.063, 2.2445, 2.4261, 2.6076, 2.8057, 3.0037, 3.2018, 3.3998, 3.5979, 3.7959}, TalentGroup::Normal};
constexpr Param kSkillP1 = {{1.6744, 1.8, 1.9256, 2.093, 2.2186, 2.3442, 2.5116, 2.679, 2.8465, 3.0139, 3.1814, 3.3488, 3.5581, 3.7674, 3.9767}, TalentGroup::Skill};
constexpr Param kSkillP2 = {{2.0456, 2.199, 2.3524, 2.557, 2.7104, 2.8638, 3.0684, 3.273, 3.4775, 3.6821, 3.8866, 4.0912, 4.3469, 4.6026, 4.8583}, TalentGroup::Skill};
constexpr Param kBurstP1 = {{0.9696, 1.0423, 1.115, 1.212, 1.2847, 1.3574, 1.4544, 1.5514, 1.6483, 1.7453, 1.8422, 1.9392, 2.0604, 2.1816, 2.3028}, TalentGroup::Burst};
constexpr Param kBurstP2 = {{0.7044, 0.7572, 0.8101, 0.8805, 0.9333, 0.9862, 1.0566, 1.127, 1.1975, 1.2679, 1.3384, 1.4088, 1.4969, 1.5849, 1.673}, TalentGroup::Burst};

constexpr EntryRow kRows[] = {
    {kAnemo, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal1
    {kAnemo, SkillType::NormalAttack, {atk(kNormalP2)}},  // Normal2
    {kAnemo, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal3
    {kAnemo, SkillType::ChargedAttack, {atk(kNormalP4)}},  // Charged
    {kAnemo, SkillType::PlungingAttackInAction, {atk(kNormalP6)}},  // Plunging1
    {kAnemo, SkillType::PlungingAttackOnGround, {atk(kNormalP7)}},  // Plunging2
    {kAnemo, SkillType::PlungingAttackOnGround, {atk(kNormalP8)}},  // Plunging3
    {kAnemo, SkillType::ElementalSkill, {atk(kSkillP1)}},  // E1
    {kPyro, SkillType::ElementalSkill, {atk(kSkillP2)}},  // E2Pyro
    {kHydro, SkillType::ElementalSkill, {atk(kSkillP2)}},  // E2Hydro
    {kElectro, SkillType::ElementalSkill, {atk(kSkillP2)}},  // E2Electro
    {kCryo, SkillType::ElementalSkill, {atk(kSkillP2)}},  // E2Cryo
    {kAnemo, SkillType::ElementalBurst, {atk(kBurstP1)}},  // Q1
    {kAnemo, SkillType::ElementalBurst, {atk(kBurstP2)}},  // Q2
    {kPyro, SkillType::ElementalBurst, {atk_const(1.5)}},  // Talent1Pyro
    {kHydro, SkillType::ElementalBurst, {atk_const(1.5)}},  // Talent1Hydro
    {kElectro, SkillType::ElementalBurst, {atk_const(1.5)}},  // Talent1Electro
    {kCryo, SkillType::ElementalBurst, {atk_const(1.5)}},  // Talent1Cryo
    {kPyro, SkillType::ElementalSkill, {atk_const(0.8)}},  // E2C4Pyro
    {kHydro, SkillType::ElementalSkill, {atk_const(0.8)}},  // E2C4Hydro
    {kElectro, SkillType::ElementalSkill, {atk_const(0.8)}},  // E2C4Electro
    {kCryo, SkillType::ElementalSkill, {atk_const(0.8)}},  // E2C4Cryo
};

struct Constellations {
  double hunt_atk;  // Hunt the Witch (C2): 10%, 5% more per hit, at most 40%
  double c6_atk;    // the 350 ATK of the sixth constellation, by its uptime
};

std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues& o) {
  Constellations k{};
  if (c.constellation >= 2) k.hunt_atk = std::min(0.1 + 0.05 * std::clamp(o.number("c2_stack"), 0.0, 6.0), 0.4);
  if (c.constellation >= 6) k.c6_atk = 350.0 * std::clamp(o.number("c6_rate"), 0.0, 1.0);
  return make_effect(k, [](const Constellations& k, Attribute& g) {
    if (k.hunt_atk > 0) g.add_atk_percentage("布伦妮二命：整理杂乱的包袱，元素妙力果然", k.hunt_atk);
    if (k.c6_atk > 0)
      g.add_value(AttributeName::ATKFixed, "布伦妮六命：故事结尾在这儿，念给伙伴听完", k.c6_atk);
  });
}

const bool registered = register_character(CharacterName::Prune, {create_effect, plain_entry<kRows>});

}  // namespace

}  // namespace zelo
