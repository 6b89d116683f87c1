// Yumemizuki Mizuki: Anemo catalyst. Her Dreamdrifter state raises her own
// Swirl by her mastery (her effect); her snack heal scales on mastery.
#include "core/character/entry_rows.h"

namespace zelo {

namespace {

using namespace rows;
// Shared by the eleven damage rows; the heal row is tagged Physical instead.
constexpr Element kAnemo = Element::Anemo;

// The suffix is a parameter number, not a row position. The numbers go from P4 straight to P6, so
// P6 feeds the row at index 4.
constexpr Param kNormalP1 = {{0.5228, 0.562, 0.6012, 0.6535, 0.6927, 0.7319, 0.7842, 0.8364, 0.8887, 0.941, 0.9933, 1.0455, 1.1109, 1.1762, 1.2416}, TalentGroup::Normal};
constexpr Param kNormalP2 = {{0.4691, 0.5043, 0.5395, 0.5864, 0.6216, 0.6568, 0.7037, 0.7506, 0.7975, 0.8445, 0.8914, 0.9383, 0.9969, 1.0556, 1.1142}, TalentGroup::Normal};
constexpr Param kNormalP3 = {{0.7137, 0.7672, 0.8207, 0.8921, 0.9456, 0.9992, 1.0705, 1.1419, 1.2133, 1.2846, 1.356, 1.4274, 1.5166, 1.6058, 1.695}, TalentGroup::Normal};
constexpr Param kNormalP4 = {{1.3, 1.3975, 1.495, 1.625, 1.7225, 1.82, 1.95, 2.08, 2.21, 2.34, 2.47, 2.6, 2.7625, 2.925, 3.0875}, TalentGroup::Normal};
constexpr Param kNormalP6 = {{0.5683, 0.6145, 0.6608, 0.7269, 0.7731, 0.826, 0.8987, 0.9714, 1.0441, 1.1234, 1.2027, 1.282, 1.3612, 1.4405, 1.5198}, TalentGroup::Normal};
constexpr Param kNormalP7 = {{1.1363, 1.2288, 1.3213, 1.4535, 1.5459, 1.6517, 1.797, 1.9423, 2.0877, 2.2462, 2.4048, 2.5634, 2.7219, 2.8805, 3.039}, TalentGroup::Normal};
constexpr Param kNormalP8 = {{1.4193, 1.5349, 1.6504, 1.8154, 1.931, 2.063, 2.2445, 2.4261, 2.6076, 2.8057, 3.0037, 3.2018, 3.3998, 3.5979, 3.7959}, TalentGroup::Normal};
// The skill suffixes run against the row order: P4 gives E1 and P1 gives E2.
constexpr Param kSkillP4 = {{0.5774, 0.6207, 0.6641, 0.7218, 0.7651, 0.8084, 0.8662, 0.9239, 0.9816, 1.0394, 1.0971, 1.1549, 1.2271, 1.2992, 1.3714}, TalentGroup::Skill};
constexpr Param kSkillP1 = {{0.4491, 0.4828, 0.5165, 0.5614, 0.5951, 0.6288, 0.6737, 0.7186, 0.7635, 0.8084, 0.8533, 0.8982, 0.9544, 1.0105, 1.0667}, TalentGroup::Skill};
constexpr Param kBurstP1 = {{0.9408, 1.0114, 1.0819, 1.176, 1.2466, 1.3171, 1.4112, 1.5053, 1.5994, 1.6934, 1.7875, 1.8816, 1.9992, 2.1168, 2.2344}, TalentGroup::Burst};
constexpr Param kBurstP2 = {{0.7056, 0.7585, 0.8114, 0.882, 0.9349, 0.9878, 1.0584, 1.129, 1.1995, 1.2701, 1.3406, 1.4112, 1.4994, 1.5876, 1.6758}, TalentGroup::Burst};
// A ratio on mastery, paired with the flat amount in P7. With the first column and 1000 mastery
// the heal starts at 1.3056 * 1000 + 314.57 = 1620.17, before healing bonuses.
constexpr Param kBurstP3 = {{1.3056, 1.4035, 1.5014, 1.632, 1.7299, 1.8278, 1.9584, 2.089, 2.2195, 2.3501, 2.4806, 2.6112, 2.7744, 2.9376, 3.1008}, TalentGroup::Burst};
constexpr Param kBurstP7 = {{314.57, 346.0314, 380.1145, 416.8195, 456.1462, 498.0947, 542.6649, 589.857, 639.6708, 692.1065, 747.1639, 804.843, 865.144, 928.0668, 993.6113}, TalentGroup::Burst};
// Read by create_effect and not by a row: it is the Swirl bonus gained per point of mastery, hence
// the tiny values.
constexpr Param kSkillP2 = {{0.0018, 0.0021, 0.0024, 0.0027, 0.003, 0.0033, 0.0036, 0.0039, 0.0042, 0.0045, 0.0048, 0.0051, 0.0054, 0.0057, 0.006}, TalentGroup::Skill};

// A row's position is its entry index, so inserting or moving a row renumbers the entries after
// it. The trailing names record which entry sits where.
constexpr EntryRow kRows[] = {
    {kAnemo, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal1
    {kAnemo, SkillType::NormalAttack, {atk(kNormalP2)}},  // Normal2
    {kAnemo, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal3
    {kAnemo, SkillType::ChargedAttack, {atk(kNormalP4)}},  // Charged
    {kAnemo, SkillType::PlungingAttackInAction, {atk(kNormalP6)}},  // Plunging1
    {kAnemo, SkillType::PlungingAttackOnGround, {atk(kNormalP7)}},  // Plunging2
    {kAnemo, SkillType::PlungingAttackOnGround, {atk(kNormalP8)}},  // Plunging3
    {kAnemo, SkillType::ElementalSkill, {atk(kSkillP4)}},  // E1
    {kAnemo, SkillType::ElementalSkill, {atk(kSkillP1)}},  // E2
    {kAnemo, SkillType::ElementalBurst, {atk(kBurstP1)}},  // Q1
    {kAnemo, SkillType::ElementalBurst, {atk(kBurstP2)}},  // Q2
    {Element::Physical, SkillType::NoneType, {em(kBurstP3), flat_part(kBurstP7)}, HitKind::Heal},  // QHeal
};

// Dreamdrifter raises her Swirl by a share of her mastery per point; her
// second passive adds mastery while others hit with the four swirlable
// elements (talent2_rate: the share of the time).
struct Dreamdrifter {
  // Filled by position in create_effect, so the order of the two fields matters. mastery is
  // already weighted by the share of time.
  double swirl_per_mastery, mastery;
};

// Talent level and options are resolved once, here; the lambda receives only the finished numbers.
// A talent2_rate of 0.6 gives 60 mastery, and without the passive the option is not read.
std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues& o) {
  const Dreamdrifter d{value(kSkillP2, c), c.has_talent2 ? 100.0 * o.number("talent2_rate") : 0.0};
  return make_effect(d, [](const Dreamdrifter& d, Attribute& g) {
    using A = AttributeName;
    // Skipped at zero, so an inactive passive adds no named entry.
    if (d.mastery > 0.0) g.add_value(A::ElementalMastery, "梦见月瑞希天赋2：昼想夜梦", d.mastery);
    // Copied to a local so the function below holds its own number and does not refer to d after
    // this call.
    const double k = d.swirl_per_mastery;
    // Passed as a function of mastery, not a fixed number, because her final mastery is not known
    // here. At 0.003 per point, 800 mastery gives 2.4.
    g.add_edge1(
        A::ElementalMastery, A::EnhanceSwirlBase, [k](double em) { return k * em; }, "梦见月瑞希：梦浮");
  });
}

// Its initialiser does the registering at program start; the bool merely gives that call a place
// to run.
const bool registered = register_character(CharacterName::YumemizukiMizuki, {create_effect, plain_entry<kRows>});

}  // namespace

}  // namespace zelo
