// Nefer: Dendro catalyst. Phantasm Performance replaces her Charged Attack in
// Shadow Dance: her own two hits (EPhantasm1/2, Charged Attack DMG) and the
// shades' three (EShade1-3), which are Lunar-Bloom DMG; from her sixth
// constellation her second hit becomes a Lunar-Bloom hit on her mastery
// (EPhantasm2_C6) and an extra one follows (EPhantasmEnd_C6). Veil of
// Falsehood (first passive, at Ascendant Gleam; skill option veil_stack, at
// most 3, 5 from C2) raises her burst per stack as it is consumed and, at 5
// stacks with C2, Phantasm Performance to 140% of its damage; at its limit it
// gives mastery (option veil_mastery). C1 adds 60% of her mastery to the
// Lunar-Bloom hits of Phantasm Performance, boosted by the Veil as well; C4
// lowers Dendro RES in Shadow Dance (option c4); C6 elevates her Lunar-Bloom
// DMG by 15% at Ascendant Gleam. Her Moonsign Benediction gives Base DMG from
// her mastery.
#include <algorithm>

#include "core/character/entry_rows.h"
#include "core/characters/dendro/benediction.h"

namespace zelo {

namespace {

using namespace rows;
using A = AttributeName;
constexpr Element kDendro = Element::Dendro;
constexpr SkillType kCharged = SkillType::ChargedAttack;
constexpr HitKind kLunarBloom = HitKind::LunarBloom;

constexpr Param kNormalP1 = {{0.3807, 0.4093, 0.4378, 0.4759, 0.5044, 0.533, 0.5711, 0.6091, 0.6472, 0.6853, 0.7234, 0.7614, 0.809, 0.8566, 0.9042}, TalentGroup::Normal};
constexpr Param kNormalP2 = {{0.3756, 0.4038, 0.432, 0.4696, 0.4977, 0.5259, 0.5635, 0.601, 0.6386, 0.6762, 0.7137, 0.7513, 0.7982, 0.8452, 0.8921}, TalentGroup::Normal};
constexpr Param kNormalP3 = {{0.2524, 0.2713, 0.2903, 0.3155, 0.3344, 0.3534, 0.3786, 0.4038, 0.4291, 0.4543, 0.4796, 0.5048, 0.5364, 0.5679, 0.5995}, TalentGroup::Normal};
constexpr Param kNormalP4 = {{0.6099, 0.6557, 0.7014, 0.7624, 0.8082, 0.8539, 0.9149, 0.9759, 1.0369, 1.0979, 1.1589, 1.2199, 1.2961, 1.3724, 1.4486}, TalentGroup::Normal};
constexpr Param kNormalP5 = {{1.3088, 1.407, 1.5051, 1.636, 1.7342, 1.8323, 1.9632, 2.0941, 2.225, 2.3558, 2.4867, 2.6176, 2.7812, 2.9448, 3.1084}, TalentGroup::Normal};
constexpr Param kNormalP8 = {{0.5683, 0.6145, 0.6608, 0.7269, 0.7731, 0.826, 0.8987, 0.9714, 1.0441, 1.1234, 1.2027, 1.282, 1.3612, 1.4405, 1.5198}, TalentGroup::Normal};
constexpr Param kNormalP9 = {{1.1363, 1.2288, 1.3213, 1.4535, 1.5459, 1.6517, 1.797, 1.9423, 2.0877, 2.2462, 2.4048, 2.5634, 2.7219, 2.8805, 3.039}, TalentGroup::Normal};
constexpr Param kNormalP10 = {{1.4193, 1.5349, 1.6504, 1.8154, 1.931, 2.063, 2.2445, 2.4261, 2.6076, 2.8057, 3.0037, 3.2018, 3.3998, 3.5979, 3.7959}, TalentGroup::Normal};
constexpr Param kSkillP1 = {{0.7638, 0.8211, 0.8784, 0.9548, 1.0121, 1.0694, 1.1458, 1.2221, 1.2985, 1.3749, 1.4513, 1.5277, 1.6232, 1.7186, 1.8141}, TalentGroup::Skill};
constexpr Param kSkillP2 = {{1.5277, 1.6423, 1.7568, 1.9096, 2.0242, 2.1388, 2.2915, 2.4443, 2.5971, 2.7498, 2.9026, 3.0554, 3.2463, 3.4373, 3.6282}, TalentGroup::Skill};
constexpr Param kSkillP5 = {{0.2464, 0.2649, 0.2834, 0.308, 0.3265, 0.345, 0.3696, 0.3942, 0.4189, 0.4435, 0.4682, 0.4928, 0.5236, 0.5544, 0.5852}, TalentGroup::Skill};
constexpr Param kSkillP6 = {{0.4928, 0.5298, 0.5667, 0.616, 0.653, 0.6899, 0.7392, 0.7885, 0.8378, 0.887, 0.9363, 0.9856, 1.0472, 1.1088, 1.1704}, TalentGroup::Skill};
constexpr Param kSkillP7 = {{0.3203, 0.3443, 0.3684, 0.4004, 0.4244, 0.4484, 0.4805, 0.5125, 0.5445, 0.5766, 0.6086, 0.6406, 0.6807, 0.7207, 0.7608}, TalentGroup::Skill};
constexpr Param kSkillP8 = {{0.6406, 0.6887, 0.7367, 0.8008, 0.8488, 0.8969, 0.961, 1.025, 1.0891, 1.1532, 1.2172, 1.2813, 1.3614, 1.4414, 1.5215}, TalentGroup::Skill};
constexpr Param kSkillP9 = {{0.96, 1.032, 1.104, 1.2, 1.272, 1.344, 1.44, 1.536, 1.632, 1.728, 1.824, 1.92, 2.04, 2.16, 2.28}, TalentGroup::Skill};
constexpr Param kSkillP10 = {{0.96, 1.032, 1.104, 1.2, 1.272, 1.344, 1.44, 1.536, 1.632, 1.728, 1.824, 1.92, 2.04, 2.16, 2.28}, TalentGroup::Skill};
constexpr Param kSkillP11 = {{1.28, 1.376, 1.472, 1.6, 1.696, 1.792, 1.92, 2.048, 2.176, 2.304, 2.432, 2.56, 2.72, 2.88, 3.04}, TalentGroup::Skill};
constexpr Param kBurstP1 = {{2.2464, 2.4149, 2.5834, 2.808, 2.9765, 3.145, 3.3696, 3.5942, 3.8189, 4.0435, 4.2682, 4.4928, 4.7736, 5.0544, 5.3352}, TalentGroup::Burst};
constexpr Param kBurstP2 = {{4.4928, 4.8298, 5.1667, 5.616, 5.953, 6.2899, 6.7392, 7.1885, 7.6378, 8.087, 8.5363, 8.9856, 9.5472, 10.1088, 10.6704}, TalentGroup::Burst};
constexpr Param kBurstP3 = {{3.3696, 3.6223, 3.875, 4.212, 4.4647, 4.7174, 5.0544, 5.3914, 5.7283, 6.0653, 6.4022, 6.7392, 7.1604, 7.5816, 8.0028}, TalentGroup::Burst};
constexpr Param kBurstP4 = {{6.7392, 7.2446, 7.7501, 8.424, 8.9294, 9.4349, 10.1088, 10.7827, 11.4566, 12.1306, 12.8045, 13.4784, 14.3208, 15.1632, 16.0056}, TalentGroup::Burst};
constexpr Param kBurstP5 = {{0.13, 0.16, 0.19, 0.22, 0.25, 0.28, 0.31, 0.34, 0.37, 0.4, 0.43, 0.46, 0.49, 0.52, 0.55}, TalentGroup::Burst};

constexpr EntryRow kRows[] = {
    {kDendro, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal1
    {kDendro, SkillType::NormalAttack, {atk(kNormalP2)}},  // Normal2
    {kDendro, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal31
    {kDendro, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal32
    {kDendro, SkillType::NormalAttack, {atk(kNormalP4)}},  // Normal4
    {kDendro, kCharged, {atk(kNormalP5)}},  // Charged
    {kDendro, SkillType::PlungingAttackInAction, {atk(kNormalP8)}},  // Plunging1
    {kDendro, SkillType::PlungingAttackOnGround, {atk(kNormalP9)}},  // Plunging2
    {kDendro, SkillType::PlungingAttackOnGround, {atk(kNormalP10)}},  // Plunging3
    {kDendro, SkillType::ElementalSkill, {atk(kSkillP1), em(kSkillP2)}},  // E1
    {kDendro, kCharged, {atk(kSkillP5), em(kSkillP6)}},  // EPhantasm1
    {kDendro, kCharged, {atk(kSkillP7), em(kSkillP8)}},  // EPhantasm2
    {kDendro, kCharged, {em(kSkillP9)}, kLunarBloom},  // EShade1
    {kDendro, kCharged, {em(kSkillP10)}, kLunarBloom},  // EShade2
    {kDendro, kCharged, {em(kSkillP11)}, kLunarBloom},  // EShade3
    {kDendro, kCharged, {em_const(0.85)}, kLunarBloom},  // EPhantasm2_C6
    {kDendro, kCharged, {em_const(1.2)}, kLunarBloom},  // EPhantasmEnd_C6
    {kDendro, SkillType::ElementalBurst, {atk(kBurstP1), em(kBurstP2)}},  // Q1
    {kDendro, SkillType::ElementalBurst, {atk(kBurstP3), em(kBurstP4)}},  // Q2
};
// Phantasm Performance: EPhantasm1 to EPhantasmEnd_C6.
constexpr int kPhantasmFirst = 10, kPhantasmLast = 16;

// Veil of Falsehood: 3 stacks, 5 from C2, where C2 lets Phantasm Performance
// deal up to 140% of its damage (the text names no figure below the limit).
constexpr int kVeilLimit = 3, kVeilLimitC2 = 5;
constexpr double kVeilMultiplierC2 = 1.4;
constexpr double kC1Mastery = 0.6;

int veil_stacks(const CharacterCommon& c, const OptionValues& o) {
  if (!c.has_talent1 || !at_least(c.party.moonsign, Moonsign::AscendantGleam)) return 0;
  return std::clamp(o.integer("veil_stack"), 0, c.constellation >= 2 ? kVeilLimitC2 : kVeilLimit);
}

HitSpec damage_entry(const CharacterCommon& c, Attribute&, int index, const OptionValues& o, DamageBuilder& b) {
  const EntryRow& row = row_at(kRows, index);
  const HitSpec hit = apply_row(row, c, b);
  const int veil = veil_stacks(c, o);
  if (hit.skill == SkillType::ElementalBurst && veil > 0) b.add_bonus("奈芙尔：伪秘之帷", veil * value(kBurstP5, c));
  if (index < kPhantasmFirst || index > kPhantasmLast) return hit;
  const double m = c.constellation >= 2 && veil >= kVeilLimitC2 ? kVeilMultiplierC2 : 1.0;
  if (m != 1.0) scale_row(row, c, b, "二命：明察为筹算之先", m - 1.0);
  if (c.constellation >= 1 && hit.kind == kLunarBloom) b.add_em_ratio("一命：谋篇乃成败之始", kC1Mastery * m);
  return hit;
}

struct Options {
  double veil_mastery, res_minus;
  bool c6;
};

std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues& o) {
  const bool ascendant = at_least(c.party.moonsign, Moonsign::AscendantGleam);
  const bool veil = c.has_talent1 && ascendant && o.flag("veil_mastery");
  const Options v{veil ? (c.constellation >= 2 ? 200.0 : 100.0) : 0.0,
                  c.constellation >= 4 && o.flag("c4") ? 0.2 : 0.0, c.constellation >= 6 && ascendant};
  return make_effect(v, [](const Options& v, Attribute& g) {
    benediction::add_own(g, "奈芙尔：月兆祝赐·廊下暮影");
    if (v.veil_mastery > 0) g.add_value(A::ElementalMastery, "天赋1：月下的豪赌", v.veil_mastery);
    if (v.res_minus > 0) g.add_value(A::ResMinusDendro, "四命：眩惑入谜局之网", v.res_minus);
    if (v.c6) g.add_value(A::LunarBloomElevate, "六命：决胜于逆转之时", 0.15);
  });
}

const bool registered = register_character(CharacterName::Nefer, {create_effect, damage_entry});

}  // namespace

}  // namespace zelo
