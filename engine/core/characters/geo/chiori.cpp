// Chiori: Geo sword. Her skill and burst scale on ATK and DEF; E3 is Kinu,
// the doll of her second and fourth constellations (170% of Tamoto). Her
// sixth constellation adds DEF to her normal attacks.
#include "core/characters/anemo/character_table.h"

namespace zelo {

namespace {

using namespace kit;
constexpr Element kGeo = Element::Geo;
constexpr Element kPhysical = Element::Physical;

constexpr TalentTable kNormalP1 = {0.4941, 0.5343, 0.5745, 0.632,  0.6722, 0.7182, 0.7814, 0.8446,
                                   0.9078, 0.9767, 1.0457, 1.1146, 1.1836, 1.2525, 1.3214};
constexpr TalentTable kNormalP2 = {0.4683, 0.5065, 0.5446, 0.599,  0.6372, 0.6807, 0.7406, 0.8005,
                                   0.8604, 0.9258, 0.9911, 1.0565, 1.1218, 1.1872, 1.2525};
constexpr TalentTable kNormalP3 = {0.3042, 0.3289, 0.3537, 0.389,  0.4138, 0.4421, 0.481, 0.5199,
                                   0.5588, 0.6013, 0.6437, 0.6861, 0.7286, 0.771,  0.8135};
constexpr TalentTable kNormalP4 = {0.3042, 0.3289, 0.3537, 0.389,  0.4138, 0.4421, 0.481, 0.5199,
                                   0.5588, 0.6013, 0.6437, 0.6861, 0.7286, 0.771,  0.8135};
constexpr TalentTable kNormalP5 = {0.7512, 0.8124, 0.8735, 0.9609, 1.022,  1.0919, 1.188, 1.2841,
                                   1.3802, 1.485,  1.5898, 1.6946, 1.7995, 1.9043, 2.0091};
constexpr TalentTable kNormalP6 = {0.5431, 0.5873, 0.6315, 0.6947, 0.7389, 0.7894, 0.8588, 0.9283,
                                   0.9978, 1.0736, 1.1493, 1.2251, 1.3009, 1.3767, 1.4525};
constexpr TalentTable kNormalP7 = {0.5431, 0.5873, 0.6315, 0.6947, 0.7389, 0.7894, 0.8588, 0.9283,
                                   0.9978, 1.0736, 1.1493, 1.2251, 1.3009, 1.3767, 1.4525};
constexpr TalentTable kNormalP9 = {0.6393, 0.6914, 0.7434, 0.8177, 0.8698, 0.9293, 1.011, 1.0928,
                                   1.1746, 1.2638, 1.353,  1.4422, 1.5314, 1.6206, 1.7098};
constexpr TalentTable kNormalP10 = {1.2784, 1.3824, 1.4865, 1.6351, 1.7392, 1.8581, 2.0216, 2.1851,
                                    2.3486, 2.527,  2.7054, 2.8838, 3.0622, 3.2405, 3.4189};
constexpr TalentTable kNormalP11 = {1.5968, 1.7267, 1.8567, 2.0424, 2.1723, 2.3209, 2.5251, 2.7293,
                                    2.9336, 3.1564, 3.3792, 3.602,  3.8248, 4.0476, 4.2704};
constexpr TalentTable kSkillP1 = {0.8208, 0.8824, 0.9439, 1.026,  1.0876, 1.1491, 1.2312, 1.3133,
                                  1.3954, 1.4774, 1.5595, 1.6416, 1.7442, 1.8468, 1.9494};
constexpr TalentTable kSkillP2 = {1.026,  1.103,  1.1799, 1.2825, 1.3595, 1.4364, 1.539, 1.6416,
                                  1.7442, 1.8468, 1.9494, 2.052,  2.1803, 2.3085, 2.4368};
constexpr TalentTable kSkillP5 = {1.4928, 1.6048, 1.7167, 1.866,  1.978,  2.0899, 2.2392, 2.3885,
                                  2.5378, 2.687,  2.8363, 2.9856, 3.1722, 3.3588, 3.5454};
constexpr TalentTable kSkillP6 = {1.866,  2.006, 2.1459, 2.3325, 2.4725, 2.6124, 2.799, 2.9856,
                                  3.1722, 3.3588, 3.5454, 3.732,  3.9653, 4.1985, 4.4318};
constexpr TalentTable kBurstP1 = {2.5632, 2.7554, 2.9477, 3.204,  3.3962, 3.5885, 3.8448, 4.1011,
                                  4.3574, 4.6138, 4.8701, 5.1264, 5.4468, 5.7672, 6.0876};
constexpr TalentTable kBurstP2 = {3.204,  3.4443, 3.6846, 4.005, 4.2453, 4.4856, 4.806, 5.1264,
                                  5.4468, 5.7672, 6.0876, 6.408, 6.8085, 7.209,  7.6095};
constexpr TalentTable kNormalP3P4 = table_sum(kNormalP3, kNormalP4);
constexpr TalentTable kNormalP6P7 = table_sum(kNormalP6, kNormalP7);
constexpr TalentTable kSkillP1x1_7 = table_times(kSkillP1, 1.7);
constexpr TalentTable kSkillP2x1_7 = table_times(kSkillP2, 1.7);

const Entry kEntries[] = {
    atk(kNormalP1, NA, kPhysical),                              // Normal1
    atk(kNormalP2, NA, kPhysical),                              // Normal2
    atk(kNormalP3, NA, kPhysical),                              // Normal31
    atk(kNormalP4, NA, kPhysical),                              // Normal32
    atk(kNormalP3P4, NA, kPhysical),                            // Normal3
    atk(kNormalP5, NA, kPhysical),                              // Normal4
    atk(kNormalP6, CA, kPhysical),                              // Charged11
    atk(kNormalP7, CA, kPhysical),                              // Charged12
    atk(kNormalP6P7, CA, kPhysical),                            // Charged1
    atk(kNormalP9, PA, kPhysical),                              // Plunging1
    atk(kNormalP10, PG, kPhysical),                             // Plunging2
    atk(kNormalP11, PG, kPhysical),                             // Plunging3
    atk_and(kSkillP1, Scale::Def, kSkillP2, ES, kGeo),          // E1
    atk_and(kSkillP5, Scale::Def, kSkillP6, ES, kGeo),          // E2
    atk_and(kSkillP1x1_7, Scale::Def, kSkillP2x1_7, ES, kGeo),  // E3
    atk_and(kBurstP1, Scale::Def, kBurstP2, EB, kGeo),          // Q1
};

HitSpec damage_entry(const CharacterCommon& c, Attribute&, int index, const OptionValues&, DamageBuilder& b) {
  const HitSpec hit = fill(kEntries, c, index, b);
  if (hit.skill == NA && c.constellation >= 6) b.add_def_ratio("六命：万理一空", 2.35);
  return hit;
}

// The Finishing Touch: a Geo construct in the party (option talent2).
std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues& o) {
  if (!c.has_talent2 || !o.flag("talent2")) return nullptr;
  return make_effect(
      0, [](const int&, Attribute& g) { g.add_value(AttributeName::BonusGeo, "千织天赋2：锦上添花", 0.2); });
}

const bool registered = register_character(CharacterName::Chiori, {create_effect, damage_entry});

}  // namespace

}  // namespace zelo
