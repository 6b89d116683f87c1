// Shikanoin Heizou: Anemo catalyst. Heartstopper Strike grows with its
// Declension stacks (E0 to E3: none to three) and, at four stacks, turns into
// Conviction (E4).
#include "core/characters/anemo/character_table.h"

namespace zelo {

namespace {

using namespace kit;
constexpr Element kElectro = Element::Electro;
constexpr Element kPyro = Element::Pyro;
constexpr Element kCryo = Element::Cryo;
constexpr Element kAnemo = Element::Anemo;
constexpr Element kHydro = Element::Hydro;

constexpr TalentTable kNormalP1 = {0.3747, 0.4028, 0.4309, 0.4684, 0.4965, 0.5246, 0.5621, 0.5996,
                                   0.6371, 0.6745, 0.712,  0.7495, 0.7963, 0.8432, 0.89};
constexpr TalentTable kNormalP2 = {0.3685, 0.3962, 0.4238, 0.4607, 0.4883, 0.5159, 0.5528, 0.5896,
                                   0.6265, 0.6633, 0.7002, 0.737,  0.7831, 0.8292, 0.8752};
constexpr TalentTable kNormalP3 = {0.5106, 0.5489, 0.5872, 0.6383, 0.6765, 0.7148, 0.7659, 0.817,
                                   0.868,  0.9191, 0.9701, 1.0212, 1.085,  1.1489, 1.2127};
constexpr TalentTable kNormalP4 = {0.1478, 0.1589, 0.17,   0.1848, 0.1959, 0.207,  0.2217, 0.2365,
                                   0.2513, 0.2661, 0.2809, 0.2956, 0.3141, 0.3326, 0.3511};
constexpr TalentTable kNormalP5 = {0.1626, 0.1748, 0.187, 0.2033, 0.2155, 0.2277, 0.2439, 0.2602,
                                   0.2764, 0.2927, 0.309, 0.3252, 0.3455, 0.3659, 0.3862};
constexpr TalentTable kNormalP6 = {0.1922, 0.2066, 0.221,  0.2402, 0.2546, 0.269,  0.2883, 0.3075,
                                   0.3267, 0.3459, 0.3651, 0.3844, 0.4084, 0.4324, 0.4564};
constexpr TalentTable kNormalP7 = {0.6145, 0.6606, 0.7067, 0.7681, 0.8142, 0.8603, 0.9217, 0.9832,
                                   1.0446, 1.1061, 1.1675, 1.229,  1.3058, 1.3826, 1.4594};
constexpr TalentTable kNormalP8 = {0.73,  0.7848, 0.8395, 0.9125, 0.9673, 1.022,  1.095, 1.168,
                                   1.241, 1.314,  1.387,  1.46,   1.5513, 1.6425, 1.7338};
constexpr TalentTable kNormalP10 = {0.5683, 0.6145, 0.6608, 0.7269, 0.7731, 0.826,  0.8987, 0.9714,
                                    1.0441, 1.1234, 1.2027, 1.282,  1.3612, 1.4405, 1.5198};
constexpr TalentTable kNormalP11 = {1.1363, 1.2288, 1.3213, 1.4535, 1.5459, 1.6517, 1.797, 1.9423,
                                    2.0877, 2.2462, 2.4048, 2.5634, 2.7219, 2.8805, 3.039};
constexpr TalentTable kNormalP12 = {1.4193, 1.5349, 1.6504, 1.8154, 1.931,  2.063,  2.2445, 2.4261,
                                    2.6076, 2.8057, 3.0037, 3.2018, 3.3998, 3.5979, 3.7959};
constexpr TalentTable kSkillP1 = {2.2752, 2.4458, 2.6165, 2.844,  3.0146, 3.1853, 3.4128, 3.6403,
                                  3.8678, 4.0954, 4.3229, 4.5504, 4.8348, 5.1192, 5.4036};
constexpr TalentTable kBurstP1 = {3.1469, 3.3829, 3.6189, 3.9336, 4.1696, 4.4056, 4.7203, 5.035,
                                  5.3497, 5.6644, 5.9791, 6.2938, 6.6871, 7.0805, 7.4738};
constexpr TalentTable kBurstP2 = {0.2146, 0.2307, 0.2467, 0.2682, 0.2843, 0.3004, 0.3218, 0.3433,
                                  0.3648, 0.3862, 0.4077, 0.4291, 0.4559, 0.4828, 0.5096};
constexpr TalentTable kNormalP4P5P6 = table_sum(table_sum(kNormalP4, kNormalP5), kNormalP6);

const Entry kEntries[] = {
    atk(kNormalP1, NA, kAnemo),      // Normal1
    atk(kNormalP2, NA, kAnemo),      // Normal2
    atk(kNormalP3, NA, kAnemo),      // Normal3
    atk(kNormalP4, NA, kAnemo),      // Normal41
    atk(kNormalP5, NA, kAnemo),      // Normal42
    atk(kNormalP6, NA, kAnemo),      // Normal43
    atk(kNormalP4P5P6, NA, kAnemo),  // Normal4
    atk(kNormalP7, NA, kAnemo),      // Normal5
    atk(kNormalP8, CA, kAnemo),      // Charged1
    atk(kNormalP10, PA, kAnemo),     // Plunging1
    atk(kNormalP11, PG, kAnemo),     // Plunging2
    atk(kNormalP12, PG, kAnemo),     // Plunging3
    atk(kSkillP1, ES, kAnemo),       // E0
    atk(kSkillP1, ES, kAnemo),       // E1
    atk(kSkillP1, ES, kAnemo),       // E2
    atk(kSkillP1, ES, kAnemo),       // E3
    atk(kSkillP1, ES, kAnemo),       // E4
    atk(kBurstP1, EB, kAnemo),       // Q1
    atk(kBurstP2, EB, kPyro),        // Q2Pyro
    atk(kBurstP2, EB, kHydro),       // Q2Hydro
    atk(kBurstP2, EB, kCryo),        // Q2Cryo
    atk(kBurstP2, EB, kElectro),     // Q2Electro
};
constexpr TalentTable kSkillP2 = {0.5688, 0.6115, 0.6541, 0.711,  0.7537, 0.7963, 0.8532, 0.9101,
                                  0.967,  1.0238, 1.0807, 1.1376, 1.2087, 1.2798, 1.3509};
constexpr TalentTable kSkillP3 = {1.1376, 1.2229, 1.3082, 1.422,  1.5073, 1.5926, 1.7064, 1.8202,
                                  1.9339, 2.0477, 2.1614, 2.2752, 2.4174, 2.5596, 2.7018};
constexpr int kHeartstopper0 = 12;  // E0; E1 to E4 follow

HitSpec damage_entry(const CharacterCommon& c, Attribute&, int index, const OptionValues&, DamageBuilder& b) {
  const HitSpec hit = fill(kEntries, c, index, b);
  const int stacks = index - kHeartstopper0;
  if (stacks < 1 || stacks > 4) return hit;
  b.add_atk_ratio("鹿野院平藏：变格", stacks * talent_value(kSkillP2, c.skill2));
  if (stacks == 4) b.add_atk_ratio("鹿野院平藏：正论", talent_value(kSkillP3, c.skill2));
  if (c.constellation >= 6) {
    b.add_critical("六命：奇想天开捕物帐", 0.04 * stacks);
    if (stacks == 4) b.add_critical_damage("六命：奇想天开捕物帐", 0.32);
  }
  return hit;
}

const bool registered = register_character(CharacterName::ShikanoinHeizou, {nullptr, damage_entry});

}  // namespace

}  // namespace zelo
