// Every Anemo, Geo and Dendro character, its party buffs and its target
// functions are implemented (as `zelo-engine catalog` reports them).
#include <gtest/gtest.h>

#include <string_view>

#include "core/buff/buff.h"
#include "core/character/character.h"
#include "core/target_function/target_function.h"

namespace zelo {
namespace {

// Turns identifiers into enumerators by their position in a name table, then asks the engine
// whether each one is implemented. The lookup works only while a table keeps the order of its
// enum, since the index found is cast straight to the enumerator. The test runs it over three
// handwritten lists, for characters, buffs and target functions, so an id is covered once it is
// written there. An unknown id and an unimplemented one both fail the test, with different
// messages.
template <class Name, std::size_t N>
Name named(const std::array<std::string_view, N>& names, std::string_view id) {
  // The whole string must match, case included, and the first match wins. N is deduced from the
  // array, so the one helper serves tables of different lengths.
  for (std::size_t i = 0; i < N; ++i)
    if (names[i] == id) return static_cast<Name>(i);
  // This records the failure and carries on. The fatal form, FAIL(), cannot be used here, because
  // it returns from the function without a value and so works only in functions that return void.
  ADD_FAILURE() << "unknown identifier " << id;
  // A value is still needed to return after a failed lookup. The caller then tests entry 0, which
  // may well be implemented, so the failure recorded above is what makes the test fail.
  return static_cast<Name>(0);
}

// The checks are EXPECT and not ASSERT, so one run lists every missing entry across the three
// lists. Each message ends with the id, because the loops would otherwise give no hint of which
// entry failed.
TEST(AnemoGeoDendroCatalog, EveryMemberIsImplemented) {
  // The ids are strings, not enumerators, so a renamed or removed name shows up as a test failure
  // with the old id in it, where an enumerator would stop the build.
  for (std::string_view id : {"AetherAnemo",
                              "Albedo",
                              "Alhaitham",
                              "AratakiItto",
                              "Baizhu",
                              "Collei",
                              "Faruzan",
                              "Gorou",
                              "Jean",
                              "KaedeharaKazuha",
                              "Kaveh",
                              "Lynette",
                              "Nahida",
                              "Ningguang",
                              "Noelle",
                              "Sayu",
                              "ShikanoinHeizou",
                              "Sucrose",
                              "Tighnari",
                              "Venti",
                              "Wanderer",
                              "Xiao",
                              "Yaoyao",
                              "Yunjin",
                              "Zhongli",
                              "Kirara",
                              "Navia",
                              "Xianyun",
                              "Chiori",
                              "Emilie",
                              "Kachina",
                              "Kinich",
                              "Xilonen",
                              "Chasca",
                              "Lanyan",
                              "YumemizukiMizuki",
                              "Zibai",
                              "Linnea",
                              "Illuga",
                              "Ifa",
                              "Varka",
                              "Prune",
                              "Jahoda"})
    EXPECT_TRUE(character_implemented(named<CharacterName>(kCharacterNames, id))) << id;
  // A character may have several buffs or none, so this list cannot be derived from the one above.
  // The suffix is part of the id: GorouE1 and GorouE3 are separate entries and need separate
  // lines.
  for (std::string_view id : {"AlbedoTalent2",
                              "AlbedoC4",
                              "AlbedoC6",
                              "AratakiIttoC4",
                              "GorouE1",
                              "GorouE3",
                              "GorouTalent1",
                              "GorouC6",
                              "JeanC4",
                              "KaedeharaKazuhaTalent2",
                              "KaedeharaKazuhaC2",
                              "NingguangTalent2",
                              "SucroseTalent1",
                              "SucroseTalent2",
                              "SucroseC6",
                              "VentiC2",
                              "VentiC6",
                              "YunjinQ",
                              "YunjinC2",
                              "ZhongliShield",
                              "ShikanoinHeizouTalent2",
                              "TighnariC4",
                              "NahidaTalent1",
                              "FaruzanQ",
                              "KavehQ",
                              "BaizhuTalent2",
                              "BaizhuC4",
                              "XianyunTalent1",
                              "XianyunTalent2",
                              "KachinaC4",
                              "XilonenE",
                              "XilonenC2",
                              "XilonenC4",
                              "YumemizukiMizukiC1",
                              "YumemizukiMizukiC2",
                              "ZibaiTalent3",
                              "ZibaiC2",
                              "LinneaTalent1",
                              "LinneaTalent2",
                              "LinneaTalent3",
                              "LinneaC1",
                              "LinneaC2",
                              "LinneaC4",
                              "LinneaC6",
                              "IllugaTalent1",
                              "IllugaQ",
                              "IllugaC4",
                              "IfaTalent1",
                              "VarkaC4",
                              "PruneTalent2",
                              "PruneC6",
                              "JahodaTalent2",
                              "JahodaC6"})
    EXPECT_TRUE(buff_implemented(named<BuffName>(kBuffNames, id))) << id;
  // Target functions do not follow the character list one to one. Kazuha has both a Damage and a
  // Default entry, Faruzan appears with Damage alone, and some characters above, such as Baizhu
  // and Collei, have no entry here. Adding Default to each character name would therefore produce
  // ids that the lookup may not find.
  for (std::string_view id : {"AlbedoDefault",    "AratakiIttoDefault",     "GorouDefault",
                              "JeanDefault",      "KaedeharaKazuhaDamage",  "KaedeharaKazuhaDefault",
                              "NingguangDefault", "NoelleDefault",          "SayuDefault",
                              "SucroseDefault",   "VentiDefault",           "XiaoDefault",
                              "YunjinDefault",    "ZhongliDefault",         "ShikanoinHeizouDefault",
                              "TighnariDefault",  "NahidaDefault",          "WandererDefault",
                              "FaruzanDamage",    "AlhaithamDefault",       "NaviaDefault",
                              "XianyunDefault",   "ChioriDefault",          "EmilieDefault",
                              "KinichDefault",    "XilonenDefault",         "ChascaDefault",
                              "LanyanDefault",    "YumemizukiMizukiDefault", "ZibaiDefault",
                              "LinneaDefault",    "IllugaDefault",          "IfaDefault",
                              "VarkaDefault",     "PruneDefault",           "JahodaDefault"})
    EXPECT_TRUE(target_function_implemented(named<TargetFunctionName>(kTargetFunctionNames, id))) << id;
}

}  // namespace
}  // namespace zelo
