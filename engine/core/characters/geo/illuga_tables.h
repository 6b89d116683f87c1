// Illuga's talent parameters of the game, at the game's full precision, and
// the numbers of Nightingale's Song his effect and party buff share.
#pragma once

#include <algorithm>

#include "core/character/entry_rows.h"

namespace zelo::illuga {

inline constexpr rows::Param kNormalP1 = {{0.473662, 0.512216, 0.55077, 0.605847, 0.644401, 0.688462, 0.749047, 0.809632, 0.870217, 0.936309, 1.002401, 1.068494, 1.134586, 1.200679, 1.266771}, TalentGroup::Normal};
inline constexpr rows::Param kNormalP2 = {{0.485255, 0.524753, 0.56425, 0.620675, 0.660172, 0.705313, 0.76738, 0.829448, 0.891515, 0.959225, 1.026935, 1.094645, 1.162355, 1.230065, 1.297775}, TalentGroup::Normal};
inline constexpr rows::Param kNormalP3 = {{0.31433, 0.339915, 0.3655, 0.40205, 0.427635, 0.456875, 0.49708, 0.537285, 0.57749, 0.62135, 0.66521, 0.70907, 0.75293, 0.79679, 0.84065}, TalentGroup::Normal};
inline constexpr rows::Param kNormalP4 = {{0.31433, 0.339915, 0.3655, 0.40205, 0.427635, 0.456875, 0.49708, 0.537285, 0.57749, 0.62135, 0.66521, 0.70907, 0.75293, 0.79679, 0.84065}, TalentGroup::Normal};
inline constexpr rows::Param kNormalP5 = {{0.762786, 0.824873, 0.88696, 0.975656, 1.037743, 1.1087, 1.206266, 1.303831, 1.401397, 1.507832, 1.614267, 1.720702, 1.827138, 1.933573, 2.040008}, TalentGroup::Normal};
inline constexpr rows::Param kNormalP6 = {{1.11026, 1.20063, 1.291, 1.4201, 1.51047, 1.61375, 1.75576, 1.89777, 2.03978, 2.1947, 2.34962, 2.50454, 2.65946, 2.81438, 2.9693}, TalentGroup::Normal};
inline constexpr rows::Param kNormalP8 = {{0.639324, 0.691362, 0.7434, 0.81774, 0.869778, 0.92925, 1.011024, 1.092798, 1.174572, 1.26378, 1.352988, 1.442196, 1.531404, 1.620612, 1.70982}, TalentGroup::Normal};
inline constexpr rows::Param kNormalP9 = {{1.278377, 1.382431, 1.486485, 1.635134, 1.739187, 1.858106, 2.02162, 2.185133, 2.348646, 2.527025, 2.705403, 2.883781, 3.062159, 3.240537, 3.418915}, TalentGroup::Normal};
inline constexpr rows::Param kNormalP10 = {{1.596762, 1.726731, 1.8567, 2.04237, 2.172339, 2.320875, 2.525112, 2.729349, 2.933586, 3.15639, 3.379194, 3.601998, 3.824802, 4.047606, 4.27041}, TalentGroup::Normal};
inline constexpr rows::Param kSkillP1 = {{4.8256, 5.18752, 5.54944, 6.032, 6.39392, 6.75584, 7.2384, 7.72096, 8.20352, 8.68608, 9.16864, 9.6512, 10.2544, 10.8576, 11.4608}, TalentGroup::Skill};
inline constexpr rows::Param kSkillP2 = {{2.4128, 2.59376, 2.77472, 3.016, 3.19696, 3.37792, 3.6192, 3.86048, 4.10176, 4.34304, 4.58432, 4.8256, 5.1272, 5.4288, 5.7304}, TalentGroup::Skill};
inline constexpr rows::Param kSkillP3 = {{6.032, 6.4844, 6.9368, 7.54, 7.9924, 8.4448, 9.048, 9.6512, 10.2544, 10.8576, 11.4608, 12.064, 12.818, 13.572, 14.326}, TalentGroup::Skill};
inline constexpr rows::Param kSkillP4 = {{3.016, 3.2422, 3.4684, 3.77, 3.9962, 4.2224, 4.524, 4.8256, 5.1272, 5.4288, 5.7304, 6.032, 6.409, 6.786, 7.163}, TalentGroup::Skill};
inline constexpr rows::Param kBurstP1 = {{8.272, 8.8924, 9.5128, 10.34, 10.9604, 11.5808, 12.408, 13.2352, 14.0624, 14.8896, 15.7168, 16.544, 17.578, 18.612, 19.646}, TalentGroup::Burst};
inline constexpr rows::Param kBurstP2 = {{4.136, 4.4462, 4.7564, 5.17, 5.4802, 5.7904, 6.204, 6.6176, 7.0312, 7.4448, 7.8584, 8.272, 8.789, 9.306, 9.823}, TalentGroup::Burst};
inline constexpr rows::Param kBurstP3 = {{0.336, 0.3612, 0.3864, 0.42, 0.4452, 0.4704, 0.504, 0.5376, 0.5712, 0.6048, 0.6384, 0.672, 0.714, 0.756, 0.798}, TalentGroup::Burst};
inline constexpr rows::Param kBurstP4 = {{2.2592, 2.42864, 2.59808, 2.824, 2.99344, 3.16288, 3.3888, 3.61472, 3.84064, 4.06656, 4.29248, 4.5184, 4.8008, 5.0832, 5.3656}, TalentGroup::Burst};

// Demonhunter's Dusk (second passive): Nightingale's Song adds more of his
// mastery with 1, 2 or 3 Hydro or Geo members, on Geo DMG and on
// Lunar-Crystallize DMG.
inline constexpr double kDuskGeo[3] = {0.07, 0.14, 0.24};
inline constexpr double kDuskCrystallize[3] = {0.48, 0.96, 1.6};

// What one stack of Nightingale's Song adds per point of his mastery, at the
// zero-based burst level, with `members` Hydro or Geo members (0: the second
// passive off).
struct SongShare {
  double geo, crystallize;
};
inline SongShare song_share(int burst_level, int members) {
  SongShare s{talent_value(kBurstP3.values, burst_level), talent_value(kBurstP4.values, burst_level)};
  if (members > 0) {
    const int i = std::min(members, 3) - 1;
    s.geo += kDuskGeo[i];
    s.crystallize += kDuskCrystallize[i];
  }
  return s;
}

// Lightkeeper's Oath (first passive) for Geo DMG, raised by his sixth
// constellation; at Ascendant Gleam it adds mastery too.
struct Oath {
  double crit_rate, crit_damage, mastery;
};
inline constexpr Oath kOath = {0.05, 0.10, 50};
inline constexpr Oath kOathC6 = {0.10, 0.30, 80};

}  // namespace zelo::illuga
