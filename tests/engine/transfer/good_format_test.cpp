// The scanners' interchange format on the command line: the same fixture and
// refusal cases as the interface's tests, so both readers agree.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include "api/good_format.h"
#include "api/json_parse.h"
#include "core/catalog/static_data.h"
#include "core/common/error.h"

namespace {

using zelo::Json;

// A file that cannot be opened reads as an empty string, with no error raised here.
std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

const std::string kFixtures = std::string(ZELO_SOURCE_DIR) + "/tests/fixtures/";
Json fixture(const char* name) { return Json::parse(read_file(kFixtures + name)); }

// What one run of the program left behind. `status` is the exit code taken out of the wait status,
// and both streams are held whole.
struct Outcome {
  int status;
  std::string out;
  std::string err;
};

// Runs zelo-engine with `args`, standard output and standard error apart.
Outcome run(const std::string& args) {
  // `mkstemp` writes the chosen name over the X's, so this has to be a writable array. The
  // descriptor is closed at once because the shell opens the file again by name for the
  // redirection.
  char err_path[] = "/tmp/zelo-convert-XXXXXX";
  const int fd = mkstemp(err_path);
  close(fd);
  // The line is read by a shell: `args` is split at its spaces, which is how one string carries
  // the command, the direction and the path. A path passed in must therefore hold no spaces or
  // shell characters.
  const std::string cmd = std::string(ZELO_ENGINE_BIN) + " " + args + " 2>" + err_path;
  FILE* p = popen(cmd.c_str(), "r");
  Outcome r{-1, {}, {}};
  // Output is taken in pieces of up to 4096 bytes until the pipe ends. Draining it before `pclose`
  // lets the program write more than a pipe holds without blocking.
  std::array<char, 4096> buf{};
  std::size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
  // `pclose` waits for the program to end, so the error file is complete when it is read on the
  // next line. `WEXITSTATUS` picks the exit code out of the wait status.
  r.status = WEXITSTATUS(pclose(p));
  r.err = read_file(err_path);
  std::remove(err_path);
  return r;
}

// Writes `text` to a new temporary file and returns its path.
std::string temp_file(const std::string& text) {
  // The caller owns the file and has to remove it.
  char path[] = "/tmp/zelo-good-XXXXXX";
  const int fd = mkstemp(path);
  // The stream takes over the descriptor, so `fclose` both flushes the text and closes the file.
  // It has to come before the return, since another process reads the file by its path.
  FILE* f = fdopen(fd, "w");
  fwrite(text.data(), 1, text.size(), f);
  fclose(f);
  return path;
}

std::size_t count_all(const zelo::OrderedJson& file) {
  std::size_t n = 0;
  for (const char* slot : {"flower", "feather", "sand", "cup", "head"}) n += file.at(slot).size();
  return n;
}

// Gives the first piece worn by `equip`, or null when there is none. The pointer points into
// `list`, so it lasts only as long as that document lives unchanged. `contains` is asked first
// because a piece may have no `equip`, and a const `[]` needs the key to exist.
const zelo::OrderedJson* find_by(const zelo::OrderedJson& list, const std::string& equip) {
  for (const auto& a : list)
    if (a.contains("equip") && a["equip"] == equip) return &a;
  return nullptr;
}

TEST(GoodFormat, HandWrittenScanKeepsValuesWearersAndLocksAndCountsWhatIsLeftOut) {
  const zelo::GoodToZelo r = zelo::good_to_zelo(fixture("good_scan.json"));
  EXPECT_EQ(count_all(r.file), 54u);
  // An entry stands for a reason and key with a count, not for one piece. The loop therefore adds
  // up counts, and the three entries include two pieces of the unknown set and two refused for
  // their rarity.
  ASSERT_EQ(r.skipped.size(), 3u);
  int unknown = 0, rarity = 0;
  for (const zelo::GoodSkip& s : r.skipped) {
    if (s.reason == "unknownSet") {
      EXPECT_EQ(s.key, "NotYetReleasedSet");
      unknown += s.count;
    }
    if (s.reason == "rarity") rarity += s.count;
  }
  EXPECT_EQ(unknown, 2);
  EXPECT_EQ(rarity, 2);

  const auto* flower = find_by(r.file["flower"], "HuTao");
  // Stops here on a null, before the lines below dereference it.
  ASSERT_NE(flower, nullptr);
  EXPECT_EQ((*flower)["setName"], "crimsonWitch");
  EXPECT_EQ((*flower)["mainTag"]["name"], "lifeStatic");
  EXPECT_EQ((*flower)["mainTag"]["value"], 4780);
  EXPECT_EQ((*flower)["lock"], true);
  EXPECT_FALSE(flower->contains("omit")) << "the game's lock is not the exclusion flag";
  EXPECT_FALSE(flower->contains("totalRolls"));
  const auto& subs = (*flower)["normalTags"];
  ASSERT_EQ(subs.size(), 4u);
  EXPECT_EQ(subs[0]["name"], "critical");
  // Percentages arrive as fractions, so 0.105 is 10.5 %, while flat stats such as the 18 ATK below
  // keep their number.
  EXPECT_DOUBLE_EQ(subs[0]["value"].get<double>(), 0.105);
  EXPECT_DOUBLE_EQ(subs[1]["value"].get<double>(), 0.218);
  EXPECT_EQ(subs[2], (zelo::OrderedJson{{"name", "attackStatic"}, {"value", 18}}));

  // An empty sub-stat key is an empty place; the level-4 sands' main value comes from the table.
  for (const auto& a : r.file["sand"]) {
    if (a["setName"] != "wandererTroupe") continue;
    EXPECT_EQ(a["normalTags"].size(), 3u);
    EXPECT_DOUBLE_EQ(a["mainTag"]["value"].get<double>(), 0.166);
  }
}

TEST(GoodFormat, MainStatValuesAtFullLevelAreTheGamesMaxima) {
  struct Case {
    const char* key;
    int rarity;
    int level;
    double value;
  };
  // The interface's stat table holds the same maxima.
  for (const Case& c : {Case{"hp", 5, 20, 4780}, Case{"atk", 5, 20, 311}, Case{"critRate_", 5, 20, 0.311},
                        Case{"critDMG_", 5, 20, 0.622}, Case{"eleMas", 5, 20, 187}, Case{"enerRech_", 5, 20, 0.518},
                        Case{"physical_dmg_", 5, 20, 0.583}, Case{"heal_", 5, 20, 0.359}, Case{"hp", 4, 16, 3571},
                        Case{"def_", 4, 16, 0.435}, Case{"pyro_dmg_", 4, 16, 0.348}, Case{"hp", 5, 0, 717}}) {
    // Starts at a value no stat has, so a call that returns true without filling `v` cannot pass.
    double v = -1;
    ASSERT_TRUE(zelo::good_main_stat_value(c.key, c.rarity, c.level, v)) << c.key;
    EXPECT_DOUBLE_EQ(v, c.value) << c.key << " " << c.rarity << " " << c.level;
  }
  double v = 0;
  // The three ways to get no value: a rarity without a table, a level above the rarity's top (4
  // stars end at 16, so 17 fails), and a stat that is no main stat (`def_` is accepted above, flat
  // `def` is not).
  EXPECT_FALSE(zelo::good_main_stat_value("hp", 2, 0, v));
  EXPECT_FALSE(zelo::good_main_stat_value("hp", 4, 17, v));
  EXPECT_FALSE(zelo::good_main_stat_value("def", 5, 20, v));
}

TEST(GoodFormat, ExportThenImportGivesTheSameFile) {
  const zelo::GoodToZelo first = zelo::good_to_zelo(fixture("good_scan.json"));
  // Dumping and parsing turns the converter's ordered document into the `Json` the exporter takes,
  // as a saved file would.
  const zelo::ZeloToGood exported = zelo::zelo_to_good(Json::parse(first.file.dump()));
  EXPECT_EQ(exported.file["format"], "GOOD");
  EXPECT_EQ(exported.file["version"], 2);
  EXPECT_EQ(exported.file["source"], "Zelo");
  EXPECT_EQ(exported.file["artifacts"].size(), 54u);
  const zelo::GoodToZelo again = zelo::good_to_zelo(Json::parse(exported.file.dump()));
  // Compares the whole document, so a value, wearer or lock lost on either way shows. Nothing is
  // skipped the second time because the pieces left out of the scan never reached `first`.
  EXPECT_EQ(again.file, first.file);
  EXPECT_TRUE(again.skipped.empty());
}

// The format's set key: the English name's words capitalised, apostrophes dropped.
std::string pascal_case(std::string_view name) {
  std::string out;
  bool word_start = true;
  for (const char c : name) {
    // An apostrophe is dropped without starting a new word, unlike a space or hyphen: "Sky's"
    // gives "Skys", not "SkyS".
    if (c == '\'') continue;
    // The cast is needed because the character functions are undefined for negative values, which
    // a plain `char` can hold in UTF-8 text.
    if (!std::isalnum(static_cast<unsigned char>(c))) {
      word_start = true;
      continue;
    }
    out += word_start ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
    word_start = false;
  }
  return out;
}

TEST(GoodFormat, EveryCatalogueSetGoesThereAndBackUnderItsEnglishName) {
  // Each slot is paired with a main stat it can have, so a piece left out is left out for its set
  // and not for its main stat.
  const std::array<std::pair<const char*, const char*>, 5> slots = {
      {{"flower", "hp"}, {"plume", "atk"}, {"sands", "atk_"}, {"goblet", "atk_"}, {"circlet", "critRate_"}}};
  Json good{{"format", "GOOD"}, {"version", 2}, {"source", "t"}, {"artifacts", Json::array()}};
  std::vector<std::string> sent;
  for (const zelo::ArtifactSetStatic& set : zelo::all_artifact_sets()) {
    // The catalogue's placeholder entry is not a set and has no key to send.
    if (set.name == zelo::ArtifactSetName::Empty) continue;
    for (const auto& [slot, main] : slots) {
      good["artifacts"].push_back({{"setKey", pascal_case(set.display_name.en)}, {"slotKey", slot}, {"level", 0},
                                   {"rarity", 4}, {"mainStatKey", main}, {"location", ""}, {"lock", false},
                                   {"substats", Json::array()}});
      sent.push_back(pascal_case(set.display_name.en) + " " + slot);
    }
  }
  const zelo::GoodToZelo in = zelo::good_to_zelo(good);
  // Only pieces a set does not have are left out: the four prayers sets are circlets alone.
  int left_out = 0;
  for (const zelo::GoodSkip& s : in.skipped) {
    EXPECT_EQ(s.reason, "slot") << s.key;
    EXPECT_EQ(s.key.rfind("Prayers", 0), 0u) << s.key;
    left_out += s.count;
  }
  // Four sets that lack four of the five slots: 4 x 4 = 16.
  EXPECT_EQ(left_out, 16);
  EXPECT_EQ(count_all(in.file), sent.size() - 16);

  const zelo::ZeloToGood out = zelo::zelo_to_good(Json::parse(in.file.dump()));
  EXPECT_EQ(out.unknown_sets, 0);
  std::vector<std::string> back;
  for (const auto& a : out.file["artifacts"])
    back.push_back(a["setKey"].get<std::string>() + " " + a["slotKey"].get<std::string>());
  std::vector<std::string> kept;
  // Applies the same rule to the list sent: a key starting with "Prayers" stays only as a circlet,
  // other keys stay in full.
  std::copy_if(sent.begin(), sent.end(), std::back_inserter(kept),
               [](const std::string& k) { return k.rfind("Prayers", 0) != 0 || k.ends_with(" circlet"); });
  // The pieces were sent set by set but come back grouped by slot, so both lists are sorted before
  // they are compared.
  std::sort(kept.begin(), kept.end());
  std::sort(back.begin(), back.end());
  EXPECT_EQ(back, kept);
  // Named one by one so that a set missing from the catalogue fails: the comparison above takes
  // its keys from that same catalogue and would not notice. `rfind(newcomer, 0) == 0` tests for a
  // prefix, and five matches mean all five slots.
  for (const char* newcomer : {"ADayCarvedFromRisingWinds", "AubadeOfMorningstarAndMoon", "CelestialGift",
                               "DisenchantmentInDeepShadow", "NightOfTheSkysUnveiling", "SilkenMoonsSerenade"})
    EXPECT_EQ(std::count_if(back.begin(), back.end(), [&](const std::string& k) { return k.rfind(newcomer, 0) == 0; }),
              5)
        << newcomer;
}

TEST(GoodFormat, RefusesTheSharedBadCasesWithTheirFirstReason) {
  const Json refusals = fixture("good_refusals.json");
  for (const Json& c : refusals["cases"]) {
    // A case brings either a whole `file` or just an `artifact`. For the latter, a sound envelope
    // gets the fine pieces and, after them, a copy of the first with the case's fields laid over
    // it, so the envelope and the other pieces give no cause for refusal.
    Json file = c.contains("file") ? c["file"] : Json{{"format", "GOOD"}, {"version", 2}, {"source", "t"}};
    if (c.contains("artifact")) {
      file["artifacts"] = refusals["fine"];
      Json bad = refusals["fine"][0];
      for (const auto& [k, v] : c["artifact"].items()) bad[k] = v;
      file["artifacts"].push_back(bad);
    }
    try {
      zelo::good_to_zelo(file);
      ADD_FAILURE() << c["what"] << " was accepted";
    } catch (const zelo::EngineError& e) {
      EXPECT_EQ(std::string(e.what()), "Wrong format: " + c["reason"].get<std::string>()) << c["what"];
    }
  }
  // Version 1 of the format is taken as well as version 2.
  Json fine{{"format", "GOOD"}, {"version", 1}, {"source", "t"}, {"artifacts", refusals["fine"]}};
  EXPECT_EQ(count_all(zelo::good_to_zelo(fine).file), 3u);
}

TEST(GoodFormat, RefusesAMalformedOwnFileNamingTheEntry) {
  const Json bad = Json::parse(R"({"flower": [{"setName": "crimsonWitch", "position": "flower",
      "mainTag": {"name": "lifeStatic", "value": 4780}, "normalTags": [{"name": "crit", "value": 0.1}],
      "level": 20, "star": 5}]})");
  try {
    zelo::zelo_to_good(bad);
    ADD_FAILURE() << "accepted";
  } catch (const zelo::EngineError& e) {
    // "crit" is not one of the file's stat names; the critical rate is called "critical" there.
    // The message has to name the slot list and the index in it.
    EXPECT_EQ(std::string(e.what()), "Wrong format: flower[0]: normalTags is not a stat value");
  }
}

TEST(GoodFormat, CommandLineConvertsBothWays) {
  const std::string scan = kFixtures + "good_scan.json";
  const Outcome to_zelo = run("convert good2zelo " + scan);
  ASSERT_EQ(to_zelo.status, 0) << to_zelo.err;
  const Json zelo_file = zelo::parse_json(to_zelo.out);
  EXPECT_EQ(zelo_file["version"], "1");
  EXPECT_EQ(zelo_file["head"].size() + zelo_file["flower"].size() + zelo_file["feather"].size() +
                zelo_file["sand"].size() + zelo_file["cup"].size(),
            54u);
  // Left-out pieces are reported on standard error although the status is 0, so standard output
  // stays pure JSON.
  EXPECT_NE(to_zelo.err.find("left out 2 of unknown set NotYetReleasedSet"), std::string::npos) << to_zelo.err;

  const std::string zelo_path = temp_file(to_zelo.out);
  const Outcome to_good = run("convert zelo2good " + zelo_path);
  // Removed before the assertion, which returns from the test on failure and would leave the file
  // behind.
  std::remove(zelo_path.c_str());
  ASSERT_EQ(to_good.status, 0) << to_good.err;
  const Json good_file = zelo::parse_json(to_good.out);
  EXPECT_EQ(good_file["source"], "Zelo");
  EXPECT_EQ(good_file["artifacts"].size(), 54u);
  EXPECT_EQ(good_file["artifacts"][0]["setKey"], "CrimsonWitchOfFlames");
  EXPECT_EQ(good_file["artifacts"][0]["location"], "HuTao");
}

TEST(GoodFormat, CommandLineRefusesABadFileOnStandardErrorWithStatusOne) {
  const std::string path = temp_file(R"({"format": "GOOD", "version": 2, "artifacts": 5})");
  const Outcome r = run("convert good2zelo " + path);
  std::remove(path.c_str());
  EXPECT_EQ(r.status, 1);
  // Nothing reaches standard output on a refusal, so redirecting it cannot leave a partial file.
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "Wrong format: artifacts is not a list\n");
  // An unknown direction has a status of its own, 2, apart from the 1 of a refused file. The file
  // is already removed at this point.
  EXPECT_EQ(run("convert sideways " + path).status, 2);
}

// A value nested a hundred thousand deep is quoted in a refusal without
// recursing through it (the quote once overflowed the stack), and a quote is
// cut between characters, never inside one.
TEST(GoodFormat, CommandLineQuotesADeeplyNestedOrLongValueShortAndWhole) {
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  // Spliced in as text, so the program's own parser has to take the nesting as well as the message
  // that quotes it.
  const std::string file = R"({"format": "GOOD", "version": 2, "artifacts": [{"setKey": "GladiatorsFinale", "slotKey": )" + deep + "}]}";
  const std::string path = temp_file(file);
  const Outcome r = run("convert good2zelo " + path);
  std::remove(path.c_str());
  EXPECT_EQ(r.status, 1);
  // The quote keeps 37 characters of the value and adds three dots.
  EXPECT_EQ(r.err, "Wrong format: artifacts[0]: slotKey " + std::string(37, '[') + "... is not a slot\n");

  // 36 ASCII characters then two-byte ones: the cut falls after the 37th character.
  const Json wide{{"format", "GOOD"}, {"version", 2},
                  {"artifacts", Json::array({Json{{"setKey", "X"}, {"slotKey", std::string(35, 'a') + "\u00e9\u00e9\u00e9\u00e9\u00e9"}}})}};
  try {
    zelo::good_to_zelo(zelo::parse_json(wide.dump()));
    ADD_FAILURE() << "accepted";
  } catch (const zelo::EngineError& e) {
    // The opening quote mark and 35 letters fill 36 bytes, and the accented letter takes bytes 37
    // and 38. A cut after 37 bytes would split it; the expected text keeps it whole.
    EXPECT_EQ(std::string(e.what()), "Wrong format: artifacts[0]: slotKey \"" + std::string(35, 'a') + "\u00e9... is not a slot");
  }
}

}  // namespace
