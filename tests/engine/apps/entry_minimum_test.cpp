// A damage entry's minimum compares the damage table's figure: on random
// combinations a minimum just below the calculator's expected value passes and
// one just above fails, for plain hits, amplifying and catalysing reactions, a
// heal, a shield and a Lunar hit. "Just": a relative 1e-12, since the table
// sums its labelled breakdowns where the optimiser's graph sums plain values,
// which may round the last bit apart (it does for Ineffa's shield).
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "app/calculator/calculator.h"
#include "app/common/constraint.h"
#include "engine/apps/fixtures.h"

namespace zelo {
namespace {

using namespace apps_testing;

OptimizeArtifactInterface wearer(CharacterName c, WeaponName w) {
  OptimizeArtifactInterface r = hu_tao_request(TargetFunctionName::MaxATK, {});
  r.character.name = c;
  r.weapon.name = w;
  return r;
}

TEST(EntryMinimum, ComparesTheDamageTablesExpectedValue) {
  struct Case {
    const char* name;
    OptimizeArtifactInterface request;
    int entry;
    std::optional<HitReaction> reaction;
    ConfigValue table_options;  // the entry options at their catalogue defaults
  };
  const ConfigValue hu_tao = config("HuTao", {{"after_e", 1}});
  const ConfigValue keqing = config("Keqing", {{"after_e", 1}});
  const Case cases[] = {
      {"HuTao charged", wearer(CharacterName::HuTao, WeaponName::StaffOfHoma), 7, std::nullopt, hu_tao},
      {"HuTao charged vaporized", wearer(CharacterName::HuTao, WeaponName::StaffOfHoma), 7, HitReaction::Vaporize, hu_tao},
      {"HuTao burst melted", wearer(CharacterName::HuTao, WeaponName::StaffOfHoma), 12, HitReaction::Melt, hu_tao},
      {"Keqing infused normal aggravated", wearer(CharacterName::Keqing, WeaponName::MistsplitterReforged), 0,
       HitReaction::Aggravate, keqing},
      {"Bennett burst heal", wearer(CharacterName::Bennett, WeaponName::MistsplitterReforged), 17, std::nullopt, {}},
      {"Ineffa shield", wearer(CharacterName::Ineffa, WeaponName::StaffOfHoma), 9, std::nullopt, {}},
      {"Ineffa Lunar-Charged", wearer(CharacterName::Ineffa, WeaponName::StaffOfHoma), 12, std::nullopt, {}},
  };
  for (const Case& c : cases)
    for (std::uint64_t seed : {3u, 4u, 5u}) {
      const std::vector<Artifact> pieces = random_pool(seed, {1, 1, 1, 1, 1});
      const BuiltSetup built = built_setup(c.request);
      const ArtifactEffectConfig sets = built.objective->default_artifact_config();
      const CalculatorConfigInterface table{c.request.character, c.request.weapon, c.request.buffs, pieces, sets,
                                            {c.entry, c.table_options}, std::nullopt};
      const DamageAnalysis d = get_damage_analysis(table, std::nullopt);
      const double figure = c.reaction ? reaction_result(d, *c.reaction)->expectation : d.normal.expectation;
      ASSERT_TRUE(std::isfinite(figure) && figure > 0) << c.name;
      SimpleGraph g;
      build_attribute(g, *built.setup, std::span<const Artifact>(pieces));
      for (const auto& [min, passes] : {std::pair{figure * (1 - 1e-12), true}, std::pair{figure * (1 + 1e-12), false}}) {
        ConstraintConfig k;
        k.entry_minimums = {{c.entry, min, c.reaction}};
        EXPECT_EQ(StatMinimums::from(k, &built.setup->character).passes(g), passes)
            << c.name << " seed " << seed << ": minimum " << min << " against the table's " << figure;
      }
    }
}

}  // namespace
}  // namespace zelo
