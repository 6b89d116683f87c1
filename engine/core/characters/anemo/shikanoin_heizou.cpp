// Shikanoin Heizou: Anemo catalyst. Heartstopper Strike grows with its
// Declension stacks (E0 to E3: none to three) and, at four stacks, turns into
// Conviction (E4).
#include "core/character/entry_rows.h"

namespace zelo {

namespace {

using namespace rows;
constexpr Element kElectro = Element::Electro;
constexpr Element kPyro = Element::Pyro;
constexpr Element kCryo = Element::Cryo;
constexpr Element kAnemo = Element::Anemo;
constexpr Element kHydro = Element::Hydro;

// ATK ratios with one column per talent level. The skill's P2 and P3 are declared after kRows
// because damage_entry reads them directly and no row refers to them.
constexpr Param kNormalP1 = {{0.3747, 0.4028, 0.4309, 0.4684, 0.4965, 0.5246, 0.5621, 0.5996, 0.6371, 0.6745, 0.712, 0.7495, 0.7963, 0.8432, 0.89}, TalentGroup::Normal};
constexpr Param kNormalP2 = {{0.3685, 0.3962, 0.4238, 0.4607, 0.4883, 0.5159, 0.5528, 0.5896, 0.6265, 0.6633, 0.7002, 0.737, 0.7831, 0.8292, 0.8752}, TalentGroup::Normal};
constexpr Param kNormalP3 = {{0.5106, 0.5489, 0.5872, 0.6383, 0.6765, 0.7148, 0.7659, 0.817, 0.868, 0.9191, 0.9701, 1.0212, 1.085, 1.1489, 1.2127}, TalentGroup::Normal};
constexpr Param kNormalP4 = {{0.1478, 0.1589, 0.17, 0.1848, 0.1959, 0.207, 0.2217, 0.2365, 0.2513, 0.2661, 0.2809, 0.2956, 0.3141, 0.3326, 0.3511}, TalentGroup::Normal};
constexpr Param kNormalP5 = {{0.1626, 0.1748, 0.187, 0.2033, 0.2155, 0.2277, 0.2439, 0.2602, 0.2764, 0.2927, 0.309, 0.3252, 0.3455, 0.3659, 0.3862}, TalentGroup::Normal};
constexpr Param kNormalP6 = {{0.1922, 0.2066, 0.221, 0.2402, 0.2546, 0.269, 0.2883, 0.3075, 0.3267, 0.3459, 0.3651, 0.3844, 0.4084, 0.4324, 0.4564}, TalentGroup::Normal};
constexpr Param kNormalP7 = {{0.6145, 0.6606, 0.7067, 0.7681, 0.8142, 0.8603, 0.9217, 0.9832, 1.0446, 1.1061, 1.1675, 1.229, 1.3058, 1.3826, 1.4594}, TalentGroup::Normal};
constexpr Param kNormalP8 = {{0.73, 0.7848, 0.8395, 0.9125, 0.9673, 1.022, 1.095, 1.168, 1.241, 1.314, 1.387, 1.46, 1.5513, 1.6425, 1.7338}, TalentGroup::Normal};
constexpr Param kNormalP10 = {{0.5683, 0.6145, 0.6608, 0.7269, 0.7731, 0.826, 0.8987, 0.9714, 1.0441, 1.1234, 1.2027, 1.282, 1.3612, 1.4405, 1.5198}, TalentGroup::Normal};
constexpr Param kNormalP11 = {{1.1363, 1.2288, 1.3213, 1.4535, 1.5459, 1.6517, 1.797, 1.9423, 2.0877, 2.2462, 2.4048, 2.5634, 2.7219, 2.8805, 3.039}, TalentGroup::Normal};
constexpr Param kNormalP12 = {{1.4193, 1.5349, 1.6504, 1.8154, 1.931, 2.063, 2.2445, 2.4261, 2.6076, 2.8057, 3.0037, 3.2018, 3.3998, 3.5979, 3.7959}, TalentGroup::Normal};
// Base ratio of all five Heartstopper rows, E0 to E4. What sets those rows apart is added later in
// damage_entry from the index.
constexpr Param kSkillP1 = {{2.2752, 2.4458, 2.6165, 2.844, 3.0146, 3.1853, 3.4128, 3.6403, 3.8678, 4.0954, 4.3229, 4.5504, 4.8348, 5.1192, 5.4036}, TalentGroup::Skill};
constexpr Param kBurstP1 = {{3.1469, 3.3829, 3.6189, 3.9336, 4.1696, 4.4056, 4.7203, 5.035, 5.3497, 5.6644, 5.9791, 6.2938, 6.6871, 7.0805, 7.4738}, TalentGroup::Burst};
constexpr Param kBurstP2 = {{0.2146, 0.2307, 0.2467, 0.2682, 0.2843, 0.3004, 0.3218, 0.3433, 0.3648, 0.3862, 0.4077, 0.4291, 0.4559, 0.4828, 0.5096}, TalentGroup::Burst};
// Nested because table_sum takes two tables at a time. The first column is 0.1478 + 0.1626 +
// 0.1922 = 0.5026, the whole fourth attack as one number.
constexpr Param kNormalP4P5P6 = {table_sum(table_sum(kNormalP4.values, kNormalP5.values), kNormalP6.values), TalentGroup::Normal};

// Normal4 is the sum of Normal41 to Normal43, so a combo total must use either the sum or the
// three parts, not both. The five identical-looking rows from E0 to E4 are intentional to keep:
// their position carries the stack count, and merging them would break damage_entry.
constexpr EntryRow kRows[] = {
    {kAnemo, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal1
    {kAnemo, SkillType::NormalAttack, {atk(kNormalP2)}},  // Normal2
    {kAnemo, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal3
    {kAnemo, SkillType::NormalAttack, {atk(kNormalP4)}},  // Normal41
    {kAnemo, SkillType::NormalAttack, {atk(kNormalP5)}},  // Normal42
    {kAnemo, SkillType::NormalAttack, {atk(kNormalP6)}},  // Normal43
    {kAnemo, SkillType::NormalAttack, {atk(kNormalP4P5P6)}},  // Normal4
    {kAnemo, SkillType::NormalAttack, {atk(kNormalP7)}},  // Normal5
    {kAnemo, SkillType::ChargedAttack, {atk(kNormalP8)}},  // Charged1
    {kAnemo, SkillType::PlungingAttackInAction, {atk(kNormalP10)}},  // Plunging1
    {kAnemo, SkillType::PlungingAttackOnGround, {atk(kNormalP11)}},  // Plunging2
    {kAnemo, SkillType::PlungingAttackOnGround, {atk(kNormalP12)}},  // Plunging3
    {kAnemo, SkillType::ElementalSkill, {atk(kSkillP1)}},  // E0
    {kAnemo, SkillType::ElementalSkill, {atk(kSkillP1)}},  // E1
    {kAnemo, SkillType::ElementalSkill, {atk(kSkillP1)}},  // E2
    {kAnemo, SkillType::ElementalSkill, {atk(kSkillP1)}},  // E3
    {kAnemo, SkillType::ElementalSkill, {atk(kSkillP1)}},  // E4
    {kAnemo, SkillType::ElementalBurst, {atk(kBurstP1)}},  // Q1
    {kPyro, SkillType::ElementalBurst, {atk(kBurstP2)}},  // Q2Pyro
    {kHydro, SkillType::ElementalBurst, {atk(kBurstP2)}},  // Q2Hydro
    {kCryo, SkillType::ElementalBurst, {atk(kBurstP2)}},  // Q2Cryo
    {kElectro, SkillType::ElementalBurst, {atk(kBurstP2)}},  // Q2Electro
};
// Extra ratio for one stack; damage_entry multiplies it by the stack count.
constexpr Param kSkillP2 = {{0.5688, 0.6115, 0.6541, 0.711, 0.7537, 0.7963, 0.8532, 0.9101, 0.967, 1.0238, 1.0807, 1.1376, 1.2087, 1.2798, 1.3509}, TalentGroup::Skill};
// Added once, at four stacks, on top of the four single-stack shares.
constexpr Param kSkillP3 = {{1.1376, 1.2229, 1.3082, 1.422, 1.5073, 1.5926, 1.7064, 1.8202, 1.9339, 2.0477, 2.1614, 2.2752, 2.4174, 2.5596, 2.7018}, TalentGroup::Skill};
// Must equal the position of E0 in kRows, with E1 to E4 directly after it. If it is off by one,
// each strike is computed with the wrong number of stacks.
constexpr int kHeartstopper0 = 12;  // E0; E1 to E4 follow

// Reads the stack count out of the entry index, so no option is needed for it and the option
// parameter stays unnamed.
HitSpec damage_entry(const CharacterCommon& c, Attribute&, int index, const OptionValues&, DamageBuilder& b) {
  const HitSpec hit = apply_row(row_at(kRows, index), c, b);
  // Index 12 gives 0 and index 16 gives 4. Rows before the strikes come out negative and the burst
  // rows come out at 5 or more, which the next check relies on.
  const int stacks = index - kHeartstopper0;
  // One range test sends away other attacks and the strike without stacks, so below this line
  // stacks is 1 to 4. E0 leaves here too and gets no sixth constellation bonus.
  if (stacks < 1 || stacks > 4) return hit;
  // Adds to the ratio that apply_row already set. In the first column E2 totals 2.2752 + 2 *
  // 0.5688 = 3.4128.
  b.add_atk_ratio("鹿野院平藏：变格", stacks * value(kSkillP2, c));
  // The full strike in the first column is 2.2752 + 2.2752 + 1.1376 = 5.688 of ATK. A label of its
  // own keeps this part distinct from the stack share.
  if (stacks == 4) b.add_atk_ratio("鹿野院平藏：正论", value(kSkillP3, c));
  if (c.constellation >= 6) {
    // Critical rate grows by 4% per stack, so three stacks add 0.12 and four add 0.16.
    b.add_critical("六命：奇想天开捕物帐", 0.04 * stacks);
    // Critical damage does not build up with stacks: it is 0 up to three and 0.32 at four.
    if (stacks == 4) b.add_critical_damage("六命：奇想天开捕物帐", 0.32);
  }
  return hit;
}

// Registration happens as the constant is initialized. The stack and constellation extras are tied
// to single entries, so no effect factory is given.
const bool registered = register_character(CharacterName::ShikanoinHeizou, {nullptr, damage_entry});

}  // namespace

}  // namespace zelo
