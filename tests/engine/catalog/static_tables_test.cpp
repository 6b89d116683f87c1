// The generated catalogue: every family in enumeration order, with the counts
// and a few facts the rest of the engine is built on.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstddef>
#include <string_view>

#include "core/catalog/static_data.h"

namespace zelo {
namespace {

// Takes a pointer to the member to look at, so one helper counts `config` and `skill_config`
// alike: a record counts when that option list is not empty, however many options it holds. The
// cast turns the signed result of `std::count_if` into the unsigned type the expected counts are
// written in.
template <class Span>
std::size_t count_with(Span span, OptionList Span::value_type::*field) {
  return static_cast<std::size_t>(
      std::count_if(span.begin(), span.end(), [&](const auto& r) { return !(r.*field).empty(); }));
}

// Gives null when no option has the name, so callers assert on the result before reading it. The
// pointer is to the list's own element, not a copy, so the list must be a view of storage that
// outlives this call.
const OptionDescriptor* find_option(OptionList list, std::string_view name) {
  for (const auto& o : list)
    if (o.name == name) return &o;
  return nullptr;
}

// Position in the table, value of the enumerator and position in the names array must be the same
// number for each family.
TEST(StaticTables, EveryFamilyIsInEnumerationOrder) {
  // These are ASSERT rather than EXPECT because the loops below run to the enumeration counts: a
  // shorter table has to end the test before it is read past its end.
  ASSERT_EQ(all_characters().size(), static_cast<std::size_t>(kCharacterNameCount));
  ASSERT_EQ(all_weapons().size(), static_cast<std::size_t>(kWeaponNameCount));
  ASSERT_EQ(all_buffs().size(), static_cast<std::size_t>(kBuffNameCount));
  ASSERT_EQ(all_target_functions().size(), static_cast<std::size_t>(kTargetFunctionNameCount));
  ASSERT_EQ(all_artifact_sets().size(), static_cast<std::size_t>(kArtifactSetNameCount));
  for (int i = 0; i < kCharacterNameCount; ++i) {
    // Two separate slips are caught here: a row in the wrong place fails the first check, and a
    // row in the right place with a wrong id fails only the second.
    EXPECT_EQ(static_cast<int>(all_characters()[i].name), i);
    EXPECT_EQ(all_characters()[i].id, kCharacterNames[i]);
  }
  for (int i = 0; i < kWeaponNameCount; ++i) {
    EXPECT_EQ(static_cast<int>(all_weapons()[i].name), i);
    EXPECT_EQ(all_weapons()[i].id, kWeaponNames[i]);
  }
  for (int i = 0; i < kBuffNameCount; ++i) {
    EXPECT_EQ(static_cast<int>(all_buffs()[i].name), i);
    EXPECT_EQ(all_buffs()[i].id, kBuffNames[i]);
  }
  for (int i = 0; i < kTargetFunctionNameCount; ++i) {
    EXPECT_EQ(static_cast<int>(all_target_functions()[i].name), i);
    EXPECT_EQ(all_target_functions()[i].id, kTargetFunctionNames[i]);
  }
  for (int i = 0; i < kArtifactSetNameCount; ++i) {
    EXPECT_EQ(static_cast<int>(all_artifact_sets()[i].name), i);
    EXPECT_EQ(all_artifact_sets()[i].id, kArtifactSetNames[i]);
  }
}

// The figures count members that have options, not options: a second option on a weapon that
// already has one changes nothing here, while a first option on a weapon without any raises 163 to
// 164.
TEST(StaticTables, VariantsWithOptionsPerFamily) {
  EXPECT_EQ(count_with(all_characters(), &CharacterStatic::config), 67u);
  EXPECT_EQ(count_with(all_characters(), &CharacterStatic::skill_config), 54u);
  EXPECT_EQ(count_with(all_weapons(), &WeaponStatic::config), 163u);
  EXPECT_EQ(count_with(all_buffs(), &BuffStatic::config), 122u);
  EXPECT_EQ(count_with(all_target_functions(), &TargetFunctionStatic::config), 75u);
  const auto sets = all_artifact_sets();
  // A set has two option lists, so it is counted by its key instead of by one list.
  EXPECT_EQ(std::count_if(sets.begin(), sets.end(), [](const auto& s) { return !s.config_key.empty(); }), 41);
  // A set has a key exactly when at least one of its two lists has an option. The option range
  // test passes over sets without a key, so options on such a set would go unchecked there.
  for (const auto& s : sets)
    EXPECT_EQ(s.config_key.empty(), s.config2.empty() && s.config4.empty()) << s.id;
}

// A sum over the whole family, to which Hu Tao gives 14. It moves when an entry is added or lost,
// but not when one passes from one character to another.
TEST(StaticTables, DamageEntriesAcrossAllCharacters) {
  std::size_t total = 0;
  for (const auto& c : all_characters()) total += c.entries.size();
  EXPECT_EQ(total, 1864u);
}

TEST(StaticTables, HuTao) {
  const CharacterStatic& h = static_data(CharacterName::HuTao);
  EXPECT_EQ(h.element, Element::Pyro);
  EXPECT_EQ(h.weapon_type, WeaponType::Polearm);
  EXPECT_EQ(h.star, 5);
  // Family 5 lies outside 2 to 4, the families that carry a bonus stat, hence the empty optional
  // on the next line.
  EXPECT_EQ(h.ascension_family, 5);
  EXPECT_FALSE(h.ascension_bonus_stat.has_value());
  constexpr std::array<std::int32_t, 14> hp = {1211,  3141,  4179,  6253,  6990,  8042,  9026,
                                               10089, 10826, 11899, 12637, 13721, 14459, 15552};
  constexpr std::array<std::int32_t, 14> atk = {8, 21, 29, 43, 48, 55, 62, 69, 74, 81, 86, 94, 99, 106};
  constexpr std::array<std::int32_t, 14> def = {68,  177, 235, 352, 394, 453, 508,
                                                568, 610, 670, 712, 773, 815, 876};
  // One loop serves three tables, so the index is printed to tell which column differs.
  for (int i = 0; i < 14; ++i) {
    EXPECT_EQ(h.hp[i], hp[i]) << i;
    EXPECT_EQ(h.atk[i], atk[i]) << i;
    EXPECT_EQ(h.def[i], def[i]) << i;
  }
  EXPECT_EQ(h.display_name.zh, "胡桃");
  EXPECT_EQ(h.display_name.en, "Hu Tao");
  EXPECT_EQ(h.talent_names[1].zh, "蝶引来生");
  EXPECT_EQ(h.talent_names[2].zh, "安神秘法");

  // Entries are read by position up to 13 below, so the size is asserted first. The positions
  // sampled also fix the order of the groups: 7 is still Normal, 11 is Skill and 13 is Burst.
  ASSERT_EQ(h.entries.size(), 14u);
  EXPECT_EQ(h.entries[0].id, "Normal1");
  EXPECT_EQ(h.entries[7].id, "Charged");
  EXPECT_EQ(h.entries[7].group, TalentGroup::Normal);
  EXPECT_EQ(h.entries[11].id, "ElementalSkillBloodBlossom");
  EXPECT_EQ(h.entries[11].group, TalentGroup::Skill);
  EXPECT_EQ(h.entries[13].id, "ElementalBurstLow1");
  EXPECT_EQ(h.entries[13].group, TalentGroup::Burst);

  ASSERT_EQ(h.config.size(), 1u);
  EXPECT_EQ(h.config[0].name, "le_50");
  EXPECT_EQ(h.config[0].kind, OptionKind::Bool);
  // Defaults of every kind are held as a double; for a Bool, 1.0 means on.
  EXPECT_EQ(h.config[0].default_value, 1.0);
  ASSERT_EQ(h.skill_config.size(), 1u);
  EXPECT_EQ(h.skill_config[0].name, "after_e");
}

// Checked in both directions: families 2 to 4 must have the stat, and the others must not.
TEST(StaticTables, AscensionBonusStatOnlyForFamiliesTwoToFour) {
  for (const auto& c : all_characters()) {
    const bool bonus_family = c.ascension_family >= 2 && c.ascension_family <= 4;
    EXPECT_EQ(c.ascension_bonus_stat.has_value(), bonus_family) << c.id;
  }
  // Comparing an optional with a plain value is false when the optional is empty, so these also
  // prove the stat is present.
  EXPECT_EQ(static_data(CharacterName::Razor).ascension_bonus_stat, StatName::PhysicalBonus);
  EXPECT_EQ(static_data(CharacterName::Yaoyao).ascension_bonus_stat, StatName::HPPercentage);
}

TEST(StaticTables, StaffOfHoma) {
  const WeaponStatic& w = static_data(WeaponName::StaffOfHoma);
  EXPECT_EQ(w.weapon_type, WeaponType::Polearm);
  EXPECT_EQ(w.star, 5);
  EXPECT_EQ(w.sub_stat_family, 14);
  EXPECT_EQ(w.atk_curve, 11);
  EXPECT_EQ(w.display_name.zh, "护摩之杖");
  ASSERT_EQ(w.config.size(), 1u);
  const OptionDescriptor& o = w.config[0];
  EXPECT_EQ(o.name, "be50_rate");
  EXPECT_EQ(o.client_type, "float");
  EXPECT_EQ(o.kind, OptionKind::Float);
  EXPECT_EQ(o.default_value, 0.0);
  EXPECT_TRUE(o.has_range);
  EXPECT_EQ(o.min, 0.0);
  // The range check test relies on this end: it sends 2.5 for the same option and expects a
  // refusal naming 0 to 1.
  EXPECT_EQ(o.max, 1.0);
  EXPECT_FALSE(o.client_hidden);

  // The family can be negative, so it must be tested before it is used as an index.
  EXPECT_EQ(static_data(WeaponName::DullBlade).sub_stat_family, -1);
  const auto& fading = static_data(WeaponName::FadingTwilight).config;
  ASSERT_EQ(fading.size(), 1u);
  EXPECT_EQ(fading[0].client_type, "option");
  EXPECT_EQ(fading[0].choices.size(), 3u);
  // For an option with choices the default is a position in the list: 2.0 out of three choices is
  // the last one.
  EXPECT_EQ(fading[0].default_value, 2.0);
}

TEST(StaticTables, BuffOptions) {
  const BuffStatic& recharge = static_data(BuffName::Recharge);
  EXPECT_EQ(recharge.genre, BuffGenre::Common);
  ASSERT_EQ(recharge.config.size(), 1u);
  EXPECT_EQ(recharge.config[0].name, "p");
  EXPECT_EQ(recharge.config[0].client_type, "floatPercentageInput");
  EXPECT_EQ(recharge.config[0].kind, OptionKind::Float);
  EXPECT_EQ(recharge.config[0].default_value, 20.0);
  EXPECT_TRUE(recharge.config[0].has_range);  // a percentage typed in, from 0 to 1000 %
  EXPECT_EQ(recharge.config[0].min, 0.0);
  EXPECT_EQ(recharge.config[0].max, 1000.0);

  const BuffStatic& bennett = static_data(BuffName::BennettQ);
  EXPECT_EQ(bennett.genre, BuffGenre::Character);
  const OptionDescriptor* skill3 = find_option(bennett.config, "skill3");
  ASSERT_NE(skill3, nullptr);
  EXPECT_EQ(skill3->kind, OptionKind::Int);
  EXPECT_EQ(skill3->default_value, 10.0);
  // This option counts talent levels from 1 to 15, whereas `skill3` of a character in a request
  // runs from 0 to 14.
  EXPECT_EQ(skill3->min, 1.0);
  EXPECT_EQ(skill3->max, 15.0);

  const OptionDescriptor* hakushin = find_option(static_data(BuffName::HakushinRing).config, "element");
  ASSERT_NE(hakushin, nullptr);
  EXPECT_EQ(hakushin->client_type, "element8");
  // An element default is the enumerator's number stored as a double, so renumbering `Element`
  // would change what the stored defaults mean.
  EXPECT_EQ(hakushin->default_value, static_cast<double>(Element::Electro));
  EXPECT_EQ(static_data(BuffName::ResonanceGeo2).genre, BuffGenre::Resonance);
  EXPECT_EQ(static_data(BuffName::ArchaicPetra4).genre, BuffGenre::Artifact);
}

TEST(StaticTables, TargetFunctionOwnersAndOptions) {
  const auto tfs = all_target_functions();
  // Depends on the enumeration order: the functions at 0 to 16 have no owner, and from 17 on each
  // has one. A new function without an owner has to go before the owned ones, and 17 must rise
  // with it.
  for (std::size_t i = 0; i < tfs.size(); ++i)
    EXPECT_EQ(tfs[i].owner.has_value(), i >= 17) << tfs[i].id;
  EXPECT_EQ(static_data(TargetFunctionName::KamisatoAyakaDps).owner, CharacterName::KamisatoAyaka);
  EXPECT_EQ(static_data(TargetFunctionName::HuTaoDefault).owner, CharacterName::HuTao);

  const OptionDescriptor* skill = find_option(static_data(TargetFunctionName::MaxMelt).config, "skill");
  ASSERT_NE(skill, nullptr);
  EXPECT_EQ(skill->kind, OptionKind::Skill);
  EXPECT_EQ(skill->default_value, static_cast<double>(SkillType::NormalAttack));

  const auto& rosaria = static_data(TargetFunctionName::RosariaDefault).config;
  ASSERT_EQ(rosaria.size(), 3u);
  // Hidden options stay in the catalogue with a name and a default, and the option range test does
  // not pass over them.
  for (const auto& o : rosaria) EXPECT_TRUE(o.client_hidden) << o.name;
  EXPECT_EQ(rosaria[0].default_value, 2.5);
}

TEST(StaticTables, ArchaicPetraElementOption) {
  const ArtifactSetStatic& s = static_data(ArtifactSetName::ArchaicPetra);
  EXPECT_EQ(s.config_key, "config_archaic_petra");
  EXPECT_EQ(s.display_name.en, "Archaic Petra");
  // Options are split by list, and here only the second has any; the set still needs its key.
  EXPECT_TRUE(s.config2.empty());
  ASSERT_EQ(s.config4.size(), 2u);
  EXPECT_EQ(s.config4[0].name, "element");
  EXPECT_EQ(s.config4[0].client_type, "element4");
  EXPECT_EQ(s.config4[0].kind, OptionKind::Element);
  EXPECT_EQ(s.config4[0].default_value, static_cast<double>(Element::Electro));
  EXPECT_EQ(s.config4[1].name, "rate");

  // A set with options in both lists. The option range test puts both lists into one record under
  // the set's key, so the names must differ, as `set2_rate` and `set4_rate` do.
  const ArtifactSetStatic& codex = static_data(ArtifactSetName::ObsidianCodex);
  ASSERT_EQ(codex.config2.size(), 1u);
  EXPECT_EQ(codex.config2[0].name, "set2_rate");
  ASSERT_EQ(codex.config4.size(), 1u);
  EXPECT_EQ(codex.config4[0].name, "set4_rate");

  // The empty set is an ordinary row of the table, so loops over all sets meet it and must cope
  // with its missing key.
  const ArtifactSetStatic& empty = static_data(ArtifactSetName::Empty);
  EXPECT_TRUE(empty.config_key.empty());
  EXPECT_EQ(empty.display_name.zh, "空");
}

// Holds for every option list in the catalogue; the owner is passed only to name the failing
// option, since option names repeat between members.
TEST(StaticTables, EveryDescriptorIsConsistent) {
  auto check = [](std::string_view owner, OptionList list) {
    for (const auto& o : list) {
      // `min` and `max` are compared only when the option declares a range. Both ends are
      // inclusive, so a default equal to either passes, as 0.0 does for `be50_rate`.
      if (o.has_range) {
        EXPECT_LE(o.min, o.max) << owner << "." << o.name;
        EXPECT_GE(o.default_value, o.min) << owner << "." << o.name;
        EXPECT_LE(o.default_value, o.max) << owner << "." << o.name;
      }
      // The "option" client type and a non-empty list of choices must come together; either one
      // without the other fails.
      EXPECT_EQ(o.client_type == "option", !o.choices.empty()) << owner << "." << o.name;
      if (!o.choices.empty()) {
        // The default is a position in the choices, so with three of them 2 is the highest
        // allowed.
        EXPECT_LT(o.default_value, static_cast<double>(o.choices.size())) << owner << "." << o.name;
      }
    }
  };
  for (const auto& c : all_characters()) {
    check(c.id, c.config);
    check(c.id, c.skill_config);
  }
  for (const auto& w : all_weapons()) check(w.id, w.config);
  for (const auto& b : all_buffs()) check(b.id, b.config);
  for (const auto& t : all_target_functions()) check(t.id, t.config);
  // Each set's two lists are checked apart, so an empty one passes without a comparison.
  for (const auto& s : all_artifact_sets()) {
    check(s.id, s.config2);
    check(s.id, s.config4);
  }
}

}  // namespace
}  // namespace zelo
