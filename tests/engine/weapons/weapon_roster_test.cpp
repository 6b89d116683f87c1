// Walks the whole weapon roster: every weapon is registered or has no passive,
// every passive shows at refinement 5 what it does not show at refinement 1,
// its options change it, both graph kinds agree, its labels name the weapon
// and its refinement table agrees with the catalogue's passive text.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "core/attribute/complicated_graph.h"
#include "core/attribute/simple_graph.h"
#include "core/common/error.h"
#include "core/weapons/common/passive_shapes.h"
#include "engine/weapons/weapon_fixture.h"

namespace zelo {
namespace {

using testing::apply_weapon;
using testing::extreme_options;
using testing::totals;
using W = WeaponName;

// Passives with nothing for the wearer's attributes or damage: energy,
// cooldowns, healing, or ATK that only goes to the next character on the field.
const std::set<W> kNoStatPassive = {W::SacrificialSword,
                                    W::SacrificialGreatsword,
                                    W::SacrificialFragments,
                                    W::SacrificialBow,
                                    W::FavoniusSword,
                                    W::FavoniusGreatsword,
                                    W::FavoniusCodex,
                                    W::FavoniusLance,
                                    W::FavoniusWarbow,
                                    W::AmenomaKageuchi,
                                    W::TravelersHandySword,
                                    W::OtherworldlyStory,
                                    W::WhiteIronGreatsword,
                                    W::RecurveBow,
                                    W::PrototypeAmber,
                                    W::RightfulReward,
                                    W::DialoguesOfTheDesertSages,
                                    W::ThrillingTalesOfDragonSlayers};
// Weapons the game never refines: the same passive at every refinement.
const std::set<W> kUnrefinable = {W::SwordOfDescension, W::CursedBlade, W::Predator};

// Casts each index from 0 to kWeaponNameCount - 1 to the enumeration, so it relies on the weapon
// values running from zero without gaps.
std::vector<W> roster() {
  std::vector<W> out;
  for (int i = 0; i < kWeaponNameCount; ++i) out.push_back(static_cast<W>(i));
  return out;
}

// The empty Chinese passive name is what marks a weapon without a passive; the tests below skip or
// select weapons by it.
bool has_passive(W w) { return !static_data(w).passive_name.zh.empty(); }
// The pointer is streamed as a C string in failure messages, so the id must be followed by a
// terminating null, as a string literal is.
const char* id(W w) { return static_data(w).id.data(); }

// Builds a fresh graph on each call, so two panels differ only through the refinement and options
// passed in. The wearer and the empty party are the defaults of apply_weapon.
std::vector<double> panel(W w, int refine, const ConfigValue& c) {
  SimpleGraph g;
  apply_weapon(g, w, refine, c);
  return totals(g);
}

// The reference for "the weapon added nothing": the same base values as panel(), with no weapon
// applied.
std::vector<double> bare_panel() {
  SimpleGraph g;
  testing::fill_base(g);
  return totals(g);
}

TEST(WeaponRoster, EveryWeaponIsRegisteredOrHasNoPassive) {
  int passive_less = 0;
  for (W w : roster()) {
    EXPECT_TRUE(weapon_implemented(w)) << id(w);
    if (has_passive(w)) continue;
    ++passive_less;
    EXPECT_LE(static_data(w).star, 2) << id(w) << ": only one- and two-star weapons lack a passive";
    const CharacterCommon c = create_character(CharacterName::HuTao, 90, false, 0, 0, 0, 0);
    // A null effect is the agreed answer for a weapon without a passive; apply_weapon tests for it
    // before calling change_attribute.
    EXPECT_EQ(create_weapon_effect(create_weapon(w, 90, false, 1), {}, c), nullptr) << id(w);
  }
  // Pins the size of the group, so a passive name lost from the catalogue fails here instead of
  // quietly exempting its weapon from the other tests.
  EXPECT_EQ(passive_less, 10);
}

TEST(WeaponRoster, RefinementFiveDiffersFromOneWithOptionsAtTheirMaximum) {
  const std::vector<double> bare = bare_panel();
  for (W w : roster()) {
    if (!has_passive(w)) continue;
    // Options at the top switch conditional effects on; left at zero, a passive that depends on
    // them could look the same at both refinements.
    const ConfigValue top = extreme_options(w, true);
    const std::vector<double> r1 = panel(w, 1, top), r5 = panel(w, 5, top);
    if (kNoStatPassive.contains(w)) {
      // Both refinements are compared with the bare panel, because r1 == r5 alone would also hold
      // for a passive that adds the same stats twice.
      EXPECT_EQ(r1, bare) << id(w);
      EXPECT_EQ(r5, bare) << id(w);
    } else if (kUnrefinable.contains(w)) {
      EXPECT_EQ(r1, r5) << id(w);
      // Equality of r1 and r5 would also hold for a passive that does nothing, so it must differ
      // from the bare panel as well.
      EXPECT_NE(r1, bare) << id(w);
    } else {
      // Vectors differ as soon as one attribute does, so a passive may leave the other slots
      // alone.
      EXPECT_NE(r1, r5) << id(w);
      EXPECT_NE(r1, bare) << id(w);
    }
  }
}

TEST(WeaponRoster, OptionsChangeThePassive) {
  int with_options = 0;
  for (W w : roster()) {
    // Without options the top and bottom configurations are identical, and the comparison below
    // could not succeed.
    if (static_data(w).config.empty()) continue;
    ++with_options;
    // Refinement is held at 3 on both sides, leaving the options as the only difference. They all
    // move together, so this shows that the set has an effect, not that each option does.
    EXPECT_NE(panel(w, 3, extreme_options(w, true)), panel(w, 3, extreme_options(w, false))) << id(w);
  }
  EXPECT_EQ(with_options, 163);
}

TEST(WeaponRoster, AnotherWeaponsOptionsReadAsZero) {
  for (W w : roster()) {
    if (!has_passive(w)) continue;
    ConfigValue foreign = extreme_options(w, true);
    // The values stay at their maximum and only the variant changes, so a passive that read them
    // without checking the variant would differ from the empty configuration.
    foreign.variant = "SomeOtherWeapon";
    EXPECT_EQ(panel(w, 2, foreign), panel(w, 2, ConfigValue{})) << id(w);
  }
}

TEST(WeaponRoster, SimpleAndComplicatedGraphsAgree) {
  for (W w : roster()) {
    const ConfigValue top = extreme_options(w, true);
    SimpleGraph s;
    ComplicatedGraph c;
    apply_weapon(s, w, 5, top);
    apply_weapon(c, w, 5, top);
    const std::vector<double> a = totals(s), b = totals(c);
    // The tolerance is relative for large values and absolute near zero: about 1e-6 for 1000, 1e-9
    // for 0. The printed index is a position in all_attributes(), which skips 20 and 34, so
    // position 20 is enumeration value 21.
    for (std::size_t i = 0; i < a.size(); ++i)
      EXPECT_NEAR(a[i], b[i], 1e-9 * (1 + std::abs(a[i]))) << id(w) << " " << i;
  }
}

TEST(WeaponRoster, LabelsNameTheWeapon) {
  // Labels that do not come from a weapon, such as the "base" that fill_base gives its values;
  // they are skipped below.
  const std::set<std::string> framework = {"base",           "atk_base",      "atk_percentage", "atk_fixed",
                                           "hp_base",        "hp_percentage", "hp_fixed",       "def_base",
                                           "def_percentage", "def_fixed"};
  for (W w : roster()) {
    if (!has_passive(w)) continue;
    const std::string name(static_data(w).display_name.zh);
    ComplicatedGraph g;
    apply_weapon(g, w, 4, extreme_options(w, true));
    for (AttributeName a : testing::all_attributes()) {
      // Held in a named variable so that the entries iterated below stay alive for the whole loop.
      const Breakdown composition = g.get_composition(a);
      for (const auto& [label, v] : composition.entries()) {
        if (framework.contains(label)) continue;
        EXPECT_TRUE(label == name + "被动" || label == name + "被动等效") << id(w) << ": " << label;
      }
    }
  }
}

TEST(WeaponRoster, RefinementOutsideOneToFiveFails) {
  const CharacterCommon c = create_character(CharacterName::HuTao, 90, false, 0, 0, 0, 0);
  for (W w : roster()) {
    if (!has_passive(w) || w == W::StaffOfHoma) continue;  // Homa's numbers are a formula of the refinement
    // The nearest values outside the range on either side. Creating the weapon is part of the
    // tested expression, so the error may come from either call.
    for (int refine : {0, 6})
      EXPECT_THROW(create_weapon_effect(create_weapon(w, 90, false, refine), {}, c), EngineError) << id(w);
  }
}

// How the game writes a value of the passive text: as a percentage or plainly.
std::set<std::string> spellings(double v) {
  // Four decimals absorb floating-point noise, then trailing zeros and a bare point go: 20 becomes
  // "20.0000", then "20". The loop stops at the point, so zeros of the whole part survive.
  const auto trim = [](double x) {
    std::string s = fmt::format("{:.4f}", x);
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
  };
  // For example, 0.075 gives "0.075" and "7.5"; the text needs to contain only one of them.
  return {trim(v), trim(v * 100)};
}

// The table's first row against the catalogue's refinement-1 text, which
// reaches the engine by another road (engine/data/weapons.json).
TEST(WeaponRoster, RefinementOneMatchesTheCatalogueText) {
  int checked = 0;
  for (W w : roster()) {
    if (!has_passive(w) || w == W::StaffOfHoma) continue;
    const std::string text(static_data(w).passive_description.en);
    for (double v : weapons::refinement_row(w, 1)) {
      bool found = false;
      for (const std::string& s : spellings(v)) found = found || text.find(s) != std::string::npos;
      EXPECT_TRUE(found) << id(w) << ": " << v << " is not in \"" << text << "\"";
      ++checked;
    }
  }
  // Guards against an empty pass: rows without values would run no checks at all.
  EXPECT_GT(checked, 300);
}

}  // namespace
}  // namespace zelo
