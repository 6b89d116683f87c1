// Varka: Anemo claymore. Outside Sturm und Drang his dual-claymore strikes are
// Physical; in it (S*, FourWinds*, AzureDevour*) the first value of each pair
// is dealt in the party's converting element (Pyro, Hydro, Electro or Cryo,
// the character option party_element; Anemo when the party has none) and the
// second in Anemo, as is the first slash of his burst. His effect keeps the
// converting element in UserValue1 and the Azure Fang's Oath bonus in
// UserValue2 for the damage routine.
#include <algorithm>

#include "core/character/entry_rows.h"

namespace zelo {

namespace {

using namespace rows;
using A = AttributeName;
constexpr Element kAnemo = Element::Anemo;
constexpr Element kPhysical = Element::Physical;

// Each table holds fifteen multipliers, one per talent level from 1 to 15, as fractions of ATK:
// 0.6546 is 65.46% at level 1. The talent group beside the values says which talent's level picks
// the column, so it has to match the talent the numbers belong to, not the kind of attack that
// uses them.
constexpr Param kNormalP1 = {{0.6546, 0.7079, 0.7612, 0.8373, 0.8906, 0.9515, 1.0352, 1.1189, 1.2026, 1.294, 1.3853, 1.4767, 1.568, 1.6593, 1.7507}, TalentGroup::Normal};
constexpr Param kNormalP2 = {{0.4455, 0.4818, 0.518, 0.5698, 0.6061, 0.6475, 0.7045, 0.7615, 0.8185, 0.8806, 0.9428, 1.005, 1.0671, 1.1293, 1.1915}, TalentGroup::Normal};
constexpr Param kNormalP3 = {{0.2399, 0.2594, 0.2789, 0.3068, 0.3264, 0.3487, 0.3794, 0.41, 0.4407, 0.4742, 0.5077, 0.5411, 0.5746, 0.6081, 0.6416}, TalentGroup::Normal};
constexpr Param kNormalP4 = {{0.6024, 0.6514, 0.7005, 0.7705, 0.8195, 0.8756, 0.9526, 1.0297, 1.1067, 1.1908, 1.2748, 1.3589, 1.4429, 1.527, 1.611}, TalentGroup::Normal};
constexpr Param kNormalP5 = {{0.3244, 0.3508, 0.3772, 0.4149, 0.4413, 0.4715, 0.5129, 0.5544, 0.5959, 0.6412, 0.6864, 0.7317, 0.777, 0.8222, 0.8675}, TalentGroup::Normal};
constexpr Param kNormalP6 = {{0.5543, 0.5994, 0.6446, 0.709, 0.7541, 0.8057, 0.8766, 0.9475, 1.0184, 1.0957, 1.1731, 1.2504, 1.3278, 1.4051, 1.4825}, TalentGroup::Normal};
constexpr Param kNormalP7 = {{0.2985, 0.3228, 0.3471, 0.3818, 0.4061, 0.4338, 0.472, 0.5102, 0.5484, 0.59, 0.6317, 0.6733, 0.715, 0.7566, 0.7983}, TalentGroup::Normal};
constexpr Param kNormalP8 = {{0.6975, 0.7543, 0.811, 0.8921, 0.9489, 1.0138, 1.103, 1.1922, 1.2815, 1.3788, 1.4761, 1.5734, 1.6708, 1.7681, 1.8654}, TalentGroup::Normal};
constexpr Param kNormalP9 = {{0.3756, 0.4061, 0.4367, 0.4804, 0.511, 0.5459, 0.5939, 0.642, 0.69, 0.7424, 0.7948, 0.8472, 0.8996, 0.952, 1.0044}, TalentGroup::Normal};
constexpr Param kNormalP10 = {{0.8564, 0.9261, 0.9958, 1.0954, 1.1651, 1.2448, 1.3543, 1.4638, 1.5734, 1.6929, 1.8124, 1.9319, 2.0513, 2.1708, 2.2903}, TalentGroup::Normal};
constexpr Param kNormalP11 = {{0.4611, 0.4987, 0.5362, 0.5898, 0.6274, 0.6703, 0.7292, 0.7882, 0.8472, 0.9115, 0.9759, 1.0402, 1.1046, 1.1689, 1.2333}, TalentGroup::Normal};
constexpr Param kNormalP13 = {{0.7459, 0.8066, 0.8673, 0.954, 1.0147, 1.0841, 1.1795, 1.2749, 1.3703, 1.4744, 1.5785, 1.6826, 1.7866, 1.8907, 1.9948}, TalentGroup::Normal};
constexpr Param kNormalP14 = {{1.4914, 1.6128, 1.7342, 1.9077, 2.0291, 2.1678, 2.3586, 2.5493, 2.7401, 2.9482, 3.1563, 3.3644, 3.5725, 3.7806, 3.9887}, TalentGroup::Normal};
constexpr Param kNormalP15 = {{1.8629, 2.0145, 2.1662, 2.3828, 2.5344, 2.7077, 2.946, 3.1842, 3.4225, 3.6825, 3.9424, 4.2023, 4.4623, 4.7222, 4.9821}, TalentGroup::Normal};
constexpr Param kSkillP1 = {{2.784, 2.9928, 3.2016, 3.48, 3.6888, 3.8976, 4.176, 4.4544, 4.7328, 5.0112, 5.2896, 5.568, 5.916, 6.264, 6.612}, TalentGroup::Skill};
// P3 to P13 feed rows typed as Normal and Charged Attacks, yet their group is Skill: these strikes
// grow with the skill's level while still counting as normal or charged hits. Changing the group
// to Normal would read the wrong level.
constexpr Param kSkillP3 = {{0.8182, 0.8848, 0.9515, 1.0466, 1.1132, 1.1893, 1.294, 1.3986, 1.5033, 1.6175, 1.7316, 1.8458, 1.96, 2.0742, 2.1883}, TalentGroup::Skill};
constexpr Param kSkillP4 = {{0.5569, 0.6022, 0.6475, 0.7123, 0.7576, 0.8094, 0.8806, 0.9519, 1.0231, 1.1008, 1.1785, 1.2562, 1.3339, 1.4116, 1.4893}, TalentGroup::Skill};
constexpr Param kSkillP5 = {{0.2999, 0.3243, 0.3487, 0.3835, 0.4079, 0.4358, 0.4742, 0.5125, 0.5509, 0.5927, 0.6346, 0.6764, 0.7183, 0.7601, 0.8019}, TalentGroup::Skill};
constexpr Param kSkillP6 = {{0.753, 0.8143, 0.8756, 0.9631, 1.0244, 1.0945, 1.1908, 1.2871, 1.3834, 1.4885, 1.5935, 1.6986, 1.8037, 1.9087, 2.0138}, TalentGroup::Skill};
constexpr Param kSkillP7 = {{0.4055, 0.4385, 0.4715, 0.5186, 0.5516, 0.5893, 0.6412, 0.693, 0.7449, 0.8015, 0.8581, 0.9146, 0.9712, 1.0278, 1.0844}, TalentGroup::Skill};
constexpr Param kSkillP8 = {{0.6929, 0.7493, 0.8057, 0.8863, 0.9427, 1.0071, 1.0957, 1.1844, 1.273, 1.3697, 1.4664, 1.563, 1.6597, 1.7564, 1.8531}, TalentGroup::Skill};
constexpr Param kSkillP9 = {{0.3731, 0.4035, 0.4338, 0.4772, 0.5076, 0.5423, 0.59, 0.6377, 0.6855, 0.7375, 0.7896, 0.8416, 0.8937, 0.9458, 0.9978}, TalentGroup::Skill};
constexpr Param kSkillP10 = {{0.8719, 0.9428, 1.0138, 1.1152, 1.1862, 1.2673, 1.3788, 1.4903, 1.6018, 1.7235, 1.8451, 1.9668, 2.0884, 2.2101, 2.3318}, TalentGroup::Skill};
constexpr Param kSkillP11 = {{0.4695, 0.5077, 0.5459, 0.6005, 0.6387, 0.6824, 0.7424, 0.8025, 0.8625, 0.928, 0.9935, 1.059, 1.1245, 1.1901, 1.2556}, TalentGroup::Skill};
constexpr Param kSkillP12 = {{1.0705, 1.1576, 1.2448, 1.3692, 1.4564, 1.5559, 1.6929, 1.8298, 1.9667, 2.1161, 2.2654, 2.4148, 2.5642, 2.7136, 2.8629}, TalentGroup::Skill};
constexpr Param kSkillP13 = {{0.5764, 0.6233, 0.6703, 0.7373, 0.7842, 0.8378, 0.9115, 0.9853, 1.059, 1.1394, 1.2199, 1.3003, 1.3807, 1.4611, 1.5416}, TalentGroup::Skill};
constexpr Param kSkillP14 = {{1.7576, 1.8894, 2.0212, 2.197, 2.3288, 2.4606, 2.6364, 2.8122, 2.9879, 3.1637, 3.3394, 3.5152, 3.7349, 3.9546, 4.1743}, TalentGroup::Skill};
constexpr Param kSkillP15 = {{0.9464, 1.0174, 1.0884, 1.183, 1.254, 1.325, 1.4196, 1.5142, 1.6089, 1.7035, 1.7982, 1.8928, 2.0111, 2.1294, 2.2477}, TalentGroup::Skill};
constexpr Param kSkillP16 = {{0.936, 1.0062, 1.0764, 1.17, 1.2402, 1.3104, 1.404, 1.4976, 1.5912, 1.6848, 1.7784, 1.872, 1.989, 2.106, 2.223}, TalentGroup::Skill};
constexpr Param kSkillP17 = {{0.504, 0.5418, 0.5796, 0.63, 0.6678, 0.7056, 0.756, 0.8064, 0.8568, 0.9072, 0.9576, 1.008, 1.071, 1.134, 1.197}, TalentGroup::Skill};
constexpr Param kBurstP1 = {{3.3696, 3.6223, 3.875, 4.212, 4.4647, 4.7174, 5.0544, 5.3914, 5.7283, 6.0653, 6.4022, 6.7392, 7.1604, 7.5816, 8.0028}, TalentGroup::Burst};
constexpr Param kBurstP2 = {{1.8144, 1.9505, 2.0866, 2.268, 2.4041, 2.5402, 2.7216, 2.903, 3.0845, 3.2659, 3.4474, 3.6288, 3.8556, 4.0824, 4.3092}, TalentGroup::Burst};
// Both strikes of such a step are Physical, so their multipliers are added into one entry: at
// level 1, P2 + P3 gives 0.4455 + 0.2399 = 0.6854. The Sturm und Drang pairs stay as separate rows
// because their two halves can differ in element.
constexpr Param kNormalP2P3 = {table_sum(kNormalP2.values, kNormalP3.values), TalentGroup::Normal};
constexpr Param kNormalP4P5 = {table_sum(kNormalP4.values, kNormalP5.values), TalentGroup::Normal};
constexpr Param kNormalP6P7 = {table_sum(kNormalP6.values, kNormalP7.values), TalentGroup::Normal};
constexpr Param kNormalP8P9 = {table_sum(kNormalP8.values, kNormalP9.values), TalentGroup::Normal};
constexpr Param kNormalP10P11 = {table_sum(kNormalP10.values, kNormalP11.values), TalentGroup::Normal};

// The order of rows is a contract: damage_entry receives a position in this table, and the
// constants and converts() below name rows by number. Adding, removing or moving a row means
// updating them too. Anemo on a converting row is only a starting value that damage_entry
// replaces.
constexpr EntryRow kRows[] = {
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal1
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP2P3)}},  // Normal2
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP4P5)}},  // Normal3
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP6P7)}},  // Normal4
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP8P9)}},  // Normal5
    {kPhysical, SkillType::ChargedAttack, {atk(kNormalP10P11)}},  // Charged
    {kPhysical, SkillType::PlungingAttackInAction, {atk(kNormalP13)}},  // Plunging1
    {kPhysical, SkillType::PlungingAttackOnGround, {atk(kNormalP14)}},  // Plunging2
    {kPhysical, SkillType::PlungingAttackOnGround, {atk(kNormalP15)}},  // Plunging3
    {kAnemo, SkillType::ElementalSkill, {atk(kSkillP1)}},  // E1
    {kAnemo, SkillType::NormalAttack, {atk(kSkillP3)}},  // SNormal1
    {kAnemo, SkillType::NormalAttack, {atk(kSkillP5)}},  // SNormal21
    {kAnemo, SkillType::NormalAttack, {atk(kSkillP4)}},  // SNormal22
    {kAnemo, SkillType::NormalAttack, {atk(kSkillP7)}},  // SNormal31
    {kAnemo, SkillType::NormalAttack, {atk(kSkillP6)}},  // SNormal32
    {kAnemo, SkillType::NormalAttack, {atk(kSkillP8)}},  // SNormal41
    {kAnemo, SkillType::NormalAttack, {atk(kSkillP9)}},  // SNormal42
    {kAnemo, SkillType::NormalAttack, {atk(kSkillP10)}},  // SNormal51
    {kAnemo, SkillType::NormalAttack, {atk(kSkillP11)}},  // SNormal52
    {kAnemo, SkillType::ChargedAttack, {atk(kSkillP12)}},  // SCharged1
    {kAnemo, SkillType::ChargedAttack, {atk(kSkillP13)}},  // SCharged2
    {kAnemo, SkillType::ElementalSkill, {atk(kSkillP14)}},  // FourWinds1
    {kAnemo, SkillType::ElementalSkill, {atk(kSkillP15)}},  // FourWinds2
    {kAnemo, SkillType::ChargedAttack, {atk(kSkillP16, 2.0)}},  // AzureDevour1
    {kAnemo, SkillType::ChargedAttack, {atk(kSkillP17, 2.0)}},  // AzureDevour2
    {kAnemo, SkillType::ElementalSkill, {atk_const(8.0)}},  // E_C2
    {kAnemo, SkillType::ElementalBurst, {atk(kBurstP1)}},  // Q1
    {kAnemo, SkillType::ElementalBurst, {atk(kBurstP2)}},  // Q2
};
// Last of the Physical normal and charged rows, 0 to 5; plunges start at 6. It is the upper bound
// for the Azure Fang's Oath bonus outside Sturm und Drang.
constexpr int kCharged = 5;
// Both ends are inclusive. E1 at 9 and E_C2 at 25 lie just outside, so neither takes the Sturm und
// Drang share or the Azure Fang's Oath bonus.
constexpr int kFirstStorm = 10, kLastStorm = 24;  // SNormal1 .. AzureDevour2
// This range ends at kLastStorm as well, so it is only meaningful for an index already known to be
// a storm row.
constexpr int kFirstFourWinds = 21;               // FourWinds1 .. AzureDevour2
constexpr int kQ1 = 26;
// Entries dealt in the converting element.
constexpr bool converts(int index) {
  // The odd positions from 11 to 23 are the first halves of the pairs. SNormal1 at 10 is a single
  // strike with no partner and stays Anemo, as do the even positions up to 24.
  return index == 11 || index == 13 || index == 15 || index == 17 || index == 19 || index == 21 || index == 23 ||
         index == kQ1;
}
// Dawn Wind's March: the Sturm und Drang hits deal this share of their
// original damage by the party's make-up (option talent1_party).
constexpr double kMarchShare[3] = {1.0, 1.4, 2.2};

// Only these four elements can replace Anemo; create_effect turns any other choice, such as Geo,
// into Anemo.
bool converting(Element e) {
  return e == Element::Pyro || e == Element::Hydro || e == Element::Electro || e == Element::Cryo;
}

// Plain numbers worked out once from the character and options, then handed to the effect, whose
// lambda captures nothing. A zero bonus stands for a talent or constellation that is not held or
// not in use.
struct Passives {
  Element element;  // the converting element, Anemo when none
  double fang_bonus, fang_crit_damage, c4_bonus;
};

// Unlike an effect that may be left out when it has nothing to add, this one is returned in every
// case, because damage_entry depends on the two user values it writes.
std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues& o) {
  Passives p{};
  const Element e = o.element("party_element", Element::Pyro);
  p.element = converting(e) ? e : kAnemo;
  // Without the second passive the stacks are 0, which also removes the sixth constellation's CRIT
  // DMG below, since that is counted from the same stacks.
  const double stacks = c.has_talent2 ? std::clamp(o.number("talent2_stack"), 0.0, 4.0) : 0.0;
  // 7.5% per stack: 3 stacks give 0.225, and the cap of 4 gives 0.3.
  p.fang_bonus = 0.075 * stacks;
  // 20% CRIT DMG per stack, so 0.8 at four stacks.
  p.fang_crit_damage = c.constellation >= 6 ? 0.2 * stacks : 0.0;
  // The rate is the share of time the 20% bonus is up, held within 0 to 1: a rate of 0.5 counts as
  // a steady 10%.
  p.c4_bonus = c.constellation >= 4 ? 0.2 * std::clamp(o.number("c4_rate"), 0.0, 1.0) : 0.0;
  return make_effect(p, [](const Passives& p, Attribute& g) {
    // Attributes hold doubles, so the element travels as its enum number and is cast back in
    // damage_entry. It is written even when it is Anemo, because the converting rows read it
    // regardless.
    g.set_value(A::UserValue1, static_cast<double>(p.element));
    // Kept out of the general damage bonuses because it applies to some entries only; damage_entry
    // decides which.
    g.set_value(A::UserValue2, p.fang_bonus);
    if (p.element != kAnemo) {
      // Dawn Wind's March: 10% per 1000 ATK, at most 25%, for Anemo and the converting element.
      const Element e = p.element;
      // 1800 ATK gives 0.18, and the cap is reached at 2500 ATK. It is passed on as a function of
      // ATK rather than a finished number, so the bonus follows the ATK the attributes arrive at.
      const auto march = [](double atk) { return std::min(0.1 * atk / 1000.0, 0.25); };
      // Both elements get the full bonus, not half each. With Anemo as the converting element
      // neither edge is added.
      g.add_edge1(A::ATK, A::BonusAnemo, march, "法尔伽天赋1：晓风的行军");
      g.add_edge1(A::ATK, bonus_of(e), march, "法尔伽天赋1：晓风的行军");
    }
    if (p.fang_crit_damage > 0)
      g.add_value(A::CriticalDamageBase, "法尔伽六命：「我心爱的蒙德呀，依然屹立如初」", p.fang_crit_damage);
    // The check on the element below keeps the bonus from being added twice to Anemo when the
    // party has no converting element.
    if (p.c4_bonus > 0) {
      constexpr const char* kC4 = "法尔伽四命：「因为无人能夺去我们歌唱的自由」";
      g.add_value(A::BonusAnemo, kC4, p.c4_bonus);
      if (p.element != kAnemo) g.add_value(bonus_of(p.element), kC4, p.c4_bonus);
    }
  });
}

// apply_row first puts the row's original damage into the builder and returns its element and
// skill type; the later steps only change the element or add to the builder. It relies on the user
// values set by the effect.
HitSpec damage_entry(const CharacterCommon& c, Attribute& g, int index, const OptionValues& o, DamageBuilder& b) {
  const TalentLevels l = talent_levels(c);
  const EntryRow& row = row_at(kRows, index);
  HitSpec h = apply_row(row, l, b);
  // Only the element changes. The skill type stays, so a converted strike still counts as a
  // normal, charged, skill or burst hit.
  if (converts(index)) h.element = static_cast<Element>(static_cast<int>(g.get_value(A::UserValue1)));
  const bool storm = index >= kFirstStorm && index <= kLastStorm;
  if (storm) {
    // The row already counts once, so only the excess over 1 is kept: 0, 0.4 or 1.2. Clamping the
    // option keeps the lookup inside the three shares; a choice of 5 reads the last one.
    double share = c.has_talent1 ? kMarchShare[std::clamp(o.integer("talent1_party"), 0, 2)] - 1.0 : 0.0;
    // Lyrical Libation doubles one Four Winds' Ascension or Azure Devour; both
    // shares count from the original damage.
    if (index >= kFirstFourWinds && c.constellation >= 1 && o.flag("lyrical_libation")) share += 1.0;
    // The extras add up instead of multiplying. FourWinds1 at level 1 with the 2.2 share and
    // Lyrical Libation has 1.2 + 1.0 = 2.2 extra, so 1.7576 × 3.2 = 5.6243 of ATK, not 1.7576 ×
    // 4.4.
    if (share > 0) scale_row(row, l, b, "法尔伽：原本伤害", share);
  }
  const double fang = g.get_value(A::UserValue2);
  // Covers rows 0 to 5 and 10 to 24; plunges, E1, E_C2 and both burst slashes go without it.
  if ((index <= kCharged || storm) && fang > 0) b.add_bonus("法尔伽天赋2：风帜的先引", fang);
  return h;
}

// The variable exists so that its initializer runs the registration when the program starts; the
// effect comes first in the pair and the damage routine second.
const bool registered = register_character(CharacterName::Varka, {create_effect, damage_entry});

}  // namespace

}  // namespace zelo
