// Sayu: Anemo claymore. The Fuufuu Windwheel and its kick carry an absorbed
// element; her sixth constellation lets her own mastery feed the Daruma's
// hits and heals.
#include "core/characters/anemo/sayu.h"

#include <algorithm>

#include "core/character/entry_rows.h"

namespace zelo {

namespace {

using namespace rows;
using namespace sayu;
constexpr Element kElectro = Element::Electro;
constexpr Element kPyro = Element::Pyro;
constexpr Element kCryo = Element::Cryo;
constexpr Element kAnemo = Element::Anemo;
constexpr Element kHydro = Element::Hydro;
constexpr Element kPhysical = Element::Physical;

// Fifteen talent levels per table, as fractions of ATK: 0.7224 in the first column is 72.24%. P3
// and P4 hold equal numbers but stay apart because Normal31 and Normal32 are separate hits.
constexpr Param kNormalP1 = {{0.7224, 0.7812, 0.84, 0.924, 0.9828, 1.05, 1.1424, 1.2348, 1.3272, 1.428, 1.5435, 1.6793, 1.8152, 1.951, 2.0992}, TalentGroup::Normal};
constexpr Param kNormalP2 = {{0.7138, 0.7719, 0.83, 0.913, 0.9711, 1.0375, 1.1288, 1.2201, 1.3114, 1.411, 1.5251, 1.6593, 1.7935, 1.9278, 2.0742}, TalentGroup::Normal};
constexpr Param kNormalP3 = {{0.4343, 0.4697, 0.505, 0.5555, 0.5909, 0.6313, 0.6868, 0.7424, 0.7979, 0.8585, 0.9279, 1.0096, 1.0913, 1.1729, 1.262}, TalentGroup::Normal};
constexpr Param kNormalP4 = {{0.4343, 0.4697, 0.505, 0.5555, 0.5909, 0.6313, 0.6868, 0.7424, 0.7979, 0.8585, 0.9279, 1.0096, 1.0913, 1.1729, 1.262}, TalentGroup::Normal};
constexpr Param kNormalP5 = {{0.9813, 1.0611, 1.141, 1.2551, 1.335, 1.4263, 1.5518, 1.6773, 1.8028, 1.9397, 2.0966, 2.2811, 2.4656, 2.6501, 2.8514}, TalentGroup::Normal};
constexpr Param kNormalP6 = {{0.6255, 0.6764, 0.7273, 0.8, 0.8509, 0.9091, 0.9891, 1.0691, 1.1491, 1.2364, 1.3364, 1.454, 1.5716, 1.6892, 1.8175}, TalentGroup::Normal};
constexpr Param kNormalP7 = {{1.1309, 1.223, 1.315, 1.4465, 1.5386, 1.6438, 1.7884, 1.9331, 2.0777, 2.2355, 2.4163, 2.6289, 2.8416, 3.0542, 3.2862}, TalentGroup::Normal};
constexpr Param kNormalP10 = {{0.7459, 0.8066, 0.8673, 0.954, 1.0147, 1.0841, 1.1795, 1.2749, 1.3703, 1.4744, 1.5785, 1.6826, 1.7866, 1.8907, 1.9948}, TalentGroup::Normal};
constexpr Param kNormalP11 = {{1.4914, 1.6128, 1.7342, 1.9077, 2.0291, 2.1678, 2.3586, 2.5493, 2.7401, 2.9482, 3.1563, 3.3644, 3.5725, 3.7806, 3.9887}, TalentGroup::Normal};
constexpr Param kNormalP12 = {{1.8629, 2.0145, 2.1662, 2.3828, 2.5344, 2.7077, 2.946, 3.1842, 3.4225, 3.6825, 3.9424, 4.2023, 4.4623, 4.7222, 4.9821}, TalentGroup::Normal};
constexpr Param kSkillP1 = {{0.36, 0.387, 0.414, 0.45, 0.477, 0.504, 0.54, 0.576, 0.612, 0.648, 0.684, 0.72, 0.765, 0.81, 0.855}, TalentGroup::Skill};
constexpr Param kSkillP3 = {{1.584, 1.7028, 1.8216, 1.98, 2.0988, 2.2176, 2.376, 2.5344, 2.6928, 2.8512, 3.0096, 3.168, 3.366, 3.564, 3.762}, TalentGroup::Skill};
constexpr Param kSkillP4 = {{2.176, 2.3392, 2.5024, 2.72, 2.8832, 3.0464, 3.264, 3.4816, 3.6992, 3.9168, 4.1344, 4.352, 4.624, 4.896, 5.168}, TalentGroup::Skill};
// Repeated by the four E4 rows, one for each element, as P5 is by the four E5 rows. Changing a
// number here changes all four elements.
constexpr Param kSkillP2 = {{0.168, 0.1806, 0.1932, 0.21, 0.2226, 0.2352, 0.252, 0.2688, 0.2856, 0.3024, 0.3192, 0.336, 0.357, 0.378, 0.399}, TalentGroup::Skill};
constexpr Param kSkillP5 = {{0.7616, 0.8187, 0.8758, 0.952, 1.0091, 1.0662, 1.1424, 1.2186, 1.2947, 1.3709, 1.447, 1.5232, 1.6184, 1.7136, 1.8088}, TalentGroup::Skill};
constexpr Param kBurstP1 = {{1.168, 1.2556, 1.3432, 1.46, 1.5476, 1.6352, 1.752, 1.8688, 1.9856, 2.1024, 2.2192, 2.336, 2.482, 2.628, 2.774}, TalentGroup::Burst};
constexpr Param kBurstP3 = {{0.9216, 0.9907, 1.0598, 1.152, 1.2211, 1.2902, 1.3824, 1.4746, 1.5667, 1.6589, 1.751, 1.8432, 1.9584, 2.0736, 2.1888}, TalentGroup::Burst};
// Flat healing, not a ratio, and so passed to flat_part; given to atk() it would multiply ATK by
// hundreds. It pairs with P3: 1000 ATK in the first column heals 921.6 + 577.3388 = 1498.9388.
constexpr Param kBurstP2 = {{577.3388, 635.0807, 697.6345, 765, 837.1774, 914.1666, 995.9677, 1082.5804, 1174.0051, 1270.2417, 1371.29, 1477.1501, 1587.8221, 1703.3059, 1823.6016}, TalentGroup::Burst};
constexpr Param kBurstP6 = {{0.7987, 0.8586, 0.9185, 0.9984, 1.0583, 1.1182, 1.1981, 1.278, 1.3578, 1.4377, 1.5176, 1.5974, 1.6973, 1.7971, 1.897}, TalentGroup::Burst};
// The flat half of the second heal, paired with the ratio in P6. In the first column 1000 ATK
// gives 798.7 + 500.3603 = 1299.0603 before the sixth constellation. P4, the ratio of the Daruma's
// hit, comes from the header.
constexpr Param kBurstP5 = {{500.3603, 550.4033, 604.6165, 663, 725.5537, 792.2777, 863.1719, 938.2364, 1017.4711, 1100.8761, 1188.4513, 1280.1968, 1376.1125, 1476.1985, 1580.4547}, TalentGroup::Burst};

// Indices count from zero through this list, and three of them are written out below as constants.
// The burst rows alternate between damage and healing, so the hit at 23 and the heal at 24 sit
// side by side but take their extras through different builder calls.
constexpr EntryRow kRows[] = {
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP1)}},  // Normal1
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP2)}},  // Normal2
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP3)}},  // Normal31
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP4)}},  // Normal32
    {kPhysical, SkillType::NormalAttack, {atk(kNormalP5)}},  // Normal4
    {kPhysical, SkillType::ChargedAttack, {atk(kNormalP6)}},  // Charged1
    {kPhysical, SkillType::ChargedAttack, {atk(kNormalP7)}},  // Charged2
    {kPhysical, SkillType::PlungingAttackInAction, {atk(kNormalP10)}},  // Plunging1
    {kPhysical, SkillType::PlungingAttackOnGround, {atk(kNormalP11)}},  // Plunging2
    {kPhysical, SkillType::PlungingAttackOnGround, {atk(kNormalP12)}},  // Plunging3
    {kAnemo, SkillType::ElementalSkill, {atk(kSkillP1)}},  // E1
    {kAnemo, SkillType::ElementalSkill, {atk(kSkillP3)}},  // E2
    {kAnemo, SkillType::ElementalSkill, {atk(kSkillP4)}},  // E3
    {kPyro, SkillType::ElementalSkill, {atk(kSkillP2)}},  // E4Pyro
    {kElectro, SkillType::ElementalSkill, {atk(kSkillP2)}},  // E4Electro
    {kCryo, SkillType::ElementalSkill, {atk(kSkillP2)}},  // E4Cryo
    {kHydro, SkillType::ElementalSkill, {atk(kSkillP2)}},  // E4Hydro
    {kPyro, SkillType::ElementalSkill, {atk(kSkillP5)}},  // E5Pyro
    {kElectro, SkillType::ElementalSkill, {atk(kSkillP5)}},  // E5Electro
    {kCryo, SkillType::ElementalSkill, {atk(kSkillP5)}},  // E5Cryo
    {kHydro, SkillType::ElementalSkill, {atk(kSkillP5)}},  // E5Hydro
    {kAnemo, SkillType::ElementalBurst, {atk(kBurstP1)}},  // Q1
    {Element::Physical, SkillType::NoneType, {atk(kBurstP3), flat_part(kBurstP2)}, HitKind::Heal},  // QHeal1
    {kAnemo, SkillType::ElementalBurst, {atk(kBurstP4)}},  // Q2
    {Element::Physical, SkillType::NoneType, {atk(kBurstP6), flat_part(kBurstP5)}, HitKind::Heal},  // QHeal2
};
// Index of E2 in kRows. A row inserted above it moves the kick and both Daruma positions, so the
// three constants have to be updated together; nothing at compile time ties them to the rows.
constexpr int kPressKick = 11;
constexpr int kDaruma = 23;
// Index of QHeal2, the last row. QHeal1 at 22 is the heal on activation and is left out of the
// sixth constellation's bonus.
constexpr int kDarumaHeal = 24;

// Applies the row, then adds constellation extras by comparing the index. The options parameter is
// unnamed because no extra here depends on a switch: the constellation level and the index decide
// them, and mastery sets the size of those from the sixth.
HitSpec damage_entry(const CharacterCommon& c, Attribute& g, int index, const OptionValues&, DamageBuilder& b) {
  const HitSpec hit = apply_row(row_at(kRows, index), c, b);
  // Adds 3.3% damage bonus to the row at index 11 alone; the other skill rows pass through
  // unchanged.
  if (index == kPressKick && c.constellation >= 2) b.add_bonus("二命：理清逃跑路线", 0.033);
  if (c.constellation >= 6) {
    constexpr const char* kLabel = "六命：呼呼大睡时间";
    // Mastery becomes extra ATK ratio, 0.2% per point: 800 mastery adds 1.6 to the table's ratio.
    // The cap of 4.0 is reached at 2000 mastery, and points beyond that add nothing.
    if (index == kDaruma) b.add_atk_ratio(kLabel, std::min(0.002 * own_mastery(g), 4.0));
    // A heal takes a flat amount here where the hit takes a ratio, so ATK does not scale it: 800
    // mastery adds 2400. The cap of 6000 also falls at 2000 mastery, and the two limits should
    // move together if the mastery ceiling changes.
    if (index == kDarumaHeal) b.add_extra_damage(kLabel, std::min(3.0 * own_mastery(g), 6000.0));
  }
  // The HitSpec leaves as the row defined it, since the extras went into the builder and do not
  // touch element or skill type.
  return hit;
}

// Runs during static initialization. With a null effect factory the constellation bonuses stay
// inside damage_entry and reach single hits, not the character's attributes.
const bool registered = register_character(CharacterName::Sayu, {nullptr, damage_entry});

}  // namespace

}  // namespace zelo
