// Flins's numbers shared by his own effects and the buffs he gives his party.
#pragma once

namespace zelo::flins {

// C2 at Ascendant Gleam: Electro RES -25% after his Electro attacks hit.
inline constexpr double kC2ResMinus = 0.25;
// C6: his Lunar-Charged DMG is elevated by 35%; at Ascendant Gleam every
// party member's, his own included, by 10% more.
inline constexpr double kC6OwnElevate = 0.35;
inline constexpr double kC6PartyElevate = 0.10;

}  // namespace zelo::flins
