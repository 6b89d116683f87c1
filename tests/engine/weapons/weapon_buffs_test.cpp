// The weapon buffs: a passive carried by another party member, read at
// the buff's own refinement. Expectations are written out from the game's
// passive text, over the fixture's base (ATK 1000, recharge 150 %, mastery 200).
#include <gtest/gtest.h>

#include <vector>

#include "core/attribute/complicated_graph.h"
#include "core/attribute/simple_graph.h"
#include "core/buff/buff.h"
#include "core/common/error.h"
#include "engine/weapons/weapon_fixture.h"

namespace zelo {
namespace {

using A = AttributeName;
using B = BuffName;
using testing::weapon_config;

// One expected reading after the buff has been applied. Percent stats are read as the amount they
// add, not as a ratio: ATK +40% reads as 400 because the fixture's base ATK is 1000. Damage
// bonuses stay fractions, so +32% is 0.32. ElementalMastery and Recharge include the fixture's own
// 200 and 1.5, so Elegy's +100 mastery is expected as 300.
struct Read {
  A attribute;
  double expected;
};

// A buff with its options and the readings it must give. An expected value equal to the fixture's
// own, such as 0 for BonusElectro or 200 for ElementalMastery, checks that the buff leaves that
// attribute alone.
struct Case {
  const char* what;
  B buff;
  ConfigValue config;
  std::vector<Read> reads;
};

// Builds a new graph on every call, so no reading carries over from an earlier case and a buff can
// be read for several attributes without stacking. It passes no party to create_buff, which is why
// the table expects the values without Secret Rite.
double read_after(B buff, const ConfigValue& config, A a) {
  SimpleGraph g;
  testing::fill_base(g);
  // The created buff is not kept in a variable, so its effect has to be readable from the graph
  // alone afterwards.
  create_buff(buff, config)->change_attribute(g);
  return g.get_value(a);
}

TEST(WeaponBuffs, ApplyWithTheirOptions) {
  // The rate option scales an effect by the share of time it is up: Sapwood R3 gives 200 + 90 x
  // 0.5 = 245. Wearer stats come from the config, not from the graph. Peak Patrol at 3000 DEF
  // gives 3 x 8% = 0.24, while 4000 DEF would give 0.32 and is cut to 0.256. Key's 20000 x 0.2% =
  // 40 must land in ElementalMasteryExtra and leave ElementalMastery at 200.
  const std::vector<Case> cases = {
      {"Freedom-Sworn R5: normal, charged, plunging +32%, ATK +40%",
       B::FreedomSworn,
       weapon_config("FreedomSworn", {{"refine", 5}}),
       {{A::BonusNormalAttack, 0.32}, {A::BonusPlungingAttack, 0.32}, {A::ATKPercentage, 400}, {A::BonusBase, 0}}},
      {"Song of Broken Pines R1: ATK +20%",
       B::SongOfBrokenPines,
       weapon_config("SongOfBrokenPines", {{"refine", 1}}),
       {{A::ATKPercentage, 200}}},
      {"Wolf's Gravestone R5: ATK +80%",
       B::WolfsGravestone,
       weapon_config("WolfsGravestone", {{"refine", 5}}),
       {{A::ATKPercentage, 800}}},
      {"Thrilling Tales R5: ATK +48%",
       B::ThrillingTalesOfDragonSlayers,
       weapon_config("ThrillingTalesOfDragonSlayers", {{"refine", 5}}),
       {{A::ATKPercentage, 480}}},
      {"Elegy R1: mastery +100, ATK +20%",
       B::ElegyOfTheEnd,
       weapon_config("ElegyOfTheEnd", {{"refine", 1}}),
       {{A::ElementalMastery, 300}, {A::ATKPercentage, 200}}},
      {"Hakushin R1 for Pyro: Pyro +10% only",
       B::HakushinRing,
       weapon_config("HakushinRing", {{"refine", 1}, {"element", static_cast<double>(Element::Pyro)}}),
       {{A::BonusPyro, 0.1}, {A::BonusElectro, 0}}},
      {"Sapwood R3 picked up half the time: mastery +90 x 0.5",
       B::SapwoodBlade,
       weapon_config("SapwoodBlade", {{"refine", 3}, {"rate", 0.5}}),
       {{A::ElementalMastery, 245}}},
      {"Moonpiercer R5: ATK +32%",
       B::Moonpiercer,
       weapon_config("Moonpiercer", {{"refine", 5}}),
       {{A::ATKPercentage, 320}}},
      {"Xiphos R1, wearer at 900 mastery: recharge 30% of 0.036% x 900",
       B::XiphosMoonlight,
       weapon_config("XiphosMoonlight", {{"refine", 1}, {"em", 900}}),
       {{A::Recharge, 1.5 + 0.3 * 0.00036 * 900}}},
      {"Makhaira R1, wearer at 900 mastery: ATK 30% of 24% x 900",
       B::MakhairaAquamarine,
       weapon_config("MakhairaAquamarine", {{"refine", 1}, {"em", 900}}),
       {{A::ATKFixed, 0.3 * 0.24 * 900}}},
      {"Key R1, wearer at 20000 HP: mastery 0.2% of it",
       B::KeyOfKhajNisut,
       weapon_config("KeyOfKhajNisut", {{"refine", 1}, {"hp", 20000}}),
       {{A::ElementalMasteryExtra, 40}, {A::ElementalMastery, 200}}},
      {"Peak Patrol R1, wearer at 3000 DEF: 8% per 1000 DEF",
       B::PeakPatrolSong,
       weapon_config("PeakPatrolSong", {{"def", 3000}, {"refine", 1}, {"rate", 1}}),
       {{A::BonusHydro, 0.24}, {A::BonusPhysical, 0}}},
      {"Peak Patrol R1, wearer at 4000 DEF: capped at 25.6%",
       B::PeakPatrolSong,
       weapon_config("PeakPatrolSong", {{"def", 4000}, {"refine", 1}, {"rate", 1}}),
       {{A::BonusHydro, 0.256}}},
      {"Symphonist of Scents R5, healed the whole time: ATK +64%",
       B::SymphonistOfScents,
       weapon_config("SymphonistOfScents", {{"refine", 5}, {"rate", 1}}),
       {{A::ATKPercentage, 640}}},
      {"Symphonist of Scents R1, healed half the time: ATK +32% x 0.5",
       B::SymphonistOfScents,
       weapon_config("SymphonistOfScents", {{"refine", 1}, {"rate", 0.5}}),
       {{A::ATKPercentage, 160}}},
      {"Fractured Halo R3 with Electrifying Edict: Lunar-Charged +60%",
       B::FracturedHalo,
       weapon_config("FracturedHalo", {{"refine", 3}, {"rate", 1}}),
       {{A::LunarChargedBonus, 0.6}, {A::ATKPercentage, 0}}},
      {"Nightweaver's Looking Glass R5, both verses: Bloom +240%, Hyperbloom and Burgeon +160%, Lunar-Bloom +80%",
       B::NightweaversLookingGlass,
       weapon_config("NightweaversLookingGlass", {{"refine", 5}, {"rate", 1}}),
       {{A::EnhanceBloom, 2.4}, {A::EnhanceHyperbloom, 1.6}, {A::EnhanceBurgeon, 1.6}, {A::LunarBloomBonus, 0.8},
        {A::ElementalMastery, 200}}},
      {"Golden Frostbound Oath R1, Mischief: Geo +20%, Lunar-Crystallize +20%",
       B::GoldenFrostboundOath,
       weapon_config("GoldenFrostboundOath", {{"refine", 1}, {"rate", 1}}),
       {{A::BonusGeo, 0.2}, {A::LunarCrystallizeBonus, 0.2}, {A::DEFPercentage, 0}}},
      {"Athame Artis R1 without Secret Rite: ATK +16%",
       B::AthameArtis,
       weapon_config("AthameArtis", {{"refine", 1}, {"rate", 1}}),
       {{A::ATKPercentage, 160}, {A::CriticalDamageElementalBurst, 0}}},
      {"Angelos' Heptades R1, wearer at 2000 ATK, on the field: DMG +10% x 2",
       B::AngelosHeptades,
       weapon_config("AngelosHeptades", {{"atk", 2000}, {"refine", 1}, {"rate", 1}, {"background", 0}}),
       {{A::BonusBase, 0.2}}},
      {"Angelos' Heptades R1, wearer at 3000 ATK: capped at 26%",
       B::AngelosHeptades,
       weapon_config("AngelosHeptades", {{"atk", 3000}, {"refine", 1}, {"rate", 1}, {"background", 0}}),
       {{A::BonusBase, 0.26}}},
      {"Angelos' Heptades R1 off the field without Secret Rite: nothing",
       B::AngelosHeptades,
       weapon_config("AngelosHeptades", {{"atk", 2000}, {"refine", 1}, {"rate", 1}, {"background", 1}}),
       {{A::BonusBase, 0}}},
  };
  // EXPECT_NEAR lets the loop go on after a mismatch, so one run reports every wrong reading, each
  // named by its case and attribute.
  for (const Case& c : cases)
    for (const Read& r : c.reads)
      EXPECT_NEAR(read_after(c.buff, c.config, r.attribute), r.expected, 1e-9)
          << c.what << " reading " << attribute_name_text(r.attribute);
}

TEST(WeaponBuffs, EveryWeaponBuffIsImplemented) {
  int weapon_buffs = 0;
  for (const BuffStatic& b : all_buffs()) {
    if (b.genre != BuffGenre::Weapon) continue;
    ++weapon_buffs;
    EXPECT_TRUE(buff_implemented(b.name)) << b.id;
  }
  // The fixed count keeps the loop from passing on an empty or shortened roster. It matches the 18
  // different buffs read in the table above, so a new weapon buff needs this number raised and
  // should get a case there too.
  EXPECT_EQ(weapon_buffs, 18);
}

// Secret Rite, and the receiver's own Witch's Homework, as the party the buff is given in.
TEST(WeaponBuffs, PartyAwareBuffsReadThePartyTheyAreGivenIn) {
  // Same steps as read_after, but with the party handed to create_buff, since these buffs depend
  // on it.
  const auto read = [](B buff, const ConfigValue& config, const PartyState& party, A a) {
    SimpleGraph g;
    testing::fill_base(g);
    create_buff(buff, config, party)->change_attribute(g);
    return g.get_value(a);
  };
  // Fields not named here keep their defaults, so the two parties differ only in witch_homework.
  const PartyState rite{.secret_rite = true};
  const PartyState rite_hexerei{.secret_rite = true, .witch_homework = true};
  // Athame Artis R5: 32% ATK, x 1.75 with Secret Rite.
  const ConfigValue athame = weapon_config("AthameArtis", {{"refine", 5}, {"rate", 1}});
  // An empty party gives the plain R5 value, 0.32 x 1000 = 320; Secret Rite raises it to 320 x
  // 1.75 = 560.
  EXPECT_NEAR(read(B::AthameArtis, athame, {}, A::ATKPercentage), 320, 1e-9);
  EXPECT_NEAR(read(B::AthameArtis, athame, rite, A::ATKPercentage), 560, 1e-9);
  // Angelos' Heptades R1 off the field: half of 20% for a Hexerei member of a Secret Rite party only.
  const ConfigValue angelos =
      weapon_config("AngelosHeptades", {{"atk", 2000}, {"refine", 1}, {"rate", 1}, {"background", 1}});
  // Secret Rite alone is not enough off the field. With witch_homework as well, 2000 ATK gives 2 x
  // 10% = 0.2, halved to 0.1.
  EXPECT_NEAR(read(B::AngelosHeptades, angelos, rite, A::BonusBase), 0, 1e-12);
  EXPECT_NEAR(read(B::AngelosHeptades, angelos, rite_hexerei, A::BonusBase), 0.1, 1e-9);
}

TEST(WeaponBuffs, RefinementFallsBackToOneWithoutTheirOwnOptions) {
  // Wolf's Gravestone R1: ATK +40%.
  EXPECT_DOUBLE_EQ(read_after(B::WolfsGravestone, {}, A::ATKPercentage), 400);
  // Options belonging to another weapon must be ignored, not borrowed: taking the 5 from this
  // config would read 800 instead of 400.
  EXPECT_DOUBLE_EQ(read_after(B::WolfsGravestone, weapon_config("Moonpiercer", {{"refine", 5}}), A::ATKPercentage),
                   400);
  // Hakushin without options: Electro, R1.
  EXPECT_DOUBLE_EQ(read_after(B::HakushinRing, {}, A::BonusElectro), 0.1);
}

TEST(WeaponBuffs, RefinementOutsideOneToFiveFails) {
  // 0 and 6 are the nearest values outside the range. The error has to come from create_buff
  // itself, before any graph is involved.
  for (int refine : {0, 6})
    EXPECT_THROW(create_buff(B::ElegyOfTheEnd, weapon_config("ElegyOfTheEnd", {{"refine", refine}})), EngineError);
}

TEST(WeaponBuffs, LabelNamesWeaponAndPassive) {
  // This graph type is used because it keeps labelled contributions, which get_composition lists.
  ComplicatedGraph g;
  testing::fill_base(g);
  create_buff(B::WolfsGravestone, weapon_config("WolfsGravestone", {{"refine", 2}}))->change_attribute(g);
  const auto entries = g.get_composition(A::ATKPercentage).entries();
  // ASSERT stops the test here if the list is empty, because the lines below index entry 0.
  // Exactly one entry also means fill_base adds nothing of its own to ATKPercentage.
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].first, "BUFF: 狼的末路-如狼般狩猎者");
  // R2 is +50%, stored as 500 against the base ATK of 1000, between 400 at R1 and 800 at R5.
  EXPECT_DOUBLE_EQ(entries[0].second, 0.5 * 1000);
}

}  // namespace
}  // namespace zelo
