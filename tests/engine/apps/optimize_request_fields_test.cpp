// The single optimisation request's run fields (how many threads, which
// share of the search to run), its set filter and its extra minimums.
#include <gtest/gtest.h>

#include "api/decode.h"
#include "api/operations.h"
#include "api/records.h"
#include "core/common/error.h"

namespace zelo {
namespace {

// Each test decodes a JSON request through decode_optimize_artifact_interface and checks either
// the fields that come out or the error that is raised. The helper here builds one valid Hu Tao
// request and sets a single top-level field on it, so what a test sees can be traced to that
// field; a null field name gives the plain request. Tests for another character overwrite the name
// afterwards, before decoding. Where an error's place matters, the request is kept in a variable,
// decoded, and then handed to path_in with the place the error carries.
Json request_with(const char* field, Json value) {
  Json r = {{"character",
             {{"name", "HuTao"}, {"level", 90}, {"ascend", false}, {"constellation", 0}, {"skill1", 9}, {"skill2", 9},
              {"skill3", 9}, {"params", "NoConfig"}}},
            {"weapon", {{"name", "StaffOfHoma"}, {"level", 90}, {"ascend", false}, {"refine", 1}, {"params", "NoConfig"}}},
            {"target_function", {{"name", "MaxATK"}, {"params", "NoConfig"}}},
            {"buffs", Json::array()}};
  // A null field skips the assignment, so the value passed with it is ignored and the request has
  // no extra key at all.
  if (field) r[field] = std::move(value);
  return r;
}

// A field left out must decode to an empty optional, not to a default number, so that callers can
// tell "not given" from a chosen value.
TEST(OptimizeRequestFields, ThreadsAndPartAreRead) {
  const OptimizeArtifactInterface none = decode_optimize_artifact_interface(request_with(nullptr, nullptr));
  EXPECT_FALSE(none.threads.has_value());
  EXPECT_FALSE(none.part.has_value());
  // Comparing the optional with 3 also checks that it is present, since an empty optional never
  // equals a value.
  EXPECT_EQ(decode_optimize_artifact_interface(request_with("threads", 3)).threads, 3);
  const OptimizeArtifactInterface part =
      decode_optimize_artifact_interface(request_with("part", {{"index", 2}, {"count", 4}}));
  ASSERT_TRUE(part.part.has_value());
  // The index counts from 0: index 2 of count 4 is the third of four shares, and 3 would be the
  // last one accepted.
  EXPECT_EQ(part.part->index, 2u);
  EXPECT_EQ(part.part->count, 4u);
}

// The thread cases sit just outside each end of the range, at 0 and 257. For a part, index 3 of
// count 3 fails because the index must stay below the count, and count 0 leaves no index that
// could be valid.
TEST(OptimizeRequestFields, OutOfRangeValuesFailWithTheirReason) {
  struct Case {
    const char* field;
    Json value;
    const char* message;
  };
  const Case cases[] = {
      {"threads", 0, "threads must be from 1 to 256, got 0"},
      {"threads", 257, "threads must be from 1 to 256, got 257"},
      {"part", {{"index", 3}, {"count", 3}},
       "part index 3 of count 3: the count must be from 1 to 256 and the index below it"},
      {"part", {{"index", 0}, {"count", 0}},
       "part index 0 of count 0: the count must be from 1 to 256 and the index below it"},
  };
  for (const Case& c : cases) {
    try {
      decode_optimize_artifact_interface(request_with(c.field, c.value));
      // Reached only if decoding did not throw; without it an accepted bad value would pass
      // unnoticed. The failure is not fatal, so the remaining cases still run.
      ADD_FAILURE() << c.message << ": accepted";
    } catch (const EngineError& e) {
      // Compares the characters of the whole message; EXPECT_EQ on two C strings would compare
      // their addresses.
      EXPECT_STREQ(e.what(), c.message);
    }
  }
  // A part needs both numbers.
  EXPECT_THROW(decode_optimize_artifact_interface(request_with("part", {{"index", 0}})), EngineError);
}


TEST(OptimizeRequestFields, SetFilterIsReadAndOptional) {
  // The constraint is dereferenced without a check, so this also relies on an empty object
  // decoding to a constraint that is present but has no filter.
  EXPECT_FALSE(decode_optimize_artifact_interface(request_with("constraint", Json::object()))
                   .constraint->set_filter.has_value());
  const OptimizeArtifactInterface r = decode_optimize_artifact_interface(request_with(
      "constraint", parse_json(R"({"set_filter": {"include": [{"name": "CrimsonWitchOfFlames", "pieces": 4}],
        "exclude": [{"name": "GladiatorsFinale", "pieces": 2}, {"name": "TheExile", "pieces": 4}],
        "exclude_rainbow": true}})")));
  // A reference into r, which therefore has to stay alive for the checks below.
  const SetFilterConfig& f = *r.constraint->set_filter;
  ASSERT_EQ(f.include.size(), 1u);
  EXPECT_EQ(f.include[0].name, ArtifactSetName::CrimsonWitchOfFlames);
  EXPECT_EQ(f.include[0].pieces, 4);
  ASSERT_EQ(f.exclude.size(), 2u);
  EXPECT_EQ(f.exclude[0].name, ArtifactSetName::GladiatorsFinale);
  EXPECT_EQ(f.exclude[0].pieces, 2);
  EXPECT_EQ(f.exclude[1].pieces, 4);
  EXPECT_TRUE(f.exclude_rainbow);
  // Every part of the filter may be left out.
  const SetFilterConfig empty =
      *decode_optimize_artifact_interface(request_with("constraint", {{"set_filter", Json::object()}}))
           .constraint->set_filter;
  // This filter was copied out, not referenced, because the request it came from was a temporary
  // that is gone by now. Lists left out read as empty and the flag as false.
  EXPECT_TRUE(empty.include.empty());
  EXPECT_TRUE(empty.exclude.empty());
  EXPECT_FALSE(empty.exclude_rainbow);
}

// A bad pick fails with its reason, pointing at the value that is wrong.
TEST(OptimizeRequestFields, BadSetFilterPicksNameTheirPlace) {
  // `where` is the full path from the root of the request, with list positions from 0: a bad
  // second pick under exclude ends in exclude[1].
  struct Case {
    Json filter;
    const char* message;
    const char* where;
  };
  const Case cases[] = {
      {parse_json(R"({"include": [{"name": "CrimsonWitchOfFlames", "pieces": 3}]})"),
       "invalid value: pieces 3, expected 2 or 4", ".constraint.set_filter.include[0].pieces"},
      {parse_json(R"({"exclude": [{"name": "GladiatorsFinale", "pieces": 2}, {"name": "Empty", "pieces": 2}]})"),
       "invalid value: set Empty, expected a set with bonuses", ".constraint.set_filter.exclude[1].name"},
  };
  for (const Case& c : cases) {
    // Decoding and path_in must get the same object, since the place held by the error is looked
    // up in it.
    const Json request = request_with("constraint", {{"set_filter", c.filter}});
    try {
      decode_optimize_artifact_interface(request);
      ADD_FAILURE() << c.message << ": accepted";
    } catch (const DecodeError& e) {
      EXPECT_STREQ(e.what(), c.message);
      // If the place is not found in the request, the fallback text turns that into an ordinary
      // mismatch that prints, instead of reading an empty optional.
      EXPECT_EQ(path_in(request, e.at()).value_or("(nowhere)"), c.where);
    }
  }
  // In turn: a pick without a name, a number where the flag belongs, and a set name that does not
  // exist. Only the kind of error is checked here, not its text.
  for (const char* bad : {R"({"include": [{"pieces": 2}]})", R"({"exclude_rainbow": 1})",
                          R"({"include": [{"name": "Nobody", "pieces": 2}]})"})
    EXPECT_THROW(decode_optimize_artifact_interface(request_with("constraint", {{"set_filter", parse_json(bad)}})),
                 EngineError)
        << bad;
}

TEST(OptimizeRequestFields, PanelMinimumsAreReadByFieldName) {
  const OptimizeArtifactInterface r = decode_optimize_artifact_interface(request_with(
      "constraint", parse_json(R"({"extra_minimums": [{"stat": "shield_strength", "min": 0.3},
                                                       {"stat": "bonus_hydro", "min": 0.5}]})")));
  ASSERT_EQ(r.constraint->extra_minimums.size(), 2u);
  // The decoded stat is an index into kPanelStatNames. Reading the name back through the table
  // keeps the test independent of the order of its fields.
  EXPECT_STREQ(kPanelStatNames[r.constraint->extra_minimums[0].stat], "shield_strength");
  EXPECT_EQ(r.constraint->extra_minimums[0].min, 0.3);
  EXPECT_STREQ(kPanelStatNames[r.constraint->extra_minimums[1].stat], "bonus_hydro");
  const Json bad = request_with("constraint", parse_json(R"({"extra_minimums": [{"stat": "speed", "min": 1}]})"));
  try {
    decode_optimize_artifact_interface(bad);
    ADD_FAILURE() << "an unknown panel field was accepted";
  } catch (const DecodeError& e) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test: 0
    // on a match, npos otherwise. The names listed after `def` may change without breaking it.
    EXPECT_EQ(std::string(e.what()).rfind("unknown panel field `speed`, expected one of `atk`, `def`", 0), 0u) << e.what();
    EXPECT_EQ(path_in(bad, e.at()).value_or("(nowhere)"), ".constraint.extra_minimums[0].stat");
  }
  // A panel item without its minimum is refused; there is no default of 0.
  EXPECT_THROW(decode_optimize_artifact_interface(
                   request_with("constraint", parse_json(R"({"extra_minimums": [{"stat": "hp"}]})"))),
               EngineError);
}

// Items naming `entry` are damage-entry minimums, beside the panel ones in the
// same list; a reaction is optional. HuTao's and Keqing's entries hit with
// their options at the defaults (attacks infused), so a normal attack reacts.
TEST(OptimizeRequestFields, EntryMinimumsAreReadBesidePanelOnes) {
  const OptimizeArtifactInterface r = decode_optimize_artifact_interface(request_with(
      "constraint", parse_json(R"({"extra_minimums": [{"entry": 7, "min": 5000, "reaction": "vaporize"},
                                                       {"stat": "hp", "min": 30000},
                                                       {"entry": 12, "min": 20000},
                                                       {"entry": 0, "min": 1, "reaction": "melt"}]})")));
  // The one JSON list is split by kind: hp alone lands here, and the other three items go to
  // entry_minimums in their original order. The item at list position 2 is thus e[1], and the one
  // at position 3 is e[2].
  ASSERT_EQ(r.constraint->extra_minimums.size(), 1u);
  EXPECT_STREQ(kPanelStatNames[r.constraint->extra_minimums[0].stat], "hp");
  const std::vector<EntryMinimum>& e = r.constraint->entry_minimums;
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(e[0].entry, 7);
  EXPECT_EQ(e[0].min, 5000);
  EXPECT_EQ(e[0].reaction, HitReaction::Vaporize);
  EXPECT_EQ(e[1].entry, 12);
  EXPECT_FALSE(e[1].reaction.has_value());
  EXPECT_EQ(e[2].reaction, HitReaction::Melt);
  Json keqing = request_with("constraint", parse_json(R"({"extra_minimums": [{"entry": 0, "min": 1, "reaction": "aggravate"},
                                                                              {"entry": 11, "min": 1, "reaction": "aggravate"}]})"));
  // The name must change before decoding, because the entries and the reactions they allow depend
  // on the character. The weapon stays as it was.
  keqing["character"]["name"] = "Keqing";
  EXPECT_EQ(decode_optimize_artifact_interface(keqing).constraint->entry_minimums.size(), 2u);
}

// A bad entry item fails with its reason, pointing at the value that is wrong.
TEST(OptimizeRequestFields, BadEntryMinimumsNameTheirPlace) {
  // The character is part of the case because entry counts and allowed reactions differ between
  // characters. The minimums stay as text so that each number reaches parse_json exactly as
  // written.
  struct Case {
    const char* character;
    const char* minimums;
    const char* message;
    const char* where;
  };
  // Entry 14 is the first past HuTao's last, 13, and its path says [1] because the valid hp item
  // before it counts too. 18446744073709551615 is too large for a signed 64-bit integer and is
  // reported as the largest one, 9223372036854775807. An item with both `stat` and `entry` is
  // blamed as a whole, so its path stops at the item.
  const Case cases[] = {
      {"HuTao", R"([{"stat": "hp", "min": 1}, {"entry": 14, "min": 1}])",
       "damage entry 14 out of range: HuTao has entries 0 to 13", ".constraint.extra_minimums[1].entry"},
      {"Keqing", R"([{"entry": 19, "min": 1}])", "damage entry 19 out of range: Keqing has entries 0 to 18",
       ".constraint.extra_minimums[0].entry"},
      {"HuTao", R"([{"entry": -1, "min": 1}])", "invalid value: damage entry -1, expected an index from 0",
       ".constraint.extra_minimums[0].entry"},
      {"HuTao", R"([{"entry": 18446744073709551615, "min": 1}])",
       "invalid value: damage entry 9223372036854775807, expected an index from 0", ".constraint.extra_minimums[0].entry"},
      {"HuTao", R"([{"entry": 1.5, "min": 1}])", "invalid type: floating point `1.5`, expected a damage entry index",
       ".constraint.extra_minimums[0].entry"},
      {"HuTao", R"([{"entry": 3, "min": 1, "reaction": "swirl"}])",
       "unknown reaction `swirl`, expected one of `melt`, `vaporize`, `spread`, `aggravate`",
       ".constraint.extra_minimums[0].reaction"},
      {"HuTao", R"([{"entry": 3, "min": 1, "reaction": "spread"}])",
       "reaction `spread` does not apply to damage entry 3 (`Normal4`) of HuTao", ".constraint.extra_minimums[0].reaction"},
      {"Keqing", R"([{"entry": 11, "min": 1}, {"entry": 11, "min": 1, "reaction": "vaporize"}])",
       "reaction `vaporize` does not apply to damage entry 11 (`E1`) of Keqing", ".constraint.extra_minimums[1].reaction"},
      // A heal carries no reaction.
      {"Bennett", R"([{"entry": 17, "min": 1, "reaction": "melt"}])",
       "reaction `melt` does not apply to damage entry 17 (`QHeal`) of Bennett", ".constraint.extra_minimums[0].reaction"},
      {"HuTao", R"([{"entry": 3, "stat": "hp", "min": 1}])",
       "an extra minimum names a panel field (`stat`) or a damage entry (`entry`), not both",
       ".constraint.extra_minimums[0]"},
  };
  for (const Case& c : cases) {
    Json request = request_with("constraint", {{"extra_minimums", parse_json(c.minimums)}});
    request["character"]["name"] = c.character;
    try {
      decode_optimize_artifact_interface(request);
      ADD_FAILURE() << c.minimums << ": accepted";
    } catch (const DecodeError& e) {
      EXPECT_STREQ(e.what(), c.message) << c.minimums;
      EXPECT_EQ(path_in(request, e.at()).value_or("(nowhere)"), c.where) << c.minimums;
    }
  }
  // Through the operation, a team member's item is named by its whole place.
  Json team = {{"single_interfaces",
                Json::array({request_with(nullptr, nullptr),
                             request_with("constraint", parse_json(R"({"extra_minimums": [{"entry": 20, "min": 1}]})"))})},
               {"weights", Json::array({1, 1})}};
  try {
    // The place is given from the operation's argument list: [0] is the team, and
    // single_interfaces[1] its second member, the only one with a constraint. It arrives as text
    // at the end of the message, so no path_in is needed.
    call_operation("TeamOptimizationWasm.optimize_team2", Json::array({team, Json::array()}));
    ADD_FAILURE() << "a team member's entry out of range was accepted";
  } catch (const EngineError& e) {
    EXPECT_STREQ(e.what(), "damage entry 20 out of range: HuTao has entries 0 to 13 at "
                           "`[0].single_interfaces[1].constraint.extra_minimums[0].entry`");
  }
  // In turn: no minimum, a minimum that is text, a reaction that is a number, an item that is not
  // an object, and an object where the list belongs.
  for (const char* bad : {R"([{"entry": 3}])", R"([{"entry": 3, "min": "high"}])", R"([{"entry": 3, "min": 1, "reaction": 1}])",
                          R"([3])", R"({"entry": 3, "min": 1})"})
    EXPECT_THROW(decode_optimize_artifact_interface(request_with("constraint", {{"extra_minimums", parse_json(bad)}})),
                 EngineError)
        << bad;
}

}  // namespace
}  // namespace zelo
