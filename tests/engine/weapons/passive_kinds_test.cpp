// Hand-checked passives, one table per kind. Every expectation is written out
// from the game's passive text at the named refinement, over the fixture's
// base (ATK 1000, HP 20000, DEF 1000, mastery 200, recharge 150 %, crit 5 %).
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "core/attribute/simple_graph.h"
#include "core/weapons/common/passive_shapes.h"
#include "engine/weapons/weapon_fixture.h"

namespace zelo {
namespace {

using A = AttributeName;
using C = CharacterName;
using W = WeaponName;
using testing::weapon_config;

// One attribute to read once the passive is in, with the total expected there, base included.
// Units follow the attribute: with a base ATK of 1000, +20 % is read from `ATKPercentage` as 200,
// whereas crit and damage bonuses are fractions, so +8 % crit over the base reads 0.13.
struct Read {
  A attribute;
  double expected;
};

// One row of a table: a weapon, its refinement and settings, and the reads made on the resulting
// graph. Rows are filled by position, so a row that needs a party must also spell out the wearer,
// and a new member belongs at the end, with a default, to leave the existing rows valid.
struct Case {
  const char* what;
  W weapon;
  // Counted from 1, matching the R1 to R5 in `what`.
  int refine;
  ConfigValue config;
  std::vector<Read> reads;
  // Matters for passives that look at the wearer's element or identity; other rows leave it alone.
  C wearer = C::HuTao;
  PartyState party = {};
};

// Gives each row a graph of its own, so no bonus carries over from one row to the next, while the
// reads of one row share a graph and are seen together. A failed expectation does not stop the
// loop; the message names the row and the attribute.
void check(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SimpleGraph g;
    testing::apply_weapon(g, c.weapon, c.refine, c.config, c.wearer, c.party);
    // The tolerance absorbs rounding, since a sum such as 0.05 + 0.08 need not equal the graph's
    // result to the last bit.
    for (const Read& r : c.reads)
      EXPECT_NEAR(g.get_value(r.attribute), r.expected, 1e-9)
          << c.what << " reading " << attribute_name_text(r.attribute);
  }
}

// For weapons that need no settings, or rows that set none.
ConfigValue none() { return {}; }

// The party state with one field set and the others at their defaults, so a row shows exactly what
// it depends on.
PartyState moonsign(Moonsign m) { return {.moonsign = m}; }
PartyState secret_rite() { return {.secret_rite = true}; }

// Bonuses that hold without a condition, so what is tested is the value at a refinement. Aquila
// Favonia is read at both ends, 200 at R1 and 400 at R5; Everlasting Moonglow at R2 and Festering
// Desire at R3 check steps in between, where a wrong step per refinement would show.
TEST(WeaponPassives, FlatStats) {
  // Some reads are there for what must not happen. Calamity Queller's physical bonus has to stay 0
  // although its elemental ones rise, and Rust has to lower charged attacks, -0.1, while it raises
  // normal ones. Weapon-specific crit goes to the slot of its own attack kind: Festering Desire's
  // 9 % is read from the skill's crit and not from the general rate.
  check({
      {"Aquila Favonia R1: ATK +20%", W::AquilaFavonia, 1, none(), {{A::ATKPercentage, 0.2 * 1000}}},
      {"Aquila Favonia R5: ATK +40%", W::AquilaFavonia, 5, none(), {{A::ATKPercentage, 0.4 * 1000}}},
      {"Skyward Blade R5: crit rate +8%", W::SkywardBlade, 5, none(), {{A::CriticalBase, 0.05 + 0.08}}},
      {"Festering Desire R3: skill DMG +24%, skill crit +9%",
       W::FesteringDesire,
       3,
       none(),
       {{A::BonusElementalSkill, 0.24}, {A::CriticalElementalSkill, 0.09}}},
      {"The Catch R5: burst DMG +32%, burst crit +12%",
       W::TheCatch,
       5,
       none(),
       {{A::BonusElementalBurst, 0.32}, {A::CriticalElementalBurst, 0.12}}},
      {"Rust R1: normal +40%, charged -10%",
       W::Rust,
       1,
       none(),
       {{A::BonusNormalAttack, 0.4}, {A::BonusChargedAttack, -0.1}}},
      {"Everlasting Moonglow R2: healing +12.5%", W::EverlastingMoonglow, 2, none(), {{A::HealingBonus, 0.125}}},
      {"Summit Shaper R1: shield strength +20%", W::SummitShaper, 1, none(), {{A::ShieldStrength, 0.2}}},
      {"Redhorn R1: DEF +28%", W::RedhornStonethresher, 1, none(), {{A::DEFPercentage, 0.28 * 1000}}},
      {"Calamity Queller R1: all elemental +12%, not physical",
       W::CalamityQueller,
       1,
       none(),
       {{A::BonusCryo, 0.12}, {A::BonusDendro, 0.12}, {A::BonusPhysical, 0}}},
  });
}

// A `rate` is the share of the time, or of the hits, for which an effect holds, and it scales the
// bonus: Alley Flash at 0.5 gives 0.24 x 0.5 = 0.12. Flags and states choose a branch instead.
// Deathmatch with `ge2` at 1 gives ATK and DEF 160 each, and at 0 gives ATK 240 and DEF 0.
// Conditions can also nest: Azurelight's `zero_energy` does nothing while `after_skill` is 0.
// Slingshot's rate runs from a penalty of -0.1 at 0 to a bonus of 0.36 at 1.
TEST(WeaponPassives, ConditionalStats) {
  // Two rows need working out. Reliquary of Truth R5 with `rate2` 0.5 raises mastery by 160 x (1 +
  // 0.5 x 0.5) = 200, to 400, while its crit DMG holds for half the time at 1.5 times its value:
  // 0.48 x 1.5 x 0.5 = 0.36, hence the factor 0.75. Moonweaver's Dawn compares energy with steps:
  // nothing extra at 80, a second bonus at 60 and 50, and at 40 a larger one in its place, 0.4 +
  // 0.56 = 0.96 at R5.
  check({
      {"Alley Flash R5 half the time: DMG +24% x 0.5",
       W::TheAlleyFlash,
       5,
       weapon_config("TheAlleyFlash", {{"rate", 0.5}}),
       {{A::BonusBase, 0.12}}},
      {"Harbinger R5 above 90% HP: crit +28%",
       W::HarbingerOfDawn,
       5,
       weapon_config("HarbingerOfDawn", {{"rate", 1}}),
       {{A::CriticalBase, 0.05 + 0.28}}},
      {"Deathmatch R1, two opponents: ATK and DEF +16%",
       W::Deathmatch,
       1,
       weapon_config("Deathmatch", {{"ge2", 1}}),
       {{A::ATKPercentage, 160}, {A::DEFPercentage, 160}}},
      {"Deathmatch R1, one opponent: ATK +24%",
       W::Deathmatch,
       1,
       weapon_config("Deathmatch", {{"ge2", 0}}),
       {{A::ATKPercentage, 240}, {A::DEFPercentage, 0}}},
      {"Aqua Simulacra R1 alone: HP +16%, no DMG bonus",
       W::AquaSimulacra,
       1,
       weapon_config("AquaSimulacra", {{"is_enemy_around", 0}}),
       {{A::HPPercentage, 3200}, {A::BonusBase, 0}}},
      {"Azurelight R1 at zero energy: ATK +24% +24%, crit DMG +40%",
       W::Azurelight,
       1,
       weapon_config("Azurelight", {{"after_skill", 1}, {"zero_energy", 1}}),
       {{A::ATKPercentage, 480}, {A::CriticalDamageBase, 0.5 + 0.4}}},
      {"Azurelight R1 without a skill: nothing",
       W::Azurelight,
       1,
       weapon_config("Azurelight", {{"after_skill", 0}, {"zero_energy", 1}}),
       {{A::ATKPercentage, 0}, {A::CriticalDamageBase, 0.5}}},
      {"Slingshot R1, all hits late: -10%",
       W::Slingshot,
       1,
       weapon_config("Slingshot", {{"is_effect", 1}, {"rate", 0}}),
       {{A::BonusNormalAttack, -0.1}, {A::BonusChargedAttack, -0.1}}},
      {"Slingshot R1, all hits early: +36%",
       W::Slingshot,
       1,
       weapon_config("Slingshot", {{"is_effect", 1}, {"rate", 1}}),
       {{A::BonusNormalAttack, 0.36}}},
      {"Fading Twilight R1 Evengleam: +6%",
       W::FadingTwilight,
       1,
       weapon_config("FadingTwilight", {{"state", 0}}),
       {{A::BonusBase, 0.06}}},
      {"Fading Twilight R1 Dawnblaze: +14%",
       W::FadingTwilight,
       1,
       weapon_config("FadingTwilight", {{"state", 2}}),
       {{A::BonusBase, 0.14}}},
      {"Uraku R1 after Geo DMG: normal +16% x 2, skill +24% x 2, DEF +20%",
       W::UrakuMisugiri,
       1,
       weapon_config("UrakuMisugiri", {{"rate", 1}}),
       {{A::BonusNormalAttack, 0.32}, {A::BonusElementalSkill, 0.48}, {A::DEFPercentage, 200}}},
      {"A Thousand Blazing Suns R1 in Nightsoul: crit DMG 20% x 1.75, ATK 28% x 1.75",
       W::AThousandBlazingSuns,
       1,
       weapon_config("AThousandBlazingSuns", {{"rate1", 1}, {"rate2", 1}}),
       {{A::CriticalDamageBase, 0.5 + 0.35}, {A::ATKPercentage, 490}}},
      {"Symphonist of Scents R1 on the field, no healing: ATK +12%",
       W::SymphonistOfScents,
       1,
       weapon_config("SymphonistOfScents", {{"backend_rate", 0}, {"rate", 0}}),
       {{A::ATKPercentage, 120}}},
      {"Symphonist of Scents R5 off the field after healing: ATK +24% +24% +64%",
       W::SymphonistOfScents,
       5,
       weapon_config("SymphonistOfScents", {{"backend_rate", 1}, {"rate", 1}}),
       {{A::ATKPercentage, 1120}}},
      {"Flame-Forged Insight R5 half the time: mastery +120 x 0.5",
       W::FlameForgedInsight,
       5,
       weapon_config("FlameForgedInsight", {{"rate", 0.5}}),
       {{A::ElementalMastery, 260}, {A::Recharge, 1.5}}},
      {"Etherlight Spindlelute R3 after the skill: mastery +150",
       W::EtherlightSpindlelute,
       3,
       weapon_config("EtherlightSpindlelute", {{"rate", 1}}),
       {{A::ElementalMastery, 350}}},
      {"Moonweaver's Dawn R1 at 80 energy: burst +20%",
       W::MoonweaversDawn,
       1,
       weapon_config("MoonweaversDawn", {{"energy_capacity", 80}}),
       {{A::BonusElementalBurst, 0.2}}},
      {"Moonweaver's Dawn R1 at 60 energy: burst +20% +16%",
       W::MoonweaversDawn,
       1,
       weapon_config("MoonweaversDawn", {{"energy_capacity", 60}}),
       {{A::BonusElementalBurst, 0.36}}},
      {"Moonweaver's Dawn R5 at 50 energy: burst +40% +32%",
       W::MoonweaversDawn,
       5,
       weapon_config("MoonweaversDawn", {{"energy_capacity", 50}}),
       {{A::BonusElementalBurst, 0.72}}},
      {"Moonweaver's Dawn R5 at 40 energy: burst +40% +56%",
       W::MoonweaversDawn,
       5,
       weapon_config("MoonweaversDawn", {{"energy_capacity", 40}}),
       {{A::BonusElementalBurst, 0.96}}},
      {"Dawning Frost R1 after a charged hit only: mastery +72",
       W::DawningFrost,
       1,
       weapon_config("DawningFrost", {{"rate1", 1}, {"rate2", 0}}),
       {{A::ElementalMastery, 272}}},
      {"Dawning Frost R5 after both: mastery +144 +96",
       W::DawningFrost,
       5,
       weapon_config("DawningFrost", {{"rate1", 1}, {"rate2", 1}}),
       {{A::ElementalMastery, 440}}},
      {"Reliquary of Truth R1, Secret of Lies alone: crit +8%, mastery +80",
       W::ReliquaryOfTruth,
       1,
       weapon_config("ReliquaryOfTruth", {{"rate1", 1}, {"rate2", 0}}),
       {{A::CriticalBase, 0.05 + 0.08}, {A::ElementalMastery, 280}, {A::CriticalDamageBase, 0.5}}},
      {"Reliquary of Truth R1, both effects: mastery 80 x 1.5, crit DMG 24% x 1.5",
       W::ReliquaryOfTruth,
       1,
       weapon_config("ReliquaryOfTruth", {{"rate1", 1}, {"rate2", 1}}),
       {{A::ElementalMastery, 320}, {A::CriticalDamageBase, 0.5 + 0.36}}},
      {"Reliquary of Truth R5, Moon of Truth half the time within Secret of Lies",
       W::ReliquaryOfTruth,
       5,
       weapon_config("ReliquaryOfTruth", {{"rate1", 1}, {"rate2", 0.5}}),
       {{A::CriticalBase, 0.05 + 0.16}, {A::ElementalMastery, 200 + 160 * 1.25}, {A::CriticalDamageBase, 0.5 + 0.48 * 0.75}}},
      {"Rainbow Serpent's Rain Bow R5 off-field hits: ATK +56%",
       W::RainbowSerpentsRainBow,
       5,
       weapon_config("RainbowSerpentsRainBow", {{"rate", 1}}),
       {{A::ATKPercentage, 560}}},
  });
}

// Stacks may be a plain product, as for Blackcliff with 3 x 12 % = 360 ATK, or a table with uneven
// steps, as for Polar Star: 2 stacks give 200 but 4 give 480, not 400. A stack count may be
// fractional because it is an average over time. Silvershower at 1.5 then lies midway between its
// entries: (0.12 + 0.24) / 2 = 0.18 of 20000 HP, which is 3600.
TEST(WeaponPassives, Stacks) {
  // Capped weapons get a row under the cap and one over it. Tulaytullah's 7 steps give 0.048 x 7 =
  // 0.336, while 12 would give 0.576 and must stop at 0.48. Akuoumaru's 240 energy gives 0.288,
  // while 400 would give 0.48 and must stop at 0.4. Shield and off-field rates double the stacked
  // part at 1: Vortex Vanquisher reads 0.04 x 5 x 2 x 1000 = 400. Fruit of Fulfillment shows that
  // a stack can also take away, with ATK at -250.
  check({
      {"Blackcliff R1, 3 stacks: ATK +36%",
       W::BlackcliffLongsword,
       1,
       weapon_config("BlackcliffLongsword", {{"stack", 3}}),
       {{A::ATKPercentage, 360}}},
      {"Polar Star R1, 4 stacks: ATK +48%",
       W::PolarStar,
       1,
       weapon_config("PolarStar", {{"stack", 4}}),
       {{A::ATKPercentage, 480}, {A::BonusElementalSkill, 0.12}}},
      {"Polar Star R1, 2 stacks: ATK +20%",
       W::PolarStar,
       1,
       weapon_config("PolarStar", {{"stack", 2}}),
       {{A::ATKPercentage, 200}}},
      {"Thundering Pulse R5, 3 stacks: normal +80%",
       W::ThunderingPulse,
       5,
       weapon_config("ThunderingPulse", {{"stack", 3}}),
       {{A::BonusNormalAttack, 0.8}, {A::ATKPercentage, 400}}},
      {"Silvershower R1, 1.5 stacks: HP halfway between 12% and 24%",
       W::SilvershowerHeartstrings,
       1,
       weapon_config("SilvershowerHeartstrings", {{"stack", 1.5}, {"stack3_rate", 0}}),
       {{A::HPPercentage, 3600}}},
      {"Tulaytullah R1, 7 steps: normal +4.8% x 7",
       W::TulaytullahsRemembrance,
       1,
       weapon_config("TulaytullahsRemembrance", {{"stack", 7}}),
       {{A::BonusNormalAttack, 0.336}}},
      {"Tulaytullah R1, 12 steps: capped at 48%",
       W::TulaytullahsRemembrance,
       1,
       weapon_config("TulaytullahsRemembrance", {{"stack", 12}}),
       {{A::BonusNormalAttack, 0.48}}},
      {"Vortex Vanquisher R1, 5 stacks shielded: ATK 4% x 5 x 2",
       W::VortexVanquisher,
       1,
       weapon_config("VortexVanquisher", {{"stack", 5}, {"shield_rate", 1}}),
       {{A::ATKPercentage, 400}}},
      {"Calamity Queller R1, 6 stacks off the field: ATK 3.2% x 6 x 2",
       W::CalamityQueller,
       1,
       weapon_config("CalamityQueller", {{"stack", 6}, {"backend_rate", 1}}),
       {{A::ATKPercentage, 384}}},
      {"Fruit of Fulfillment R1, 5 stacks: mastery +24 x 5, ATK -5% x 5",
       W::FruitOfFulfillment,
       1,
       weapon_config("FruitOfFulfillment", {{"stack", 5}}),
       {{A::ElementalMastery, 320}, {A::ATKPercentage, -250}}},
      {"Lithic Spear R5, 4 from Liyue: ATK +11% x 4, crit +7% x 4",
       W::LithicSpear,
       5,
       weapon_config("LithicSpear", {{"liyue_count", 4}}),
       {{A::ATKPercentage, 440}, {A::CriticalBase, 0.05 + 0.28}}},
      {"Akuoumaru R1, 240 energy: burst +0.12% x 240",
       W::Akuoumaru,
       1,
       weapon_config("Akuoumaru", {{"energy", 240}}),
       {{A::BonusElementalBurst, 0.288}}},
      {"Akuoumaru R1, 400 energy: capped at 40%",
       W::Akuoumaru,
       1,
       weapon_config("Akuoumaru", {{"energy", 400}}),
       {{A::BonusElementalBurst, 0.4}}},
      {"Sacrificer's Staff R1, three stacks: ATK +8% x 3, recharge +6% x 3",
       W::SacrificersStaff,
       1,
       weapon_config("SacrificersStaff", {{"stack", 3}}),
       {{A::ATKPercentage, 240}, {A::Recharge, 1.5 + 0.18}}},
      {"Sacrificer's Staff R5, two stacks: ATK +16% x 2, recharge +12% x 2",
       W::SacrificersStaff,
       5,
       weapon_config("SacrificersStaff", {{"stack", 2}}),
       {{A::ATKPercentage, 320}, {A::Recharge, 1.5 + 0.24}}},
  });
}

// Bonuses computed from another stat, which must be read after the weapon's own bonus to that
// stat. Jade Cutter lifts HP from 20000 to 24000 and converts 1.2 % of the latter, 288 ATK.
// Redhorn converts 40 % of 1280 DEF, not of 1000. Engulfing Lightning counts recharge above 100 %,
// so its own +30 % moves the part that counts from 0.5 to 0.8, and the ATK from 140 to 224.
TEST(WeaponPassives, StatsConvertedFromOtherStats) {
  // Key of Khaj-Nisut's mastery goes to `ElementalMasteryExtra`, 24000 x 0.0046 = 110.4, and
  // `ElementalMastery` must stay at 200; the next test relies on this split. Finale of the Deep
  // gives 0.024 x 5000 = 120 at R1 and 240 at R5, so its cap has to grow with refinement, as 150
  // would cut the second. Flowing Purity's bond is 24 % of 20000 HP, or 4.8 thousands at 2 % each:
  // 0.08 + 0.096 = 0.176.
  check({
      {"Jade Cutter R1: HP +20%, ATK 1.2% of max HP",
       W::PrimordialJadeCutter,
       1,
       none(),
       {{A::HP, 24000}, {A::ATKFixed, 0.012 * 24000}}},
      {"Engulfing R1 at 150% recharge: ATK 28% of 50% of base",
       W::EngulfingLightning,
       1,
       weapon_config("EngulfingLightning", {{"rate", 0}}),
       {{A::ATKPercentage, 0.28 * 0.5 * 1000}}},
      {"Engulfing R1 after a burst: +30% recharge feeds the ATK",
       W::EngulfingLightning,
       1,
       weapon_config("EngulfingLightning", {{"rate", 1}}),
       {{A::Recharge, 1.8}, {A::ATKPercentage, 0.28 * 0.8 * 1000}}},
      {"Scarlet Sands R1, 3 stacks: ATK (52% + 3 x 28%) of mastery",
       W::StaffOfTheScarletSands,
       1,
       weapon_config("StaffOfTheScarletSands", {{"stack", 3}}),
       {{A::ATKFixed, (0.52 + 0.84) * 200}}},
      {"Xiphos R1: recharge 0.036% per mastery",
       W::XiphosMoonlight,
       1,
       weapon_config("XiphosMoonlight", {{"rate", 1}}),
       {{A::Recharge, 1.5 + 0.00036 * 200}}},
      {"Makhaira R5: ATK 48% of mastery",
       W::MakhairaAquamarine,
       5,
       weapon_config("MakhairaAquamarine", {{"rate", 1}}),
       {{A::ATKFixed, 0.48 * 200}}},
      {"Key R1, 3 stacks, party effect half the time: mastery (0.12% x 3 + 0.2% x 0.5) of max HP",
       W::KeyOfKhajNisut,
       1,
       weapon_config("KeyOfKhajNisut", {{"stack", 3}, {"rate", 0.5}}),
       {{A::HP, 24000}, {A::ElementalMasteryExtra, 24000 * (0.0036 + 0.001)}, {A::ElementalMastery, 200}}},
      {"Cinnabar R1: skill DMG +40% of DEF",
       W::CinnabarSpindle,
       1,
       weapon_config("CinnabarSpindle", {{"rate", 1}}),
       {{A::ExtraDmgElementalSkill, 400}}},
      {"Redhorn R1: normal and charged DMG +40% of DEF after DEF +28%",
       W::RedhornStonethresher,
       1,
       none(),
       {{A::ExtraDmgNormalAttack, 0.4 * 1280}, {A::ExtraDmgChargedAttack, 0.4 * 1280}}},
      {"Foliar Incision R1: normal and skill DMG +120% of mastery",
       W::LightOfFoliarIncision,
       1,
       weapon_config("LightOfFoliarIncision", {{"rate", 1}}),
       {{A::ExtraDmgNormalAttack, 240}, {A::ExtraDmgElementalSkill, 240}, {A::ExtraDmgChargedAttack, 0}}},
      {"Finale R1: 2.4% of a 25% HP bond as ATK, under the 150 cap",
       W::FinaleOfTheDeep,
       1,
       weapon_config("FinaleOfTheDeep", {{"rate1", 0}, {"rate2", 1}}),
       {{A::ATKFixed, 0.024 * 0.25 * 20000}}},
      {"Finale R5: 4.8% of a 25% HP bond as ATK",
       W::FinaleOfTheDeep,
       5,
       weapon_config("FinaleOfTheDeep", {{"rate1", 0}, {"rate2", 1}}),
       {{A::ATKFixed, 0.048 * 0.25 * 20000}}},
      {"Ring of Yaxche R1: normal +0.6% per 1000 HP",
       W::RingOfYaxche,
       1,
       weapon_config("RingOfYaxche", {{"rate", 1}}),
       {{A::BonusNormalAttack, 0.006 * 20}}},
      {"Peak Patrol Song R1, 2 stacks: DEF +16%, all elemental 20% + 8% per 1000 DEF",
       W::PeakPatrolSong,
       1,
       weapon_config("PeakPatrolSong", {{"stack", 2}, {"rate", 1}}),
       {{A::DEF, 1160}, {A::BonusPyro, 0.2 + 0.08 * 1.16}, {A::BonusPhysical, 0}}},
      {"Flowing Purity R1: 8% + 2% per 1000 HP of a 24% bond",
       W::FlowingPurity,
       1,
       weapon_config("FlowingPurity", {{"rate1", 1}, {"rate2", 1}}),
       {{A::BonusAnemo, 0.08 + 0.02 * 0.24 * 20}}},
      {"Everlasting Moonglow R1: normal DMG +1% of max HP",
       W::EverlastingMoonglow,
       1,
       none(),
       {{A::ExtraDmgNormalAttack, 200}}},
      {"Hunter's Path R1: charged DMG +160% of mastery",
       W::HuntersPath,
       1,
       weapon_config("HuntersPath", {{"rate", 1}}),
       {{A::ExtraDmgChargedAttack, 320}}},
  });
}

// Converted stats follow every source, and their caps hold.
TEST(WeaponPassives, ConversionsFollowTheirSourceUpToTheCap) {
  // The wearer is the same in each call below, so differences come from the weapon, its settings
  // and the extra amount alone.
  const CharacterCommon hu_tao = create_character(C::HuTao, 90, false, 0, 0, 0, 0);
  // Returns `read` for weapon `w` at refinement 1 after `extra` has been added to `source`. The
  // graph is built by hand here, where `check` leaves that to the fixture, because the stat being
  // converted has to be pushed far from the base to reach a cap.
  const auto with = [&](W w, const ConfigValue& config, A source, double extra, A read) {
    SimpleGraph g;
    testing::fill_base(g);
    // `extra` comes on top of the base and is in the attribute's own units. Recharge 1.5 + 3.0 is
    // 450 %, of which 350 % counts for Engulfing Lightning: 0.28 x 3.5 = 0.98, cut to 0.8. For
    // Jade Falls, 80000 more HP makes 100000, and 100 x 0.3 % = 30 % is cut to 12 %.
    g.add_value(source, "extra", extra);
    const WeaponCommon weapon = create_weapon(w, 90, false, 1);
    create_weapon_effect(weapon, config, hu_tao)->change_attribute(weapon, g);
    // Read after the passive has been applied, so the value includes both the conversion and its
    // cap.
    return g.get_value(read);
  };
  // Engulfing R1: 28% of recharge above 100%, at most 80% of base ATK.
  EXPECT_DOUBLE_EQ(with(W::EngulfingLightning, {}, A::Recharge, 3.0, A::ATKPercentage), 0.8 * 1000);
  // Jade Cutter R1 reads max HP, artifacts' flat HP included.
  EXPECT_DOUBLE_EQ(with(W::PrimordialJadeCutter, {}, A::HPFixed, 4780, A::ATKFixed), 0.012 * (24000 + 4780));
  // Finale R1: 2.4% of a quarter of 200000 HP is 1200, capped at 150.
  EXPECT_DOUBLE_EQ(
      with(W::FinaleOfTheDeep, weapon_config("FinaleOfTheDeep", {{"rate2", 1}}), A::HPFixed, 180000, A::ATKFixed), 150);
  // Jade Falls R1: 0.3% per 1000 HP, at most 12%.
  EXPECT_DOUBLE_EQ(
      with(W::JadeFallsSplendor, weapon_config("JadeFallsSplendor", {{"rate", 1}}), A::HPFixed, 80000, A::BonusPyro),
      0.12);
  // Makhaira reads the wearer's own mastery, not mastery granted from elsewhere.
  EXPECT_DOUBLE_EQ(with(W::MakhairaAquamarine, weapon_config("MakhairaAquamarine", {{"rate", 1}}),
                        A::ElementalMasteryExtra, 500, A::ATKFixed),
                   0.24 * 200);
  // Foliar Incision counts all mastery: its target feeds nothing back.
  EXPECT_DOUBLE_EQ(with(W::LightOfFoliarIncision, weapon_config("LightOfFoliarIncision", {{"rate", 1}}),
                        A::ElementalMasteryExtra, 500, A::ExtraDmgNormalAttack),
                   1.2 * 700);
}

// The same weapon must behave differently by wearer. Mistsplitter gives each elemental bonus a
// common part and the wearer's own element more: on Hu Tao at R5 with 3 emblems Pyro reads 0.24 +
// 0.56 = 0.8 and Hydro 0.24, while on Raiden the larger part moves to Electro and Pyro keeps the
// common 0.12. The zero reads hold that the element was chosen, not merely that some bonus was
// added.
TEST(WeaponPassives, WearerDependent) {
  // The wearer comes last in a row, and a row without one is worn by Hu Tao. That default serves
  // as the counterexample for Sword of Descension, which gives 66 ATK to the Traveler and 0 to
  // her. For Narzissenkreuz it is the other way round: Furina has an Arkhe and gets no blast,
  // while Hu Tao gets 1600 damage spread over 13 hits, about 123 each. Floating Dreams counts the
  // party through its settings: one of the same element gives 32 mastery, two others 0.1 Dendro
  // each.
  check({
      {"Mistsplitter R5 on Hu Tao, 3 emblems: Pyro 24% + 56%",
       W::MistsplitterReforged,
       5,
       weapon_config("MistsplitterReforged", {{"emblem_level", 3}}),
       {{A::BonusPyro, 0.8}, {A::BonusHydro, 0.24}, {A::BonusPhysical, 0}}},
      {"Mistsplitter R1 on Raiden, 2 emblems: Electro 12% + 16%",
       W::MistsplitterReforged,
       1,
       weapon_config("MistsplitterReforged", {{"emblem_level", 2}}),
       {{A::BonusElectro, 0.28}, {A::BonusPyro, 0.12}},
       C::RaidenShogun},
      {"Hakushin R1 on Fischl: Electro +10%",
       W::HakushinRing,
       1,
       none(),
       {{A::BonusElectro, 0.1}, {A::BonusPyro, 0}},
       C::Fischl},
      {"Jade Falls R5 on Zhongli: Geo +1.1% per 1000 HP",
       W::JadeFallsSplendor,
       5,
       weapon_config("JadeFallsSplendor", {{"rate", 1}}),
       {{A::BonusGeo, 0.011 * 20}, {A::BonusPyro, 0}},
       C::Zhongli},
      {"Floating Dreams R1 on Nahida, 1 same and 2 other elements",
       W::AThousandFloatingDreams,
       1,
       weapon_config("AThousandFloatingDreams", {{"same_count", 1}, {"diff_count", 2}}),
       {{A::ElementalMastery, 200 + 32}, {A::BonusDendro, 0.2}},
       C::Nahida},
      {"Sword of Descension on the Traveler: ATK +66",
       W::SwordOfDescension,
       1,
       none(),
       {{A::ATKFixed, 66}},
       C::AetherAnemo},
      {"Sword of Descension on Hu Tao: no ATK", W::SwordOfDescension, 1, none(), {{A::ATKFixed, 0}}},
      {"Predator on Aloy, 2 stacks: ATK +66, normal and charged +10% x 2",
       W::Predator,
       1,
       weapon_config("Predator", {{"stack", 2}}),
       {{A::ATKFixed, 66}, {A::BonusChargedAttack, 0.2}},
       C::Aloy},
      {"Narzissenkreuz on Furina, who has an Arkhe: no blast",
       W::SwordOfNarzissenkreuz,
       1,
       none(),
       {{A::ExtraDmgNormalAttack, 0}},
       C::Furina},
      {"Narzissenkreuz on Hu Tao: 160% ATK every 12 s",
       W::SwordOfNarzissenkreuz,
       1,
       none(),
       {{A::ExtraDmgNormalAttack, 1.6 * 1000 / (12 + 1)}}},
  });
}

// Extra hits as flat damage per triggering hit: the proc's damage over the
// hits of one cycle (cooldown at one hit a second, plus the hits to land the chance).
TEST(WeaponPassives, ExtraHitsAsAveragedFlatDamage) {
  // The divisor is the cooldown in seconds plus 1 / chance. A certain hit adds 1, so Halberd gives
  // 1600 / 11, about 145; Skyward Harp's 60 % adds 1.67, so 1250 / 5.67 is about 221; Fillet
  // Blade's 50 % adds 2, so 4000 / 13 is about 308. Without a cooldown the hits per proc are the
  // divisor, 5 for The Flute. The slot that is read tells which attacks trigger the hit: Halberd
  // fills the normal attacks' slot and leaves the charged one at 0.
  check({
      {"The Flute R1: 100% ATK every 5 harmonics",
       W::TheFlute,
       1,
       none(),
       {{A::ExtraDmgNormalAttack, 1.0 * 1000 / 5}, {A::ExtraDmgChargedAttack, 200}, {A::ExtraDmgElementalSkill, 0}}},
      {"Halberd R1: 160% ATK every 10 s on normal attacks",
       W::Halberd,
       1,
       none(),
       {{A::ExtraDmgNormalAttack, 1.6 * 1000 / (10 + 1)}, {A::ExtraDmgChargedAttack, 0}}},
      {"Skyward Harp R1: 125% ATK, 60% chance, every 4 s",
       W::SkywardHarp,
       1,
       none(),
       {{A::ExtraDmgBase, 1.25 * 1000 / (4 + 1 / 0.6)}, {A::CriticalDamageBase, 0.5 + 0.2}}},
      {"Fillet Blade R5: 400% ATK, 50% chance, every 11 s",
       W::FilletBlade,
       5,
       none(),
       {{A::ExtraDmgBase, 4.0 * 1000 / (11 + 2)}}},
      {"Ash-Graven R1: 40% of max HP every 15 s",
       W::AshGravenDrinkingHorn,
       1,
       none(),
       {{A::ExtraDmgBase, 0.4 * 20000 / (15 + 1)}}},
      {"Skyward Blade R1: 20% ATK on every normal and charged hit",
       W::SkywardBlade,
       1,
       none(),
       {{A::ExtraDmgNormalAttack, 200}, {A::ExtraDmgChargedAttack, 200}}},
      {"Viridescent Hunt R1: 8 cyclone hits of 40% ATK, 50% chance, every 14 s",
       W::TheViridescentHunt,
       1,
       none(),
       {{A::ExtraDmgNormalAttack, 8 * 0.4 * 1000 / (14 + 2)}}},
      {"Sequence of Solitude R1: 40% of max HP every 15 s",
       W::SequenceOfSolitude,
       1,
       none(),
       {{A::ExtraDmgBase, 0.4 * 20000 / (15 + 1)}}},
      {"Sequence of Solitude R5: 80% of max HP every 15 s",
       W::SequenceOfSolitude,
       5,
       none(),
       {{A::ExtraDmgBase, 0.8 * 20000 / (15 + 1)}}},
  });
}

// Passives that read the party (Moonsign, Secret Rite) or add to Lunar and
// Stellar-Conduct damage. Lunar terms are read off their own slots.
TEST(WeaponPassives, PartyStatesAndLunarDamage) {
  // Short because rows with a party state must fill in the wearer that stands before it, even
  // where the wearer makes no difference.
  const auto H = C::HuTao;
  // Moonsign levels are not interchangeable: Blackmarrow Lantern R1 keeps 0.12 at Nascent Gleam,
  // and the second part comes with Ascendant Gleam, 0.24 + 0.24 at R5. Secret Rite multiplies by
  // 1.75 but not everywhere: Athame Artis R5 goes from 400 to 700 ATK while its burst crit DMG
  // stays 0.32. Nightweaver's Looking Glass R1 with the second verse half the time adds 60 + 60 x
  // 0.5 = 90 mastery. Angelos' Heptades converts ATK after its own 12 %, hence 0.1 x 1.12.
  check({
      {"Fractured Halo R1 after a skill, no shield: ATK +24%",
       W::FracturedHalo,
       1,
       weapon_config("FracturedHalo", {{"rate", 1}, {"rate2", 0}}),
       {{A::ATKPercentage, 240}, {A::LunarChargedBonus, 0}}},
      {"Fractured Halo R5 with Electrifying Edict: ATK +48%, Lunar-Charged +80%",
       W::FracturedHalo,
       5,
       weapon_config("FracturedHalo", {{"rate", 1}, {"rate2", 1}}),
       {{A::ATKPercentage, 480}, {A::LunarChargedBonus, 0.8}}},
      {"Blackmarrow Lantern R1 without Moonsign: Bloom +48%, Lunar-Bloom +12%",
       W::BlackmarrowLantern,
       1,
       none(),
       {{A::EnhanceBloom, 0.48}, {A::LunarBloomBonus, 0.12}, {A::LunarChargedBonus, 0}}},
      {"Blackmarrow Lantern R1 at Nascent Gleam: no more",
       W::BlackmarrowLantern,
       1,
       none(),
       {{A::LunarBloomBonus, 0.12}},
       H,
       moonsign(Moonsign::NascentGleam)},
      {"Blackmarrow Lantern R5 at Ascendant Gleam: Bloom +96%, Lunar-Bloom +24% +24%",
       W::BlackmarrowLantern,
       5,
       none(),
       {{A::EnhanceBloom, 0.96}, {A::LunarBloomBonus, 0.48}},
       H,
       moonsign(Moonsign::AscendantGleam)},
      {"Prospector's Shovel R1 at Ascendant Gleam: Electro-Charged +48%, Lunar-Charged +12% +12%",
       W::ProspectorsShovel,
       1,
       none(),
       {{A::EnhanceElectroCharged, 0.48}, {A::LunarChargedBonus, 0.24}},
       H,
       moonsign(Moonsign::AscendantGleam)},
      {"Prospector's Shovel R5 without Moonsign: Lunar-Charged +24%",
       W::ProspectorsShovel,
       5,
       none(),
       {{A::EnhanceElectroCharged, 0.96}, {A::LunarChargedBonus, 0.24}}},
      {"Bloodsoaked Ruins R1 after the burst: Lunar-Charged +36%",
       W::BloodsoakedRuins,
       1,
       weapon_config("BloodsoakedRuins", {{"rate1", 1}, {"rate2", 0}}),
       {{A::LunarChargedBonus, 0.36}, {A::CriticalDamageBase, 0.5}}},
      {"Bloodsoaked Ruins R5 with Requiem of Ruin: crit DMG +56%",
       W::BloodsoakedRuins,
       5,
       weapon_config("BloodsoakedRuins", {{"rate1", 0}, {"rate2", 1}}),
       {{A::LunarChargedBonus, 0}, {A::CriticalDamageBase, 0.5 + 0.56}}},
      {"Master Key R1 at Nascent Gleam: mastery +60",
       W::MasterKey,
       1,
       weapon_config("MasterKey", {{"rate", 1}}),
       {{A::ElementalMastery, 260}},
       H,
       moonsign(Moonsign::NascentGleam)},
      {"Master Key R5 at Ascendant Gleam: mastery +120 +120",
       W::MasterKey,
       5,
       weapon_config("MasterKey", {{"rate", 1}}),
       {{A::ElementalMastery, 440}},
       H,
       moonsign(Moonsign::AscendantGleam)},
      {"Snare Hook R3 at Ascendant Gleam half the time: mastery (90 + 90) x 0.5",
       W::SnareHook,
       3,
       weapon_config("SnareHook", {{"rate", 0.5}}),
       {{A::ElementalMastery, 290}},
       H,
       moonsign(Moonsign::AscendantGleam)},
      {"Serenity's Call R2 without Moonsign: max HP +20%",
       W::SerenitysCall,
       2,
       weapon_config("SerenitysCall", {{"rate", 1}}),
       {{A::HPPercentage, 0.2 * 20000}}},
      {"Serenity's Call R2 at Ascendant Gleam: max HP +20% +20%",
       W::SerenitysCall,
       2,
       weapon_config("SerenitysCall", {{"rate", 1}}),
       {{A::HPPercentage, 0.4 * 20000}},
       H,
       moonsign(Moonsign::AscendantGleam)},
      {"Nightweaver's Looking Glass R1, Prayer alone: mastery +60, no party bonus",
       W::NightweaversLookingGlass,
       1,
       weapon_config("NightweaversLookingGlass", {{"rate1", 1}, {"rate2", 0}}),
       {{A::ElementalMastery, 260}, {A::EnhanceBloom, 0}, {A::LunarBloomBonus, 0}}},
      {"Nightweaver's Looking Glass R5, both verses: mastery +240, Bloom +240%, Hyperbloom and Burgeon +160%, "
       "Lunar-Bloom +80%",
       W::NightweaversLookingGlass,
       5,
       weapon_config("NightweaversLookingGlass", {{"rate1", 1}, {"rate2", 1}}),
       {{A::ElementalMastery, 440},
        {A::EnhanceBloom, 2.4},
        {A::EnhanceHyperbloom, 1.6},
        {A::EnhanceBurgeon, 1.6},
        {A::LunarBloomBonus, 0.8}}},
      {"Nightweaver's Looking Glass R1, New Moon Verse half the time: both for that half",
       W::NightweaversLookingGlass,
       1,
       weapon_config("NightweaversLookingGlass", {{"rate1", 1}, {"rate2", 0.5}}),
       {{A::ElementalMastery, 290}, {A::EnhanceBloom, 0.6}, {A::LunarBloomBonus, 0.2}}},
      {"Athame Artis R1 after a burst hit: burst crit DMG +16%, ATK +20%",
       W::AthameArtis,
       1,
       weapon_config("AthameArtis", {{"rate", 1}}),
       {{A::CriticalDamageElementalBurst, 0.16}, {A::ATKPercentage, 200}}},
      {"Athame Artis R5 with Secret Rite: ATK 40% x 1.75, burst crit DMG unchanged",
       W::AthameArtis,
       5,
       weapon_config("AthameArtis", {{"rate", 1}}),
       {{A::CriticalDamageElementalBurst, 0.32}, {A::ATKPercentage, 700}},
       H,
       secret_rite()},
      {"The Daybreak Chronicles R1 at its cap: normal, skill, burst +60%",
       W::TheDaybreakChronicles,
       1,
       weapon_config("TheDaybreakChronicles", {{"rate", 1}}),
       {{A::BonusNormalAttack, 0.6},
        {A::BonusElementalSkill, 0.6},
        {A::BonusElementalBurst, 0.6},
        {A::BonusChargedAttack, 0}}},
      {"The Daybreak Chronicles R5 at half its cap: +60% each",
       W::TheDaybreakChronicles,
       5,
       weapon_config("TheDaybreakChronicles", {{"rate", 0.5}}),
       {{A::BonusNormalAttack, 0.6}, {A::BonusElementalBurst, 0.6}}},
      {"Lightbearing Moonshard R1 after the skill: DEF +20%, Lunar-Crystallize +64%",
       W::LightbearingMoonshard,
       1,
       weapon_config("LightbearingMoonshard", {{"rate", 1}}),
       {{A::DEFPercentage, 200}, {A::LunarCrystallizeBonus, 0.64}}},
      {"Lightbearing Moonshard R5 without the skill: DEF +40%",
       W::LightbearingMoonshard,
       5,
       weapon_config("LightbearingMoonshard", {{"rate", 0}}),
       {{A::DEFPercentage, 400}, {A::LunarCrystallizeBonus, 0}}},
      {"Nocturne's Curtain Call R1 without the Sacred Wine: max HP +10%",
       W::NocturnesCurtainCall,
       1,
       weapon_config("NocturnesCurtainCall", {{"rate", 0}}),
       {{A::HPPercentage, 2000}, {A::LunarCriticalDamage, 0}}},
      {"Nocturne's Curtain Call R5 with the Sacred Wine: max HP +18% +22%, Lunar crit DMG +140%",
       W::NocturnesCurtainCall,
       5,
       weapon_config("NocturnesCurtainCall", {{"rate", 1}}),
       {{A::HPPercentage, 0.4 * 20000}, {A::LunarCriticalDamage, 1.4}, {A::CriticalDamageBase, 0.5}}},
      {"Gest of the Mighty Wolf R1, four stacks: ATK SPD +10%, DMG +30%",
       W::GestOfTheMightyWolf,
       1,
       weapon_config("GestOfTheMightyWolf", {{"stack", 4}}),
       {{A::SpeedNormalAttack, 0.1}, {A::BonusBase, 0.3}, {A::CriticalDamageBase, 0.5}}},
      {"Gest of the Mighty Wolf R5, four stacks with Secret Rite: DMG +62%, crit DMG +62%",
       W::GestOfTheMightyWolf,
       5,
       weapon_config("GestOfTheMightyWolf", {{"stack", 4}}),
       {{A::BonusBase, 0.62}, {A::CriticalDamageBase, 0.5 + 0.62}},
       H,
       secret_rite()},
      {"Golden Frostbound Oath R1 with the Favor: DEF +16%, Geo +40%, Lunar-Crystallize +40%",
       W::GoldenFrostboundOath,
       1,
       weapon_config("GoldenFrostboundOath", {{"rate", 1}}),
       {{A::DEFPercentage, 160}, {A::BonusGeo, 0.4}, {A::LunarCrystallizeBonus, 0.4}}},
      {"Golden Frostbound Oath R5 half the time: Geo and Lunar-Crystallize 80% x 0.5",
       W::GoldenFrostboundOath,
       5,
       weapon_config("GoldenFrostboundOath", {{"rate", 0.5}}),
       {{A::DEFPercentage, 320}, {A::BonusGeo, 0.4}, {A::LunarCrystallizeBonus, 0.4}}},
      {"Angelos' Heptades R1 with Pathfinder's Light: ATK +12%, DMG 10% per 1000 of 1120 ATK",
       W::AngelosHeptades,
       1,
       weapon_config("AngelosHeptades", {{"rate", 1}}),
       {{A::ATKPercentage, 120}, {A::BonusBase, 0.1 * 1.12}}},
      {"Angelos' Heptades R5 without it: ATK +24%",
       W::AngelosHeptades,
       5,
       weapon_config("AngelosHeptades", {{"rate", 0}}),
       {{A::ATKPercentage, 240}, {A::BonusBase, 0}}},
      {"Disaster and Remorse R1, Unforgivable only: normal and charged +40%",
       W::DisasterAndRemorse,
       1,
       weapon_config("DisasterAndRemorse", {{"rate1", 1}, {"rate2", 0}}),
       {{A::BonusNormalAttack, 0.4}, {A::BonusChargedAttack, 0.4}, {A::BonusElementalSkill, 0}}},
      {"Disaster and Remorse R5, both with Secret Rite: every boost 80% x 1.75",
       W::DisasterAndRemorse,
       5,
       weapon_config("DisasterAndRemorse", {{"rate1", 1}, {"rate2", 1}}),
       {{A::BonusNormalAttack, 1.4}, {A::BonusElementalSkill, 1.4}, {A::BonusElementalBurst, 1.4}},
       H,
       secret_rite()},
      {"A Teaspoon of Transcendence R1, three stacks: ATK +28%, Stellar-Conduct +48%",
       W::ATeaspoonOfTranscendence,
       1,
       weapon_config("ATeaspoonOfTranscendence", {{"stack", 3}}),
       {{A::ATKPercentage, 280}, {A::StellarConductBonus, 0.48}, {A::LunarBonus, 0}}},
      {"A Teaspoon of Transcendence R5, one stack: ATK +56%, Stellar-Conduct +32%",
       W::ATeaspoonOfTranscendence,
       5,
       weapon_config("ATeaspoonOfTranscendence", {{"stack", 1}}),
       {{A::ATKPercentage, 560}, {A::StellarConductBonus, 0.32}}},
      {"Kagura's Verity R1, three stacks: skill and Stellar-Conduct +12% x 3",
       W::KagurasVerity,
       1,
       weapon_config("KagurasVerity", {{"stack", 3}, {"full_rate", 0}}),
       {{A::BonusElementalSkill, 0.36}, {A::StellarConductBonus, 0.36}}},
      {"Cashflow Supervision R5, two stacks: Stellar-Conduct +28% x 2",
       W::CashflowSupervision,
       5,
       weapon_config("CashflowSupervision", {{"stack", 2}}),
       {{A::BonusChargedAttack, 0.56}, {A::StellarConductBonus, 0.56}}},
  });
}

// The Royal series' average crit rate, against a direct walk of the stack chain.
TEST(WeaponPassives, RoyalSeriesAddsTheAverageCritRateOfItsStacks) {
  // An independent reference for the closed result under test. The state is the number of stacks
  // held: a crit clears them, any other hit adds one, up to five. Returns the crit rate averaged
  // over how often each number of stacks occurs.
  const auto walked = [](double crit, double per_stack) {
    // Stationary distribution over 0..5 stacks by repeated steps of the chain.
    std::vector<double> p(6, 0.0);
    // Starts with no stacks; the choice does not matter, as the many steps below wear it away.
    p[0] = 1.0;
    double rate = 0;
    for (int step = 0; step < 20000; ++step) {
      std::vector<double> next(6, 0.0);
      // Reset in each step, so the value returned belongs to the last, settled distribution and is
      // not a sum over steps.
      rate = 0;
      for (int k = 0; k <= 5; ++k) {
        // Capped because stacks can push the chance past 1. With crit 0.9 and 0.16 per stack, one
        // stack already means a sure crit, so the chain only visits 0 and 1 stacks, with weights 1
        // and 0.1. The average is (0.9 + 0.1) / 1.1, about 0.909, a gain of about 0.009.
        const double c = std::min(1.0, crit + k * per_stack);
        rate += p[k] * c;
        next[0] += p[k] * c;
        // At five stacks a hit without a crit stays at five, which is what `min` expresses;
        // without it the index would run past the vector.
        next[std::min(k + 1, 5)] += p[k] * (1 - c);
      }
      // Swapped in only when the step is finished, because each entry of `next` is built from the
      // old distribution.
      p = next;
    }
    return rate;
  };
  // The amount per stack must match the refinement beside it: 8 % at R1, 12 % at R3 and 16 % at
  // R5, two points more for each refinement.
  for (const auto& [weapon, refine, per_stack] :
       {std::tuple{W::RoyalLongsword, 1, 0.08}, std::tuple{W::RoyalBow, 5, 0.16},
        std::tuple{W::RoyalGrimoire, 3, 0.12}}) {
    // From no crit at all, where stacks build up longest, to 0.9, where the cap on the chance
    // comes into play.
    for (double crit : {0.0, 0.3, 0.9}) {
      SimpleGraph g;
      testing::apply_weapon(g, weapon, refine, {});
      // Brings the total to exactly `crit`, by a negative amount for 0.0. It is added after the
      // weapon was applied and still has to count, so the passive must work from the crit rate at
      // the time of reading and not from a copy taken earlier.
      g.add_value(A::CriticalBase, "extra", crit - testing::kBaseCrit);
      // The attribute holds the gain alone, so the plain crit rate is taken off the walked
      // average.
      EXPECT_NEAR(g.get_value(A::CriticalExtra), walked(crit, per_stack) - crit, 1e-9) << refine << " " << crit;
      EXPECT_DOUBLE_EQ(g.get_value(A::CriticalBase), crit) << "the panel's crit rate stays as it is";
    }
  }
  // When each hit already crits, no stack is ever gained and there is nothing to add.
  EXPECT_DOUBLE_EQ(weapons::royal_crit_gain(1.0, 0.08), 0.0);
}

// The table lists the bonus for 1, 2 and 3 stacks; no stacks is an implied 0 before the first
// entry, so an entry's position in the list is one less than its stack count.
TEST(WeaponPassives, StackTablesInterpolateAndClamp) {
  EXPECT_DOUBLE_EQ(weapons::stack_table({0.1, 0.2, 0.4}, 0), 0);
  EXPECT_DOUBLE_EQ(weapons::stack_table({0.1, 0.2, 0.4}, 1), 0.1);
  // Between two entries the value is linear: 0.2 + 0.5 x (0.4 - 0.2) = 0.3. This is what lets
  // weapons take an average stack count such as 1.5.
  EXPECT_DOUBLE_EQ(weapons::stack_table({0.1, 0.2, 0.4}, 2.5), 0.3);
  EXPECT_DOUBLE_EQ(weapons::stack_table({0.1, 0.2, 0.4}, 3), 0.4);
  // Past the last entry the value stays at that entry and is not extended along the slope.
  EXPECT_DOUBLE_EQ(weapons::stack_table({0.1, 0.2, 0.4}, 7), 0.4);
  // A negative count gives 0 and not a negative bonus.
  EXPECT_DOUBLE_EQ(weapons::stack_table({0.1, 0.2, 0.4}, -1), 0);
}

}  // namespace
}  // namespace zelo
