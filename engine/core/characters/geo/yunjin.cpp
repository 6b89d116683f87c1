// Yunjin: Geo polearm. Her skill scales on DEF; her burst's normal-attack
// bonus reaches the party as the buff YunjinQ.
#include "core/characters/anemo/character_table.h"

namespace zelo {

namespace {

using namespace kit;
constexpr Element kGeo = Element::Geo;
constexpr Element kPhysical = Element::Physical;

constexpr TalentTable kNormalP1 = {0.4051, 0.438,  0.471,  0.5181, 0.5511, 0.5888, 0.6406, 0.6924,
                                   0.7442, 0.8007, 0.8572, 0.9137, 0.9703, 1.0268, 1.0833};
constexpr TalentTable kNormalP2 = {0.4025, 0.4352, 0.468,  0.5148, 0.5476, 0.585,  0.6365, 0.688,
                                   0.7394, 0.7956, 0.8518, 0.9079, 0.9641, 1.0202, 1.0764};
constexpr TalentTable kNormalP3 = {0.2296, 0.2483, 0.267,  0.2937, 0.3124, 0.3338, 0.3631, 0.3925,
                                   0.4219, 0.4539, 0.4859, 0.518,  0.55,   0.5821, 0.6141};
constexpr TalentTable kNormalP4 = {0.2752, 0.2976, 0.32,   0.352,  0.3744, 0.4,    0.4352, 0.4704,
                                   0.5056, 0.544,  0.5824, 0.6208, 0.6592, 0.6976, 0.736};
constexpr TalentTable kNormalP5 = {0.2399, 0.2595, 0.279,  0.3069, 0.3264, 0.3488, 0.3794, 0.4101,
                                   0.4408, 0.4743, 0.5078, 0.5413, 0.5747, 0.6082, 0.6417};
constexpr TalentTable kNormalP6 = {0.2881, 0.3116, 0.335,  0.3685, 0.392,  0.4188, 0.4556, 0.4925,
                                   0.5293, 0.5695, 0.6097, 0.6499, 0.6901, 0.7303, 0.7705};
constexpr TalentTable kNormalP7 = {0.6734, 0.7282, 0.783,  0.8613, 0.9161, 0.9788, 1.0649, 1.151,
                                   1.2371, 1.3311, 1.4251, 1.519,  1.613,  1.7069, 1.8009};
constexpr TalentTable kNormalP8 = {1.2169, 1.316, 1.415,  1.5565, 1.6556, 1.7688, 1.9244, 2.0801,
                                   2.2357, 2.4055, 2.6001, 2.8289, 3.0577, 3.2865, 3.5361};
constexpr TalentTable kNormalP10 = {0.6393, 0.6914, 0.7434, 0.8177, 0.8698, 0.9293, 1.011, 1.0928,
                                    1.1746, 1.2638, 1.353,  1.4422, 1.5314, 1.6206, 1.7098};
constexpr TalentTable kNormalP11 = {1.2784, 1.3824, 1.4865, 1.6351, 1.7392, 1.8581, 2.0216, 2.1851,
                                    2.3486, 2.527,  2.7054, 2.8838, 3.0622, 3.2405, 3.4189};
constexpr TalentTable kNormalP12 = {1.5968, 1.7267, 1.8567, 2.0424, 2.1723, 2.3209, 2.5251, 2.7293,
                                    2.9336, 3.1564, 3.3792, 3.602,  3.8248, 4.0476, 4.2704};
constexpr TalentTable kSkillP3 = {1.4912, 1.603,  1.7149, 1.864,  1.9758, 2.0877, 2.2368, 2.3859,
                                  2.535,  2.6842, 2.8333, 2.9824, 3.1688, 3.3552, 3.5416};
constexpr TalentTable kSkillP4 = {2.6096, 2.8053, 3.001,  3.262,  3.4577, 3.6534, 3.9144, 4.1754,
                                  4.4363, 4.6973, 4.9582, 5.2192, 5.5454, 5.8716, 6.1978};
constexpr TalentTable kSkillP5 = {3.728,  4.0076, 4.2872, 4.66,  4.9396, 5.2192, 5.592, 5.9648,
                                  6.3376, 6.7104, 7.0832, 7.456, 7.922,  8.388,  8.854};
constexpr TalentTable kBurstP1 = {2.44,  2.623, 2.806, 3.05, 3.233, 3.416, 3.66, 3.904,
                                  4.148, 4.392, 4.636, 4.88, 5.185, 5.49,  5.795};

const Entry kEntries[] = {
    atk(kNormalP1, NA, kPhysical),   // Normal1
    atk(kNormalP2, NA, kPhysical),   // Normal2
    atk(kNormalP3, NA, kPhysical),   // Normal31
    atk(kNormalP4, NA, kPhysical),   // Normal32
    atk(kNormalP5, NA, kPhysical),   // Normal41
    atk(kNormalP6, NA, kPhysical),   // Normal42
    atk(kNormalP7, NA, kPhysical),   // Normal5
    atk(kNormalP8, CA, kPhysical),   // Charged
    atk(kNormalP10, PA, kPhysical),  // Plunging1
    atk(kNormalP11, PG, kPhysical),  // Plunging2
    atk(kNormalP12, PG, kPhysical),  // Plunging3
    def(kSkillP3, ES, kGeo),         // E1
    def(kSkillP4, ES, kGeo),         // E2
    def(kSkillP5, ES, kGeo),         // E3
    atk(kBurstP1, EB, kGeo),         // Q1
};

const bool registered = register_character(CharacterName::Yunjin, {nullptr, plain_damage<kEntries>});

}  // namespace

}  // namespace zelo
