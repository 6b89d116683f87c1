// The scanners' interchange format ("GOOD") and the program's artifact file,
// both ways, for the command line's `convert`. The facts of the mapping (keys,
// units, main-stat values) are one table, engine/data/good_format.json, that
// the interface reads as well; the interface converts on its own because it
// must import without waiting for the engine module, and the command line has
// no script runtime. One table of refusal cases (tests/fixtures) holds both
// readers to the same results and words.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "api/json_parse.h"

namespace zelo {

// Output keeps the order the file formats give their keys.
using OrderedJson = nlohmann::ordered_json;

// Artifacts of a readable file left out, by reason ("unknownSet", "rarity",
// "slot") and key (set key, rarity, or "set slot").
struct GoodSkip {
  std::string reason;
  std::string key;
  int count = 0;
};

// A piece the game could not have given (the artifact check), left out by name:
// entry "artifacts[12]", piece "GladiatorsNostalgia flower +20", reason the
// check's words.
struct GoodRefusal {
  std::string entry;
  std::string piece;
  std::string reason;
};

struct GoodToZelo {
  OrderedJson file;  // the program's artifact file: version "1" and the slot lists
  std::vector<GoodSkip> skipped;
  std::vector<GoodRefusal> refused;
};

// Reads a file in the scanners' format, version 1 or 2. The first problem
// anywhere refuses the whole file with EngineError
// "Wrong format: <entry>: <reason>"; artifacts the program cannot hold
// (unknown sets, rarities without main-stat values, pieces a set lacks) are
// left out and counted; pieces that fail the artifact check are left out by
// name, and the rest is converted.
GoodToZelo good_to_zelo(const Json& good);

struct ZeloToGood {
  OrderedJson file;  // the scanners' format, version 2, source "Zelo"
  int unknown_sets = 0;  // records whose set key the table does not know, left out
};

// The program's artifact file in the scanners' format; `equip` gives the
// wearer. A malformed record refuses the file like good_to_zelo.
ZeloToGood zelo_to_good(const Json& zelo);

// The main stat's value (program units: fractions for percentages) of a
// format stat key at a rarity and level; false where the game has none.
bool good_main_stat_value(const std::string& good_key, int rarity, int level, double& out);

}  // namespace zelo
