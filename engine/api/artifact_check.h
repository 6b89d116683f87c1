// The one artifact check: what the game can give a piece, from the table the
// interface reads as well (engine/data/good_format.json). Requests, the
// command line's converter and the interface's readers and store apply the
// same rules with the same words, held together by one table of cases
// (tests/fixtures/bad_artifacts.json).
#pragma once

#include <optional>
#include <string>

#include "core/artifact/artifact.h"

namespace zelo {

// What is wrong with a piece: the field, the value found and what the game
// allows, as "invalid value for `<field>`: <value>, expected <expected>" words it.
struct ArtifactDefect {
  std::string field;  // "level", "star", "main_stat", "sub_stats"
  std::string value;
  std::string expected;
};

// Rarity 1 to 5, level up to the rarity's highest, a main stat the slot rolls
// within the table's values for the rarity, at most four sub stats from the pool,
// none repeated or equal to the main stat, each between one lowest roll and
// the highest roll times the rolls the level allows (within display rounding).
// Rarities without roll tiers in the table get the wide ranges alone.
std::optional<ArtifactDefect> artifact_defect(const Artifact& a);

// "<field> <value>, expected <expected>": a defect in a report line.
std::string defect_text(const ArtifactDefect& d);

// The most rolls a sub stat can have had at a level: one at the start and one
// per four levels.
int sub_stat_rolls_at(int level);

}  // namespace zelo
