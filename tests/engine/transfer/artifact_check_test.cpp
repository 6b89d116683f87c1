// The one artifact check through the engine's paths: a request's pieces and
// the converter of the scanners' format. The cases are the table the
// interface's readers and store are tested with, so every path refuses the
// same pieces with the same words.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "api/artifact_check.h"
#include "api/good_format.h"
#include "api/json_parse.h"
#include "api/records.h"
#include "core/artifact/sub_stats.h"
#include "core/common/error.h"

namespace {

using zelo::Json;

// Reads from the source tree named by ZELO_SOURCE_DIR, so the tests do not depend on the directory
// they are started in. Failing to open the file is not reported here; it shows up as a parse error
// on empty text.
Json fixture(const std::string& name) {
  std::ifstream in(std::string(ZELO_SOURCE_DIR) + "/" + name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return Json::parse(s.str());
}

// Parsed once, on first use, and kept for the whole run, so references into it stay valid. It is
// handed out as const, where `[]` must not be given a missing key: a key the tests index has to be
// present in the fixture.
const Json& cases() {
  static const Json j = fixture("tests/fixtures/bad_artifacts.json");
  return j;
}

// Lays a case's fields over the first fine record, so the piece differs from an accepted one in
// those fields alone. Replacement is whole at the top level: a case that changes `mainTag` must
// give its name and its value.
Json over_fine(const Json& fields) {
  Json r = cases()["fine"][0];
  for (const auto& [k, v] : fields.items()) r[k] = v;
  return r;
}

// A record of the program's file as a request's artifact, names mapped by the format table.
Json engine_form(const Json& record, int id) {
  static const Json table = fixture("engine/data/good_format.json");
  const auto engine_name = [](const Json& rows, const Json& program) {
    for (const Json& row : rows)
      if (row["program"] == program) return row["engine"];
    // Without the throw, a name missing from the table would reach the decoder as a null and be
    // refused for the wrong reason.
    throw std::runtime_error("no row for " + program.dump());
  };
  // A request writes a stat as a pair, [engine name, value], where the program's file has an
  // object.
  const auto stat = [&](const Json& s) { return Json::array({engine_name(table["stats"], s["name"]), s["value"]}); };
  Json subs = Json::array();
  for (const Json& s : record["normalTags"]) subs.push_back(stat(s));
  return Json{{"set_name", engine_name(table["sets"], record["setName"])},
              {"slot", engine_name(table["slots"], record["position"])},
              {"level", record["level"]},
              {"star", record["star"]},
              {"main_stat", stat(record["mainTag"])},
              {"sub_stats", subs},
              {"id", id}};
}

std::string decode_failure(const Json& engine_artifact) {
  try {
    // The decoded piece is dropped; only whether it throws, and with which words, is compared.
    zelo::decode_artifact(engine_artifact);
  } catch (const zelo::EngineError& e) {
    return e.what();
  }
  return "accepted";
}

// The scanners' file of the fine records and `extra`, as the exporter writes it.
Json good_file_with(const Json& extra) {
  Json own{{"flower", Json::array()}, {"feather", Json::array()}, {"sand", Json::array()}, {"cup", Json::array()},
           {"head", Json::array()}};
  // `position` doubles as the name of the list, so pieces are grouped by slot here and `extra`
  // lands after the fine ones of its own slot.
  for (const Json& r : cases()["fine"]) own[r["position"].get<std::string>()].push_back(r);
  own[extra["position"].get<std::string>()].push_back(extra);
  return Json::parse(zelo::zelo_to_good(own).file.dump());
}

std::size_t converted(const zelo::GoodToZelo& r) {
  std::size_t n = 0;
  // `at` throws when a slot list is missing, so an absent list cannot pass for an empty one.
  for (const char* slot : {"flower", "feather", "sand", "cup", "head"}) n += r.file.at(slot).size();
  return n;
}

TEST(ArtifactCheck, RequestsRefuseEachBadPieceNamingItsIdAndReason) {
  for (const Json& c : cases()["cases"]) {
    const std::string reason = c["reason"].get<std::string>();
    // A reason opens with the field's name. A reason of the form "level REST" becomes "invalid
    // value for `Artifact.level of artifact 12`: REST", where 12 is the id given to `engine_form`
    // below.
    const std::size_t space = reason.find(' ');
    const std::string expected = "invalid value for `Artifact." + reason.substr(0, space) + " of artifact 12`: " +
                                 reason.substr(space + 1);
    EXPECT_EQ(decode_failure(engine_form(over_fine(c["record"]), 12)), expected) << c["what"];
  }
  for (const Json& c : cases()["accepted"])
    EXPECT_EQ(decode_failure(engine_form(over_fine(c["record"]), 3)), "accepted") << c["what"];
  for (const Json& r : cases()["fine"]) EXPECT_EQ(decode_failure(engine_form(r, 4)), "accepted") << r.dump();
}

TEST(ArtifactCheck, ConverterLeavesOutTheBadPieceByNameAndKeepsTheRest) {
  const std::size_t fine = cases()["fine"].size();
  for (const Json& c : cases()["cases"]) {
    // Cases whose `good` flag is false are not put through the converter; the request test above
    // still covers them.
    if (!c["good"].get<bool>()) continue;
    const Json bad = over_fine(c["record"]);
    const zelo::GoodToZelo r = zelo::good_to_zelo(good_file_with(bad));
    // The count proves that the bad piece is gone and that no fine piece went with it.
    EXPECT_EQ(converted(r), fine) << c["what"];
    // Must stop the test on failure, as the lines below index `refused[0]`.
    ASSERT_EQ(r.refused.size(), 1u) << c["what"];
    EXPECT_EQ(r.refused[0].reason, c["reason"].get<std::string>()) << c["what"];
    // The exporter writes the extra piece after the fine ones of its slot list, in slot order.
    EXPECT_NE(r.refused[0].piece.find("GladiatorsFinale"), std::string::npos) << r.refused[0].piece;
    EXPECT_NE(r.refused[0].piece.find("+" + std::to_string(bad["level"].get<int>())), std::string::npos);
  }
  for (const Json& c : cases()["accepted"]) {
    const zelo::GoodToZelo r = zelo::good_to_zelo(good_file_with(over_fine(c["record"])));
    EXPECT_TRUE(r.refused.empty()) << c["what"] << ": " << (r.refused.empty() ? "" : r.refused[0].reason);
    EXPECT_EQ(converted(r), fine + 1) << c["what"];
  }
}

TEST(ArtifactCheck, RollTiersOfTheTableAreTheSimulationsTiers) {
  const Json table = fixture("engine/data/good_format.json");
  std::map<std::string, std::string> good_key;
  for (const Json& row : table["stats"]) good_key[row["engine"]] = row["good"];
  const std::pair<const char*, zelo::RarityColumn> columns[] = {{"5", zelo::RarityColumn::FiveStar},
                                                                {"4", zelo::RarityColumn::FourStar}};
  for (const auto& [rarity, column] : columns) {
    for (zelo::StatName s : zelo::kSubStatPool) {
      const std::string key = good_key.at(std::string(zelo::kStatNames[static_cast<int>(s)]));
      const Json& tiers = table["subStatRolls"][rarity][key];
      ASSERT_EQ(tiers.size(), 4u) << key;
      // A key ending in an underscore is a percentage, which the table writes in percent and the
      // simulation as a fraction: 0.05 there is compared as 5 here. Flat stats compare unscaled.
      const double scale = key.back() == '_' ? 100 : 1;
      for (int t = 0; t < 4; ++t)
        EXPECT_NEAR(tiers[t].get<double>(), zelo::sub_stat_roll_value(s, t, column) * scale, 1e-9) << key << " " << t;
    }
  }
}

TEST(ArtifactCheck, ListsRefuseAnIdGivenTwiceAndWornPiecesTwoInOneSlot) {
  const Json flower = engine_form(cases()["fine"][0], 7);
  // Shares id 7 with the flower on purpose. The main stat is replaced together with the slot, so
  // the repeated id is the one thing left to refuse.
  Json feather = engine_form(over_fine(Json{{"position", "feather"}, {"mainTag", {{"name", "attackStatic"}, {"value", 311}}}}), 7);
  const auto failure = [](const Json& list) {
    try {
      zelo::decode_artifacts(list);
    } catch (const zelo::EngineError& e) {
      return std::string(e.what());
    }
    return std::string("accepted");
  };
  EXPECT_EQ(failure(Json::array({flower, feather})), "invalid value for `artifacts`: artifact id 7 twice, expected each id once");
  // Changing nothing but the id turns the refusal into acceptance, which pins the cause.
  feather["id"] = 8;
  EXPECT_EQ(failure(Json::array({flower, feather})), "accepted");
  Json second_flower = flower;
  // A different id, so the refusal below can come from the shared slot and not from a repeated id.
  second_flower["id"] = 9;
  try {
    zelo::decode_worn_artifacts(Json::array({flower, second_flower}));
    ADD_FAILURE() << "two flowers worn";
  } catch (const zelo::EngineError& e) {
    EXPECT_NE(std::string(e.what()).find("at most one artifact per slot"), std::string::npos) << e.what();
  }
}

}  // namespace
