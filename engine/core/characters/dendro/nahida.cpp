// Nahida: Dendro catalyst. Tri-Karma Purification (E3) is raised by the Shrine
// of Maya's Pyro bonus (skill options q_bonus, q_bonus_count; her first
// constellation counts one Pyro member more) and by her own mastery beyond
// 200 (second passive). Her second constellation lets the reactions on the
// enemies she marks crit, and raises their Lunar-Bloom crit; after Quicken
// (option c2_quicken) it lowers their DEF.
#include <algorithm>

#include "core/character/entry_rows.h"
#include "core/characters/dendro/nahida.h"

namespace zelo {

namespace {

using namespace rows;
// Every row below is Dendro, normal and plunging attacks included, so no physical constant is
// needed.
constexpr Element kDendro = Element::Dendro;

constexpr Param kNormalP1 = {{0.403, 0.4333, 0.4635, 0.5038, 0.534, 0.5643, 0.6046, 0.6449, 0.6852, 0.7255, 0.7658, 0.8061, 0.8565, 0.9069, 0.9572}, TalentGroup::Normal};
constexpr Param kNormalP2 = {{0.3697, 0.3975, 0.4252, 0.4622, 0.4899, 0.5176, 0.5546, 0.5916, 0.6286, 0.6655, 0.7025, 0.7395, 0.7857, 0.8319, 0.8781}, TalentGroup::Normal};
constexpr Param kNormalP3 = {{0.4587, 0.4932, 0.5276, 0.5734, 0.6078, 0.6422, 0.6881, 0.734, 0.7799, 0.8257, 0.8716, 0.9175, 0.9748, 1.0322, 1.0895}, TalentGroup::Normal};
constexpr Param kNormalP4 = {{0.5841, 0.6279, 0.6717, 0.7301, 0.7739, 0.8177, 0.8761, 0.9345, 0.9929, 1.0513, 1.1097, 1.1681, 1.2411, 1.3141, 1.3872}, TalentGroup::Normal};
constexpr Param kNormalP5 = {{1.32, 1.419, 1.518, 1.65, 1.749, 1.848, 1.98, 2.112, 2.244, 2.376, 2.508, 2.64, 2.805, 2.97, 3.135}, TalentGroup::Normal};
constexpr Param kNormalP7 = {{0.5683, 0.6145, 0.6608, 0.7269, 0.7731, 0.826, 0.8987, 0.9714, 1.0441, 1.1234, 1.2027, 1.282, 1.3612, 1.4405, 1.5198}, TalentGroup::Normal};
constexpr Param kNormalP8 = {{1.1363, 1.2288, 1.3213, 1.4535, 1.5459, 1.6517, 1.797, 1.9423, 2.0877, 2.2462, 2.4048, 2.5634, 2.7219, 2.8805, 3.039}, TalentGroup::Normal};
constexpr Param kNormalP9 = {{1.4193, 1.5349, 1.6504, 1.8154, 1.931, 2.063, 2.2445, 2.4261, 2.6076, 2.8057, 3.0037, 3.2018, 3.3998, 3.5979, 3.7959}, TalentGroup::Normal};
constexpr Param kSkillP1 = {{0.984, 1.0578, 1.1316, 1.23, 1.3038, 1.3776, 1.476, 1.5744, 1.6728, 1.7712, 1.8696, 1.968, 2.091, 2.214, 2.337}, TalentGroup::Skill};
constexpr Param kSkillP2 = {{1.304, 1.4018, 1.4996, 1.63, 1.7278, 1.8256, 1.956, 2.0864, 2.2168, 2.3472, 2.4776, 2.608, 2.771, 2.934, 3.097}, TalentGroup::Skill};
constexpr Param kSkillP3 = {{1.032, 1.1094, 1.1868, 1.29, 1.3674, 1.4448, 1.548, 1.6512, 1.7544, 1.8576, 1.9608, 2.064, 2.193, 2.322, 2.451}, TalentGroup::Skill};
// The mastery half of E3, paired with the ATK half in kSkillP3. Each column is twice the matching
// ATK column, for instance 2.064 against 1.032, so the two tables should be edited together.
constexpr Param kSkillP4 = {{2.064, 2.2188, 2.3736, 2.58, 2.7348, 2.8896, 3.096, 3.3024, 3.5088, 3.7152, 3.9216, 4.128, 4.386, 4.644, 4.902}, TalentGroup::Skill};

// E3 is the one row with two parts, one scaling on ATK and one on mastery. It must stay at
// position 10, where kTriKarma looks for it.
constexpr EntryRow kRows[] = {
    {kDendro, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal1
    {kDendro, SkillType::NormalAttack, {atk(kNormalP2)}},  // Normal2
    {kDendro, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal3
    {kDendro, SkillType::NormalAttack, {atk(kNormalP4)}},  // Normal4
    {kDendro, SkillType::ChargedAttack, {atk(kNormalP5)}},  // Charged
    {kDendro, SkillType::PlungingAttackInAction, {atk(kNormalP7)}},  // Plunging1
    {kDendro, SkillType::PlungingAttackOnGround, {atk(kNormalP8)}},  // Plunging2
    {kDendro, SkillType::PlungingAttackOnGround, {atk(kNormalP9)}},  // Plunging3
    {kDendro, SkillType::ElementalSkill, {atk(kSkillP1)}},  // E1
    {kDendro, SkillType::ElementalSkill, {atk(kSkillP2)}},  // E2
    {kDendro, SkillType::ElementalSkill, {atk(kSkillP3), em(kSkillP4)}},  // E3
};
// This table and the next are bonuses for E3, not hits, so they have no row in kRows; damage_entry
// reads them through value(). This one is for a count of one Pyro member, the next for two.
constexpr Param kBurstP1 = {{0.1488, 0.16, 0.1711, 0.186, 0.1972, 0.2083, 0.2232, 0.2381, 0.253, 0.2678, 0.2827, 0.2976, 0.3162, 0.3348, 0.3534}, TalentGroup::Burst};
constexpr Param kBurstP2 = {{0.2232, 0.2399, 0.2567, 0.279, 0.2957, 0.3125, 0.3348, 0.3571, 0.3794, 0.4018, 0.4241, 0.4464, 0.4743, 0.5022, 0.5301}, TalentGroup::Burst};
constexpr int kTriKarma = 10;

// Any entry gets its row, but the extras below are reserved for E3, which is why other indices
// leave early. The two sources after that are independent: the Pyro bonus needs its option, the
// passive needs its talent flag.
HitSpec damage_entry(const CharacterCommon& c, Attribute& g, int index, const OptionValues& o, DamageBuilder& b) {
  const HitSpec hit = apply_row(row_at(kRows, index), c, b);
  if (index != kTriKarma) return hit;
  if (o.flag("q_bonus")) {
    // The constellation's extra member is added before clamping. A count of 1 becomes 2, a count
    // of 2 becomes 3 and is cut back to 2, and a count of 0 becomes 1. Without the q_bonus flag
    // none of this runs.
    const int pyro = std::clamp(o.integer("q_bonus_count") + (c.constellation >= 1 ? 1 : 0), 0, 2);
    // Burst tables are used to raise a skill hit, so the size of this bonus follows the burst
    // talent, not the skill talent. A count of zero adds no line.
    if (pyro > 0) b.add_bonus("纳西妲：心景幻成", value(pyro == 1 ? kBurstP1 : kBurstP2, c));
  }
  if (c.has_talent2) {
    // The floor at zero keeps mastery below 200 from turning into a penalty.
    const double beyond = std::max(own_mastery(g) - 200.0, 0.0);
    // Both caps are met at the same point, 1,000 mastery: 800 beyond gives 0.8 here and 0.24 crit
    // rate below. At 600 mastery the two are 0.4 and 0.12.
    b.add_bonus("天赋2：慧明缘觉智论", std::min(0.001 * beyond, 0.8));
    b.add_critical("天赋2：慧明缘觉智论", std::min(0.0003 * beyond, 0.24));
  }
  return hit;
}

// The Stem of Manifest Inference: mastery by the enemies marked (option c4_e_count).
constexpr double kStemMastery[5] = {0.0, 100.0, 120.0, 140.0, 160.0};

struct Options {
  double stem_mastery;
  bool c2, c2_def_minus;
};

std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues& o) {
  const int marked = std::clamp(o.integer("c4_e_count"), 0, 4);
  const Options v{c.constellation >= 4 ? kStemMastery[marked] : 0.0, c.constellation >= 2,
                  c.constellation >= 2 && o.flag("c2_quicken")};
  if (v.stem_mastery == 0 && !v.c2) return nullptr;
  return make_effect(v, [](const Options& v, Attribute& g) {
    if (v.stem_mastery > 0) g.add_value(AttributeName::ElementalMastery, "纳西妲四命：比量现行之茎", v.stem_mastery);
    if (v.c2) nahida::add_c2(g, "纳西妲二命：正等善见之根", v.c2_def_minus);
  });
}

const bool registered = register_character(CharacterName::Nahida, {create_effect, damage_entry});

}  // namespace

}  // namespace zelo
