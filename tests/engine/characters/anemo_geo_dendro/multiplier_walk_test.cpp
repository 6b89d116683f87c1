// Walks every damage entry of the Anemo, Geo and Dendro characters at talent
// levels 1, 10 and 13 and checks the multiplier it adds against the game's
// talent parameters (game_params.inc, copied from the game data). Mixed levels
// (each talent at another of the three) check that each entry reads the level
// of its own talent.
//
// Each character's row lists its entries in position order, separated by
// spaces. An entry is a '+'-separated list of terms, each a talent letter
// (n normal, s skill, b burst) and parameter number, optionally scaled ("*k")
// and prefixed with its stat ("D:" DEF, "H:" HP, "M:" mastery; ATK without);
// "=v" is a multiplier that does not change with the level. "|" is followed
// by the flat part of a heal or shield, and a leading "heal:", "shield:" or
// "lcr:" (Lunar-Crystallize) or "lb:" (Lunar-Bloom) says what the entry computes.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <tuple>

#include "core/attribute/simple_graph.h"
#include "core/character/character.h"
#include "core/common/error.h"
#include "recording_builder.h"

namespace zelo {
namespace {

struct GameParam {
  const char* character;
  char talent;
  int param;
  double level1, level10, level13;
};

const GameParam kGameParams[] = {
#include "game_params.inc"
};

struct Row {
  const char* character;
  const char* entries;
};

const Row kRows[] = {
    {"AetherAnemo", "n1 n2 n3 n4 n5 n6 n7 n9 n10 n11 s1 s2 s3 s4 b1 b2 b2 b2 b2"},
    {"Albedo", "n1 n2 n3 n4 n5 n6 n7 n9 n10 n11 s1 D:s2 b1 b2"},
    {"Alhaitham", "n1 n2 n3 n4 n5 n6 n7 n8 n10 n11 n12 s1+M:s2 s4+M:s5 s6+M:s7 s8+M:s9 b1+M:b2"},
    {"AratakiItto", "n1 n2 n3 n4 n6 n7 n5 n9 n10 n11 s1"},
    {"Baizhu", "n1 n2 n3 n3 n4 n5 n7 n8 n9 s1 heal:H:s2|s3 heal:H:b5|b6 b7"},
    {"Collei", "n1 n2 n3 n4 n5 n6 n7 n8 n9 s1 b1 b2"},
    {"Faruzan", "n1 n2 n3 n4 n5 n6 n7 n8 n9 s1 s2 b1"},
    {"Gorou", "n1 n2 n3 n4 n5 n6 n7 n8 n9 s1 D:b1 D:b2"},
    {"Jean", "n1 n2 n3 n4 n5 n6 n8 n9 n10 s1 b1 b2 heal:b3|b4 heal:b5|b6"},
    {"KaedeharaKazuha", "n1 n2 n3 n4 n5 n6 n7 n8 n10 n11 n12 n10 n11 n12 =2 =2 =2 =2 s1 s3 b1 b2 b3 b3 b3 b3"},
    {"Kaveh", "n1 n2 n3 n4 n5 n6 n9 n10 n11 s1 b1"},
    {"Lynette", "n1 n2 n3 n4 n5 n6 n7 n9 n10 n11 s1 s3 heal:H:s4 b1 b2 b3 b3 b3 b3 b3"},
    {"Nahida", "n1 n2 n3 n4 n5 n7 n8 n9 s1 s2 s3+M:s4"},
    {"Ningguang", "n1 n2 n3 n5 n6 n7 s2 b1"},
    {"Noelle", "n1 n2 n3 n4 n5 n6 n9 n10 n11 D:s6 heal:D:s2|s8 b1 b2"},
    {"Sayu", "n1 n2 n3 n4 n5 n6 n7 n10 n11 n12 s1 s3 s4 s2 s2 s2 s2 s5 s5 s5 s5 b1 heal:b3|b2 b4 heal:b6|b5"},
    {"ShikanoinHeizou", "n1 n2 n3 n4 n5 n6 n4+n5+n6 n7 n8 n10 n11 n12 s1 s1 s1 s1 s1 b1 b2 b2 b2 b2"},
    {"Sucrose", "n1 n2 n3 n4 n5 n7 n8 n9 s1 b1 b2 b2 b2 b2"},
    {"Tighnari", "n1 n2 n3 n4 n5 n6 n7 n8 =1.5 n9 n10 n11 s1 b1 b2"},
    {"Venti", "n1 n1 n1*2 n2 n3 n4 n4 n4*2 n5 n6 n7 n8 n9 n10 n11 s1 s3 b1 b2 b2 b2 b2"},
    {"Wanderer", "n1 n2 n3+n4 n1*0.4 n2*0.4 n3*0.4+n4*0.4 n5 =0.35 n7 n8 n9 s1 b1"},
    {"Xiao", "n1 n2 n1+n2 n3 n4 n5 n6 n5+n6 n7 n8 n9 n11 n12 n13 s1"},
    {"Yaoyao", "n1 n2 n3 n4 n5 n6 n8 n9 n10 s1 heal:H:s2|s3 b4 b1 heal:H:b2|b3"},
    {"Yunjin", "n1 n2 n3 n4 n5 n6 n7 n8 n10 n11 n12 D:s3 D:s4 D:s5 b1"},
    {"Zhongli", "n1 n2 n3 n4 n5 n6 n7 n9 n10 n11 s1 s2 s4 b1"},
    {"Kirara", "n1 n2 n3 n4 n5 n6 n7 n8 n10 n11 n12 s1 s7 s9 b1 b2"},
    {"Navia", "n1 n2 n3 n4 n5 n6 n9 n10 n11 s1 s1 s5 b1 b2"},
    {"Xianyun", "n1 n2 n3 n4 n5 n5 n7 n8 n9 s1 s2 s3 s4 heal:=0 b1 b2 heal:b4|b3 heal:b6|b5"},
    {"Chiori", "n1 n2 n3 n4 n3+n4 n5 n6 n7 n6+n7 n9 n10 n11 s1+D:s2 s5+D:s6 s1*1.7+D:s2*1.7 b1+D:b2"},
    {"Emilie", "n1 n2 n3 n4 n5 n7 n8 n9 s1 s2 s3 s5 b1 =6"},
    {"Kachina", "n1 n2 n3 n4 n5 n6 n8 n9 n10 D:s1 D:s2 D:b1"},
    {"Kinich", "n1 n2 n3 n9 n4 n6 n7 n8 s1 s2 s2 =7 b1 b2"},
    {"Xilonen", "n1 n2+n3 n4 n5 D:n7 D:n8 D:n9 D:n10 D:n11 D:n12 D:n13 D:s1 D:b1 heal:D:b2|b3 D:b5"},
    {"Chasca", "n1 n2 n3 n4 n5 n6 n7 n8 n9 s1 s2 s3 s4 s4 s4 s4 b1 b2 b3 b3 b3 b3 s3*1.5 s4*1.5 s4*1.5 s4*1.5 s4*1.5"},
    {"Lanyan", "n1 n2+n3 n4+n5 n6 n7 n9 n10 n11 s1 s1*0.5 s1*0.5 s1*0.5 s1*0.5 shield:s2|s3 b1"},
    {"YumemizukiMizuki", "n1 n2 n3 n4 n6 n7 n8 s4 s1 b1 b2 heal:M:b3|b7"},
    {"AetherGeo", "n1 n2 n3 n4 n5 n6 n7 n9 n10 n11 =0.6 s1 b1"},
    {"AetherDendro", "n1 n2 n3 n4 n5 n6 n7 n9 n10 n11 s1 b1 b2"},
    {"Zibai", "n1 n2 n3 n4 n5 n6 n7 n9 n10 n11 D:s6 D:s7 D:s8 D:s9 D:s10 D:s11 D:s12 D:s1 lcr:D:s2 lcr:D:s3 D:b1 lcr:D:b2"},
    {"Linnea", "n1 n2 n3 n4 n5 n6 n7 n8 D:s1 lcr:D:s2 lcr:D:s3 heal:D:b2|b1 heal:D:b4|b3"},
    {"Illuga", "n1 n2 n3 n4 n5 n6 n8 n9 n10 M:s1+D:s2 M:s3+D:s4 M:b1+D:b2 M:=4+D:=2"},
    {"Ifa", "n1 n2 n3 n4 n6 n7 n8 s1 heal:M:s2|s3 =1.2 b1 b2"},
    {"Varka",
     "n1 n2+n3 n4+n5 n6+n7 n8+n9 n10+n11 n13 n14 n15 s1 s3 s5 s4 s7 s6 s8 s9 s10 s11 s12 s13 s14 s15 s16*2 s17*2 =8 "
     "b1 b2"},
    {"Prune", "n1 n2 n3 n4 n6 n7 n8 s1 s2 s2 s2 s2 b1 b2 =1.5 =1.5 =1.5 =1.5 =0.8 =0.8 =0.8 =0.8"},
    {"Lauma", "n1 n2 n3 n9 n10 n11 n12 s1 s2 lb:M:s3 s4+M:s5 lb:M:=1.85 lb:M:=1.5"},
    {"Nefer", "n1 n2 n3 n3 n4 n5 n8 n9 n10 s1+M:s2 s5+M:s6 s7+M:s8 lb:M:s9 lb:M:s10 lb:M:s11 lb:M:=0.85 lb:M:=1.2 "
              "b1+M:b2 b3+M:b4"},
    {"Jahoda", "n1 n2 n3 n4 n5 n6 n7 n8 s1 s2 s3 s5 b1 b2 heal:b4|b5 heal:b6|b7"},
};

// The expected contributions of one entry at one choice of talent levels.
struct Expected {
  HitKind kind = HitKind::Damage;
  std::map<Factor, double> ratios;
  double flat = 0;
};

// The zero-based level of each talent (0, 9 or 12: levels 1, 10 and 13), by talent letter.
struct Levels {
  int normal, skill, burst;
  int of(char talent) const { return talent == 'n' ? normal : talent == 's' ? skill : burst; }
};

double param(const std::string& character, char talent, int number, const Levels& levels) {
  for (const GameParam& p : kGameParams)
    if (character == p.character && p.talent == talent && p.param == number)
      switch (levels.of(talent)) {
        case 0: return p.level1;
        case 9: return p.level10;
        case 12: return p.level13;
      }
  ADD_FAILURE() << "no game parameter " << talent << number << " for " << character;
  return 0;
}

// One term: "n3", "s1*1.7", "D:s2", "=1.5".
std::pair<Factor, double> term(const std::string& character, std::string t, const Levels& levels) {
  Factor f = Factor::atk_ratio;
  if (t.size() > 2 && t[1] == ':') {
    f = t[0] == 'D' ? Factor::def_ratio : t[0] == 'H' ? Factor::hp_ratio : Factor::em_ratio;
    t = t.substr(2);
  }
  if (t[0] == '=') return {f, std::stod(t.substr(1))};
  double k = 1;
  if (const auto star = t.find('*'); star != std::string::npos) {
    k = std::stod(t.substr(star + 1));
    t = t.substr(0, star);
  }
  return {f, param(character, t[0], std::stoi(t.substr(1)), levels) * k};
}

Expected parse(const std::string& character, std::string entry, const Levels& levels) {
  Expected e;
  for (auto [prefix, kind] : {std::pair{"heal:", HitKind::Heal}, std::pair{"shield:", HitKind::Shield},
                              std::pair{"lcr:", HitKind::LunarCrystallize}, std::pair{"lb:", HitKind::LunarBloom}})
    if (entry.rfind(prefix, 0) == 0) {
      e.kind = kind;
      entry = entry.substr(std::string(prefix).size());
    }
  if (const auto bar = entry.find('|'); bar != std::string::npos) {
    e.flat = term(character, entry.substr(bar + 1), levels).second;
    entry = entry.substr(0, bar);
  }
  std::stringstream terms(entry);
  for (std::string t; std::getline(terms, t, '+');) {
    const auto [f, v] = term(character, t, levels);
    e.ratios[f] += v;
  }
  return e;
}

CharacterName character_named(const std::string& id) {
  for (const CharacterStatic& c : all_characters())
    if (c.id == id) return c.name;
  throw std::runtime_error("unknown character " + id);
}

TEST(AnemoGeoDendroEntries, EveryMultiplierMatchesTheGameAtLevels1To13OfItsOwnTalent) {
  for (const Row& row : kRows) {
    const CharacterName name = character_named(row.character);
    ASSERT_TRUE(character_implemented(name)) << row.character;
    std::vector<std::string> entries;
    std::stringstream ss(row.entries);
    for (std::string e; ss >> e;) entries.push_back(e);
    ASSERT_EQ(entries.size(), static_data(name).entries.size()) << row.character;
    // All talents at level 1, 10 and 13, and mixes that tell the talents apart.
    for (const Levels levels : {Levels{0, 0, 0}, Levels{9, 9, 9}, Levels{12, 12, 12}, Levels{0, 9, 0},
                                Levels{9, 0, 9}, Levels{12, 0, 9}, Levels{9, 12, 0}}) {
      const CharacterCommon c = create_character(name, 90, true, 0, levels.normal, levels.skill, levels.burst);
      for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(std::string(row.character) + " " + std::string(static_data(name).entries[i].id) + " levels " +
                     std::to_string(c.skill1 + 1) + "/" + std::to_string(c.skill2 + 1) + "/" +
                     std::to_string(c.skill3 + 1));
        SimpleGraph g;
        testing::RecordingBuilder b;
        const HitSpec hit = fill_damage_entry(c, g, static_cast<int>(i), ConfigValue{}, b);
        const Expected want = parse(row.character, entries[i], levels);
        EXPECT_EQ(hit.kind, want.kind);
        for (Factor f : {Factor::atk_ratio, Factor::def_ratio, Factor::hp_ratio, Factor::em_ratio}) {
          const double expected = want.ratios.count(f) ? want.ratios.at(f) : 0.0;
          EXPECT_NEAR(b.sum(f, "技能倍率"), expected, 1e-9) << "factor " << static_cast<int>(f);
        }
        EXPECT_NEAR(b.sum(Factor::extra_damage, "技能固定值"), want.flat, 1e-9);
      }
    }
  }
}

TEST(AnemoGeoDendroEntries, AnEntryOutsideTheListFails) {
  const CharacterCommon c = create_character(CharacterName::Sucrose, 90, true, 0, 0, 0, 0);
  SimpleGraph g;
  testing::RecordingBuilder b;
  EXPECT_THROW(fill_damage_entry(c, g, 14, ConfigValue{}, b), EngineError);
  EXPECT_THROW(fill_damage_entry(c, g, -1, ConfigValue{}, b), EngineError);
}

TEST(AnemoGeoDendroEntries, ATalentLevelAbove15Fails) {
  const CharacterCommon c = create_character(CharacterName::Zhongli, 90, true, 0, 15, 0, 0);
  SimpleGraph g;
  testing::RecordingBuilder b;
  EXPECT_THROW(fill_damage_entry(c, g, 0, ConfigValue{}, b), EngineError);
}

}  // namespace
}  // namespace zelo
