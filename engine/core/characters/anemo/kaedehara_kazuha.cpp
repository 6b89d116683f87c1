// Kaedehara Kazuha: Anemo sword. His plunge after Chihayaburu (Midare Ranzan)
// is Anemo and carries the absorbed element's extra hit; his sixth
// constellation infuses his attacks after his skill or burst and adds damage
// from his own mastery.
#include "core/characters/anemo/kaedehara_kazuha.h"

#include "core/characters/anemo/character_table.h"

namespace zelo {

namespace {

using namespace kit;
using namespace kaedehara_kazuha;
constexpr Element kElectro = Element::Electro;
constexpr Element kPyro = Element::Pyro;
constexpr Element kCryo = Element::Cryo;
constexpr Element kAnemo = Element::Anemo;
constexpr Element kHydro = Element::Hydro;
constexpr Element kPhysical = Element::Physical;

constexpr TalentTable kNormalP1 = {0.4498, 0.4864, 0.523, 0.5753, 0.6119, 0.6538, 0.7113, 0.7688,
                                   0.8263, 0.8891, 0.961, 1.0456, 1.1302, 1.2147, 1.307};
constexpr TalentTable kNormalP2 = {0.4524, 0.4892, 0.526,  0.5786, 0.6154, 0.6575, 0.7154, 0.7732,
                                   0.8311, 0.8942, 0.9665, 1.0516, 1.1366, 1.2217, 1.3145};
constexpr TalentTable kNormalP3 = {0.258, 0.279, 0.3,    0.33,   0.351,  0.375,  0.408, 0.441,
                                   0.474, 0.51,  0.5513, 0.5998, 0.6483, 0.6968, 0.7497};
constexpr TalentTable kNormalP4 = {0.3096, 0.3348, 0.36,   0.396,  0.4212, 0.45,   0.4896, 0.5292,
                                   0.5688, 0.612,  0.6615, 0.7197, 0.7779, 0.8361, 0.8996};
constexpr TalentTable kNormalP5 = {0.6072, 0.6566, 0.706,  0.7766, 0.826,  0.8825, 0.9602, 1.0378,
                                   1.1155, 1.2002, 1.2973, 1.4114, 1.5256, 1.6398, 1.7643};
constexpr TalentTable kNormalP6 = {0.2537, 0.2744, 0.295,  0.3245, 0.3452, 0.3688, 0.4012, 0.4337,
                                   0.4661, 0.5015, 0.5421, 0.5898, 0.6375, 0.6852, 0.7372};
constexpr TalentTable kNormalP7 = {0.43, 0.465, 0.5,    0.55,   0.585,  0.625,  0.68,  0.735,
                                   0.79, 0.85,  0.9188, 0.9996, 1.0805, 1.1613, 1.2495};
constexpr TalentTable kNormalP8 = {0.7465, 0.8072, 0.868, 0.9548, 1.0156, 1.085, 1.1805, 1.276,
                                   1.3714, 1.4756, 1.595, 1.7353, 1.8757, 2.016, 2.1691};
constexpr TalentTable kNormalP10 = {0.8183, 0.8849, 0.9516, 1.0467, 1.1133, 1.1894, 1.2941, 1.3988,
                                    1.5035, 1.6176, 1.7318, 1.846,  1.9602, 2.0744, 2.1886};
constexpr TalentTable kNormalP12 = {2.0439, 2.2102, 2.3766, 2.6142, 2.7806, 2.9707, 3.2321, 3.4936,
                                    3.755,  4.0402, 4.3254, 4.6106, 4.8957, 5.1809, 5.4661};
constexpr TalentTable kSkillP1 = {1.92,  2.064, 2.208, 2.4,  2.544, 2.688, 2.88, 3.072,
                                  3.264, 3.456, 3.648, 3.84, 4.08,  4.32,  4.56};
constexpr TalentTable kSkillP3 = {2.608,  2.8036, 2.9992, 3.26,  3.4556, 3.6512, 3.912, 4.1728,
                                  4.4336, 4.6944, 4.9552, 5.216, 5.542,  5.868,  6.194};
constexpr TalentTable kBurstP1 = {2.624,  2.8208, 3.0176, 3.28,  3.4768, 3.6736, 3.936, 4.1984,
                                  4.4608, 4.7232, 4.9856, 5.248, 5.576,  5.904,  6.232};
constexpr TalentTable kBurstP3 = {0.36,  0.387, 0.414, 0.45, 0.477, 0.504, 0.54, 0.576,
                                  0.612, 0.648, 0.684, 0.72, 0.765, 0.81,  0.855};
constexpr TalentTable kConst2 = constant_table(2);

const Entry kEntries[] = {
    atk(kNormalP1, NA, kPhysical),   // Normal1
    atk(kNormalP2, NA, kPhysical),   // Normal2
    atk(kNormalP3, NA, kPhysical),   // Normal31
    atk(kNormalP4, NA, kPhysical),   // Normal32
    atk(kNormalP5, NA, kPhysical),   // Normal4
    atk(kNormalP6, NA, kPhysical),   // Normal5
    atk(kNormalP7, CA, kPhysical),   // Charged11
    atk(kNormalP8, CA, kPhysical),   // Charged12
    atk(kNormalP10, PA, kPhysical),  // Plunging1
    atk(kNormalP11, PG, kPhysical),  // Plunging2
    atk(kNormalP12, PG, kPhysical),  // Plunging3
    atk(kNormalP10, PA, kAnemo),     // PlungingE1
    atk(kNormalP11, PG, kAnemo),     // PlungingE2
    atk(kNormalP12, PG, kAnemo),     // PlungingE3
    atk(kConst2, PG, kPyro),         // PlungingPyro
    atk(kConst2, PG, kHydro),        // PlungingHydro
    atk(kConst2, PG, kCryo),         // PlungingCryo
    atk(kConst2, PG, kElectro),      // PlungingElectro
    atk(kSkillP1, ES, kAnemo),       // E1
    atk(kSkillP3, ES, kAnemo),       // E2
    atk(kBurstP1, EB, kAnemo),       // Q1
    atk(kBurstP2, EB, kAnemo),       // Q2
    atk(kBurstP3, EB, kPyro),        // Q3Pyro
    atk(kBurstP3, EB, kHydro),       // Q3Hydro
    atk(kBurstP3, EB, kCryo),        // Q3Cryo
    atk(kBurstP3, EB, kElectro),     // Q3Electro
};

HitSpec damage_entry(const CharacterCommon& c, Attribute& g, int index, const OptionValues& o, DamageBuilder& b) {
  HitSpec hit = fill(kEntries, c, index, b);
  if (c.constellation >= 6 && o.flag("after_e_or_q") && is_infusable(hit.skill)) {
    infuse(hit, kAnemo);
    b.add_bonus("六命：血赤叶红", 0.002 * own_mastery(g));
  }
  return hit;
}

const bool registered = register_character(CharacterName::KaedeharaKazuha, {nullptr, damage_entry});

}  // namespace

}  // namespace zelo
