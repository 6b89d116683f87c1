// What the party around the computed character is: states that kits, weapons
// and sets of the newer game read but that no single member's record holds.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace zelo {

// One Moonsign character in the party gives Nascent Gleam, two or more give
// Ascendant Gleam, whose holders also have every Nascent Gleam effect.
enum class Moonsign : std::uint8_t { None, NascentGleam, AscendantGleam };
inline constexpr std::array<std::string_view, 3> kMoonsignNames = {"None", "NascentGleam", "AscendantGleam"};

// True when the party's level reaches what an effect names.
constexpr bool at_least(Moonsign have, Moonsign need) { return static_cast<int>(have) >= static_cast<int>(need); }

// The reactions whose damage several party members contribute to.
enum class LunarReaction : std::uint8_t { LunarCharged, LunarCrystallize };
inline constexpr std::array<std::string_view, 2> kLunarReactionNames = {"LunarCharged", "LunarCrystallize"};

// Another member's own contribution to a Lunar reaction, as the player reads
// it off that member: its non-critical damage and its CRIT figures.
struct LunarContributor {
  LunarReaction reaction = LunarReaction::LunarCharged;
  double damage = 0.0;
  double crit_rate = 0.0;
  double crit_damage = 0.0;
};
// A strike counts the four largest contributions; the computed character is one.
inline constexpr std::size_t kMaxOtherContributors = 3;

struct PartyState {
  Moonsign moonsign = Moonsign::None;
  // The party holds at least two Hexerei characters.
  bool secret_rite = false;
  // This character has finished its Witch's Homework (it is Hexerei).
  bool witch_homework = false;
  std::vector<LunarContributor> contributors;
};

}  // namespace zelo
