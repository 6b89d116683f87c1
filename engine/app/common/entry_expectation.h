// The expected value of one of a character's damage entries on an assembled
// simple graph, the figure of the damage table's expected column: the entry
// fills a builder as it does for the calculator, and the hit is read as the
// target functions read theirs.
#pragma once

#include <optional>
#include <string>

#include "core/attribute/simple_graph.h"
#include "core/character/character.h"
#include "core/damage/damage_result.h"
#include "core/damage/enemy.h"
#include "core/options/option_values.h"

namespace zelo {

// An entry of the character's list (CharacterStatic::entries), with the
// reaction its figure is taken for (none: the plain hit).
struct EntryRead {
  int index = 0;
  std::optional<HitReaction> reaction;
};

// The entry options at the catalogue's defaults, as a new plan starts with
// them ("NoConfig" would read every flag as off).
ConfigValue default_skill_options(const CharacterCommon& c);

// Whether the entry's hit, with these options, carries the reaction's result.
// Read on an empty graph: a hit's element and kind follow from the character
// and the options, not from the stats.
bool entry_has_reaction(const CharacterCommon& c, int index, const ConfigValue& skill, HitReaction r);

// "reaction `melt` does not apply to damage entry 7 (`Charged`) of HuTao"
std::string reaction_refusal(const CharacterCommon& c, int index, HitReaction r);

// The expectation of the entry's hit, or of its reaction's result; fails
// naming both when the hit carries no such reaction.
double entry_expectation(const CharacterCommon& c, SimpleGraph& g, const EntryRead& e, const ConfigValue& skill,
                         const Enemy& enemy);

}  // namespace zelo
