// Xilonen: Geo sword. Her plunges scale on DEF; Normal4 to Normal7 are her
// Blade Roller hits in Nightsoul's Blessing, in which (skill option
// nightsoul) her plunges are Geo too and her sixth constellation adds DEF.
#include "core/characters/geo/xilonen.h"

#include <array>

#include "core/character/entry_rows.h"

namespace zelo {

namespace {

using namespace rows;
// Blade Roller hits are Geo in the table, while plunges are listed as Physical and changed in
// damage_entry.
constexpr Element kGeo = Element::Geo;
constexpr Element kPhysical = Element::Physical;

// Fractions by talent level; atk() or def() in kRows names the stat. P1 to P5 scale on ATK, and
// the plunges and Blade Roller hits from P7 on scale on DEF.
constexpr Param kNormalP1 = {{0.5179, 0.5601, 0.6022, 0.6625, 0.7046, 0.7528, 0.819, 0.8853, 0.9515, 1.0238, 1.0961, 1.1683, 1.2406, 1.3129, 1.3851}, TalentGroup::Normal};
constexpr Param kNormalP2 = {{0.2737, 0.296, 0.3183, 0.3501, 0.3724, 0.3979, 0.4329, 0.4679, 0.5029, 0.5411, 0.5793, 0.6175, 0.6557, 0.6939, 0.7321}, TalentGroup::Normal};
constexpr Param kNormalP3 = {{0.2737, 0.296, 0.3183, 0.3501, 0.3724, 0.3979, 0.4329, 0.4679, 0.5029, 0.5411, 0.5793, 0.6175, 0.6557, 0.6939, 0.7321}, TalentGroup::Normal};
constexpr Param kNormalP4 = {{0.7295, 0.7889, 0.8483, 0.9331, 0.9925, 1.0603, 1.1536, 1.2469, 1.3402, 1.442, 1.5438, 1.6456, 1.7474, 1.8492, 1.951}, TalentGroup::Normal};
constexpr Param kNormalP5 = {{0.9133, 0.9877, 1.062, 1.1682, 1.2425, 1.3275, 1.4443, 1.5611, 1.678, 1.8054, 1.9328, 2.0603, 2.1877, 2.3152, 2.4426}, TalentGroup::Normal};
constexpr Param kNormalP7 = {{0.6393, 0.6914, 0.7434, 0.8177, 0.8698, 0.9293, 1.011, 1.0928, 1.1746, 1.2638, 1.353, 1.4422, 1.5314, 1.6206, 1.7098}, TalentGroup::Normal};
constexpr Param kNormalP8 = {{1.2784, 1.3824, 1.4865, 1.6351, 1.7392, 1.8581, 2.0216, 2.1851, 2.3486, 2.527, 2.7054, 2.8838, 3.0622, 3.2405, 3.4189}, TalentGroup::Normal};
constexpr Param kNormalP9 = {{1.5968, 1.7267, 1.8567, 2.0424, 2.1723, 2.3209, 2.5251, 2.7293, 2.9336, 3.1564, 3.3792, 3.602, 3.8248, 4.0476, 4.2704}, TalentGroup::Normal};
constexpr Param kNormalP10 = {{0.5602, 0.6058, 0.6514, 0.7166, 0.7622, 0.8143, 0.8859, 0.9576, 1.0292, 1.1074, 1.1856, 1.2638, 1.3419, 1.4201, 1.4983}, TalentGroup::Normal};
constexpr Param kNormalP11 = {{0.5505, 0.5953, 0.6401, 0.7041, 0.7489, 0.8001, 0.8705, 0.9409, 1.0113, 1.0882, 1.165, 1.2418, 1.3186, 1.3954, 1.4722}, TalentGroup::Normal};
constexpr Param kNormalP12 = {{0.6582, 0.7117, 0.7653, 0.8418, 0.8954, 0.9566, 1.0408, 1.125, 1.2092, 1.301, 1.3928, 1.4847, 1.5765, 1.6684, 1.7602}, TalentGroup::Normal};
constexpr Param kNormalP13 = {{0.8603, 0.9303, 1.0003, 1.1004, 1.1704, 1.2504, 1.3604, 1.4705, 1.5805, 1.7005, 1.8206, 1.9406, 2.0607, 2.1807, 2.3007}, TalentGroup::Normal};
constexpr Param kSkillP1 = {{1.792, 1.9264, 2.0608, 2.24, 2.3744, 2.5088, 2.688, 2.8672, 3.0464, 3.2256, 3.4048, 3.584, 3.808, 4.032, 4.256}, TalentGroup::Skill};
constexpr Param kBurstP1 = {{2.8128, 3.0238, 3.2347, 3.516, 3.727, 3.9379, 4.2192, 4.5005, 4.7818, 5.063, 5.3443, 5.6256, 5.9772, 6.3288, 6.6804}, TalentGroup::Burst};
// The DEF fraction and flat amount of the burst's heal. At 1000 DEF the first column gives 1040 +
// 500.7376 = 1540.7376.
constexpr Param kBurstP2 = {{1.04, 1.118, 1.196, 1.3, 1.378, 1.456, 1.56, 1.664, 1.768, 1.872, 1.976, 2.08, 2.21, 2.34, 2.47}, TalentGroup::Burst};
constexpr Param kBurstP3 = {{500.7376, 550.8184, 605.0725, 663.5, 726.1009, 792.8752, 863.8229, 938.944, 1018.2385, 1101.7063, 1189.3477, 1281.1622, 1377.1503, 1477.3118, 1581.6466}, TalentGroup::Burst};
constexpr Param kBurstP5 = {{2.8128, 3.0238, 3.2347, 3.516, 3.727, 3.9379, 4.2192, 4.5005, 4.7818, 5.063, 5.3443, 5.6256, 5.9772, 6.3288, 6.6804}, TalentGroup::Burst};
constexpr Param kNormalP2P3 = {table_sum(kNormalP2.values, kNormalP3.values), TalentGroup::Normal};

// damage_entry depends on this order as well as its callers do, since it finds the Blade Roller
// hits by index. Those hits share the NormalAttack type with Normal1 to Normal3.
constexpr EntryRow kRows[] = {
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal1
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP2P3)}},  // Normal2
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP4)}},  // Normal3
    {kPhysical, SkillType::ChargedAttack, {atk(kNormalP5)}},  // Charged
    {kPhysical, SkillType::PlungingAttackInAction, {def(kNormalP7)}},  // Plunging1
    {kPhysical, SkillType::PlungingAttackOnGround, {def(kNormalP8)}},  // Plunging2
    {kPhysical, SkillType::PlungingAttackOnGround, {def(kNormalP9)}},  // Plunging3
    {kGeo, SkillType::NormalAttack, {def(kNormalP10)}},  // Normal4
    {kGeo, SkillType::NormalAttack, {def(kNormalP11)}},  // Normal5
    {kGeo, SkillType::NormalAttack, {def(kNormalP12)}},  // Normal6
    {kGeo, SkillType::NormalAttack, {def(kNormalP13)}},  // Normal7
    {kGeo, SkillType::ElementalSkill, {def(kSkillP1)}},  // E1
    {kGeo, SkillType::ElementalBurst, {def(kBurstP1)}},  // Q1
    {Element::Physical, SkillType::NoneType, {def(kBurstP2), flat_part(kBurstP3)}, HitKind::Heal},  // QHeal
    {kGeo, SkillType::ElementalBurst, {def(kBurstP5)}},  // Q2
};
// Zero-based positions of Normal4 and Normal7, both inclusive. The four rows must stay together,
// and these bounds must follow if a row is added above them.
constexpr int kFirstBladeRoller = 7, kLastBladeRoller = 10;

HitSpec damage_entry(const CharacterCommon& c, Attribute&, int index, const OptionValues& o, DamageBuilder& b) {
  HitSpec hit = apply_row(row_at(kRows, index), c, b);
  // Without the option the row stands as listed: plunges stay Physical and C6 adds nothing. Blade
  // Roller rows are Geo even then, because their element comes from the table.
  if (!o.flag("nightsoul")) return hit;
  const bool plunge = hit.skill == SkillType::PlungingAttackInAction || hit.skill == SkillType::PlungingAttackOnGround;
  // Just the element changes; the plunge keeps its skill type and DEF scaling.
  if (plunge) hit.element = kGeo;
  // The index is tested because the skill type cannot tell these hits from Normal1 to Normal3,
  // which must not get the C6 bonus.
  const bool blade_roller = index >= kFirstBladeRoller && index <= kLastBladeRoller;
  // Adds 300% DEF to a ratio already on DEF: Normal4 in the first column goes from 0.5602 to
  // 3.5602. Normal1 to Normal3, the charged attack, the skill and the burst are left out.
  if ((plunge || blade_roller) && c.constellation >= 6) b.add_def_ratio("六命：献予永夜的狂欢舞", 3.0);
  return hit;
}

// Her active Source Samples (options sampler_*; the Geo one always at C2)
// lower those resistances; her passives are shares of the time (talent*_rate).
constexpr std::array<std::pair<const char*, Element>, 5> kSamplers = {{{"sampler_geo", Element::Geo},
                                                                       {"sampler_cryo", Element::Cryo},
                                                                       {"sampler_pyro", Element::Pyro},
                                                                       {"sampler_hydro", Element::Hydro},
                                                                       {"sampler_electro", Element::Electro}}};

// State of the effect, worked out from the options once and handed to the callback. active runs
// parallel to kSamplers, so both must keep the same length and order. c2 is stored separately
// because active[0] can also be set by the option alone and would not prove the constellation.
struct Samples {
  std::array<bool, 5> active;
  double res_minus, attack_bonus, def;
  bool c2;
};

std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues& o) {
  // The braces zero every member, so nothing is left undefined before the lines below fill it in.
  Samples s{};
  for (std::size_t i = 0; i < kSamplers.size(); ++i) s.active[i] = o.flag(kSamplers[i].first);
  s.c2 = c.constellation >= 2;
  // Slot 0 must be the Geo entry of kSamplers. From C2 on it is active even if sampler_geo is off;
  // the other four still follow their options.
  if (s.c2) s.active[0] = true;
  // One value for all samplers, read at the level in c.skill2.
  s.res_minus = talent_value(xilonen::kSampleResMinus, c.skill2);
  // Each passive is averaged over time: a rate of 0.5 gives 0.3 * 0.5 = 15% damage here and 0.2 *
  // 0.5 = 10% DEF below. A locked passive gives 0, which the callback skips.
  s.attack_bonus = c.has_talent1 ? 0.3 * o.number("talent1_rate") : 0.0;
  s.def = c.has_talent2 ? 0.2 * o.number("talent2_rate") : 0.0;
  // An effect is always returned, even if no sampler or passive is active; the conditions are
  // tested inside. The callback captures nothing, so its s is the stored state and not the local
  // variable above.
  return make_effect(s, [](const Samples& s, Attribute& g) {
    using A = AttributeName;
    // Adds the same reduction to the resistance of each active element, so several samplers work
    // side by side without summing on one element.
    for (std::size_t i = 0; i < kSamplers.size(); ++i)
      if (s.active[i]) g.add_value(res_minus_of(kSamplers[i].second), "希诺宁：源音采样", s.res_minus);
    // The same bonus goes to normal and plunging attacks, as two separate attributes; charged
    // attacks get none.
    if (s.attack_bonus > 0.0) {
      g.add_value(A::BonusNormalAttack, "希诺宁天赋1：四境四象回声", s.attack_bonus);
      g.add_value(A::BonusPlungingAttack, "希诺宁天赋1：四境四象回声", s.attack_bonus);
    }
    if (s.def > 0.0) g.add_def_percentage("希诺宁天赋2：便携铠装护层", s.def);
    // Runs on the stored constellation flag, independent of the sampler loop, and asks for the Geo
    // variant.
    if (s.c2) xilonen::chiucue_mix(g, Element::Geo, "希诺宁二命：献予灼原的五重奏");
  });
}

// Static initialization enters the effect and damage functions under this character's name.
const bool registered = register_character(CharacterName::Xilonen, {create_effect, damage_entry});

}  // namespace

}  // namespace zelo
