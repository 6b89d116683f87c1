// Gorou: Geo bow. His burst scales on DEF, and his second passive adds DEF
// scaling to his skill and burst.
#include "core/characters/geo/gorou.h"

#include "core/characters/anemo/character_table.h"

namespace zelo {

namespace {

using namespace kit;
using namespace gorou;
constexpr Element kGeo = Element::Geo;
constexpr Element kPhysical = Element::Physical;

constexpr TalentTable kNormalP1 = {0.3775, 0.4083, 0.439, 0.4829, 0.5136, 0.5488, 0.597, 0.6453,
                                   0.6936, 0.7463, 0.799, 0.8517, 0.9043, 0.957,  1.0097};
constexpr TalentTable kNormalP2 = {0.3715, 0.4018, 0.432,  0.4752, 0.5054, 0.54,   0.5875, 0.635,
                                   0.6826, 0.7344, 0.7862, 0.8381, 0.8899, 0.9418, 0.9936};
constexpr TalentTable kNormalP3 = {0.4945, 0.5348, 0.575,  0.6325, 0.6728, 0.7188, 0.782, 0.8453,
                                   0.9085, 0.9775, 1.0465, 1.1155, 1.1845, 1.2535, 1.3225};
constexpr TalentTable kNormalP4 = {0.59,   0.638,  0.686,  0.7546, 0.8026, 0.8575, 0.933, 1.0084,
                                   1.0839, 1.1662, 1.2485, 1.3308, 1.4132, 1.4955, 1.5778};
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
constexpr TalentTable kSkillP1 = {1.072,  1.1524, 1.2328, 1.34,  1.4204, 1.5008, 1.608, 1.7152,
                                  1.8224, 1.9296, 2.0368, 2.144, 2.278,  2.412,  2.546};
constexpr TalentTable kBurstP1 = {0.9822, 1.0558, 1.1295, 1.2277, 1.3014, 1.375,  1.4732, 1.5715,
                                  1.6697, 1.7679, 1.8661, 1.9643, 2.0871, 2.2099, 2.3326};

const Entry kEntries[] = {
    atk(kNormalP1, NA, kPhysical),  // Normal1
    atk(kNormalP2, NA, kPhysical),  // Normal2
    atk(kNormalP3, NA, kPhysical),  // Normal3
    atk(kNormalP4, NA, kPhysical),  // Normal4
    atk(kNormalP5, CA, kPhysical),  // Charged1
    atk(kNormalP6, CA, kGeo),       // Charged2
    atk(kNormalP7, PA, kPhysical),  // Plunging1
    atk(kNormalP8, PG, kPhysical),  // Plunging2
    atk(kNormalP9, PG, kPhysical),  // Plunging3
    atk(kSkillP1, ES, kGeo),        // E1
    def(kBurstP1, EB, kGeo),        // Q1
    def(kBurstP2, EB, kGeo),        // Q2
};

HitSpec damage_entry(const CharacterCommon& c, Attribute&, int index, const OptionValues&, DamageBuilder& b) {
  const HitSpec hit = fill(kEntries, c, index, b);
  if (c.has_talent2) {
    if (hit.skill == ES) b.add_def_ratio("天赋2：报恩之守", kSkillDefBonus);
    if (hit.skill == EB) b.add_def_ratio("天赋2：报恩之守", kBurstDefBonus);
  }
  return hit;
}

const bool registered = register_character(CharacterName::Gorou, {nullptr, damage_entry});

}  // namespace

}  // namespace zelo
