// The engine's artifact record and slots.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "core/attribute/vocabulary.h"
#include "core/catalog/roster.h"

namespace zelo {

// The numeric values index kArtifactSlotNames, so both lists must keep the same order: Sand is 2
// and names entry 2.
enum class ArtifactSlotName : std::uint8_t { Flower, Feather, Sand, Goblet, Head };
inline constexpr std::array<std::string_view, 5> kArtifactSlotNames = {"Flower", "Feather", "Sand", "Goblet",
                                                                       "Head"};

using StatValue = std::pair<StatName, double>;

// A default record is a level 0, five-star flower of the Empty set whose main stat adds nothing.
struct Artifact {
  ArtifactSetName set_name = ArtifactSetName::Empty;
  ArtifactSlotName slot = ArtifactSlotName::Flower;
  std::int32_t level = 0;
  std::int32_t star = 5;
  std::vector<StatValue> sub_stats;  // at most four
  StatValue main_stat{StatName::HPFixed, 0.0};
  std::uint64_t id = 0;
};

}  // namespace zelo
