// Chasca: Anemo bow. Her Shadowhunt Shells (E3) and the Shining Shells of the
// party's elements (E4*) count as charged attacks; Talent2* are the shots of
// her second passive at 150% of those shells.
#include <algorithm>

#include "core/characters/anemo/character_table.h"

namespace zelo {

namespace {

using namespace kit;
constexpr Element kElectro = Element::Electro;
constexpr Element kPyro = Element::Pyro;
constexpr Element kCryo = Element::Cryo;
constexpr Element kAnemo = Element::Anemo;
constexpr Element kHydro = Element::Hydro;
constexpr Element kPhysical = Element::Physical;

constexpr TalentTable kNormalP1 = {0.4801, 0.5192, 0.5582, 0.6141, 0.6531, 0.6978, 0.7592, 0.8206,
                                   0.882,  0.949,  1.016,  1.083,  1.15,   1.2169, 1.2839};
constexpr TalentTable kNormalP2 = {0.4459, 0.4822, 0.5185, 0.5703, 0.6066, 0.6481, 0.7051, 0.7622,
                                   0.8192, 0.8814, 0.9436, 1.0058, 1.068,  1.1303, 1.1925};
constexpr TalentTable kNormalP3 = {0.297,  0.3211, 0.3453, 0.3799, 0.404,  0.4317, 0.4696, 0.5076,
                                   0.5456, 0.587,  0.6285, 0.6699, 0.7114, 0.7528, 0.7942};
constexpr TalentTable kNormalP4 = {0.2547, 0.2754, 0.2961, 0.3257, 0.3465, 0.3702, 0.4027, 0.4353,
                                   0.4679, 0.5034, 0.539,  0.5745, 0.61,   0.6456, 0.6811};
constexpr TalentTable kNormalP5 = {0.4386, 0.4743, 0.51,   0.561,  0.5967, 0.6375, 0.6936, 0.7497,
                                   0.8058, 0.867,  0.9282, 0.9894, 1.0506, 1.1118, 1.173};
constexpr TalentTable kNormalP6 = {1.24,  1.333, 1.426, 1.55, 1.643, 1.736, 1.86, 1.984,
                                   2.108, 2.232, 2.356, 2.48, 2.635, 2.79,  2.945};
constexpr TalentTable kNormalP7 = {0.5683, 0.6145, 0.6608, 0.7269, 0.7731, 0.826,  0.8987, 0.9714,
                                   1.0441, 1.1234, 1.2027, 1.282,  1.3612, 1.4405, 1.5198};
constexpr TalentTable kNormalP8 = {1.1363, 1.2288, 1.3213, 1.4535, 1.5459, 1.6517, 1.797, 1.9423,
                                   2.0877, 2.2462, 2.4048, 2.5634, 2.7219, 2.8805, 3.039};
constexpr TalentTable kNormalP9 = {1.4193, 1.5349, 1.6504, 1.8154, 1.931,  2.063,  2.2445, 2.4261,
                                   2.6076, 2.8057, 3.0037, 3.2018, 3.3998, 3.5979, 3.7959};
constexpr TalentTable kSkillP1 = {0.6,  0.645, 0.69, 0.75, 0.795, 0.84, 0.9,  0.96,
                                  1.02, 1.08,  1.14, 1.2,  1.275, 1.35, 1.425};
constexpr TalentTable kSkillP2 = {0.36,  0.387, 0.414, 0.45, 0.477, 0.504, 0.54, 0.576,
                                  0.612, 0.648, 0.684, 0.72, 0.765, 0.81,  0.855};
constexpr TalentTable kSkillP3 = {0.488,  0.5246, 0.5612, 0.61,  0.6466, 0.6832, 0.732, 0.7808,
                                  0.8296, 0.8784, 0.9272, 0.976, 1.037,  1.098,  1.159};
constexpr TalentTable kSkillP4 = {1.6657, 1.7906, 1.9156, 2.0822, 2.2071, 2.332,  2.4986, 2.6652,
                                  2.8317, 2.9983, 3.1649, 3.3314, 3.5397, 3.7479, 3.9561};
constexpr TalentTable kBurstP1 = {0.88,  0.946, 1.012, 1.1,  1.166, 1.232, 1.32, 1.408,
                                  1.496, 1.584, 1.672, 1.76, 1.87,  1.98,  2.09};
constexpr TalentTable kBurstP2 = {1.034,  1.1116, 1.1891, 1.2925, 1.3701,   1.4476, 1.551, 1.6544,
                                  1.7578, 1.8612, 1.9646, 2.068,  2.1973, 2.3265, 2.4558};
constexpr TalentTable kBurstP3 = {2.068,  2.2231, 2.3782, 2.585, 2.7401, 2.8952, 3.102, 3.3088,
                                  3.5156, 3.7224, 3.9292, 4.136, 4.3945, 4.653,  4.9115};
constexpr TalentTable kSkillP3x1_5 = table_times(kSkillP3, 1.5);
constexpr TalentTable kSkillP4x1_5 = table_times(kSkillP4, 1.5);

const Entry kEntries[] = {
    atk(kNormalP1, NA, kPhysical),    // Normal1
    atk(kNormalP2, NA, kPhysical),    // Normal2
    atk(kNormalP3, NA, kPhysical),    // Normal3
    atk(kNormalP4, NA, kPhysical),    // Normal4
    atk(kNormalP5, CA, kPhysical),    // Charged1
    atk(kNormalP6, CA, kAnemo),       // Charged2
    atk(kNormalP7, PA, kPhysical),    // Plunging1
    atk(kNormalP8, PG, kPhysical),    // Plunging2
    atk(kNormalP9, PG, kPhysical),    // Plunging3
    atk(kSkillP1, ES, kAnemo),        // E1
    atk(kSkillP2, NA, kAnemo),        // E2
    atk(kSkillP3, CA, kAnemo),        // E3
    atk(kSkillP4, CA, kPyro),         // E4Pyro
    atk(kSkillP4, CA, kHydro),        // E4Hydro
    atk(kSkillP4, CA, kCryo),         // E4Cryo
    atk(kSkillP4, CA, kElectro),      // E4Electro
    atk(kBurstP1, EB, kAnemo),        // Q1
    atk(kBurstP2, EB, kAnemo),        // Q2
    atk(kBurstP3, EB, kPyro),         // Q3Pyro
    atk(kBurstP3, EB, kHydro),        // Q3Hydro
    atk(kBurstP3, EB, kCryo),         // Q3Cryo
    atk(kBurstP3, EB, kElectro),      // Q3Electro
    atk(kSkillP3x1_5, CA, kAnemo),    // Talent2
    atk(kSkillP4x1_5, CA, kPyro),     // Talent2Pyro
    atk(kSkillP4x1_5, CA, kHydro),    // Talent2Hydro
    atk(kSkillP4x1_5, CA, kCryo),     // Talent2Cryo
    atk(kSkillP4x1_5, CA, kElectro),  // Talent2Electro
};
constexpr int kShell = 11;                            // E3
constexpr int kFirstShining = 12, kLastShining = 15;  // E4Pyro .. E4Electro
// Spirit of the Radiant Shadow: Shining Shell bonus by stacks.
constexpr double kRadiantShadow[4] = {0.0, 0.15, 0.35, 0.65};

HitSpec damage_entry(const CharacterCommon& c, Attribute&, int index, const OptionValues& o, DamageBuilder& b) {
  const HitSpec hit = fill(kEntries, c, index, b);
  const bool shining = index >= kFirstShining && index <= kLastShining;
  if (shining && c.has_talent1) {
    // The second constellation brings one stack on entering the field.
    const int stacks = std::clamp(o.integer("element_count") + (c.constellation >= 2 ? 1 : 0), 0, 3);
    if (stacks > 0) b.add_bonus("天赋1：子弹的戏法", kRadiantShadow[stacks]);
  }
  const double fatal_rounds = o.number("c6_rate");
  if ((shining || index == kShell) && c.constellation >= 6 && fatal_rounds > 0.0)
    b.add_critical_damage("六命：相决，斗争的荣光", 1.2 * fatal_rounds);
  return hit;
}

const bool registered = register_character(CharacterName::Chasca, {nullptr, damage_entry});

}  // namespace

}  // namespace zelo
