// Objectives that count reactions: what a count adds is that many of the
// reaction the calculator reports for the same graph (the full record), so an
// objective that reads another reaction, drops the party's other Lunar
// contributors or loses the count shows here.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "api/prepare.h"
#include "core/attribute/simple_graph.h"
#include "core/damage/transformative.h"
#include "core/setup/character_setup.h"
#include "core/target_function/target_function.h"
#include "engine/apps/suite_setups.h"

namespace zelo {
namespace {

using T = TargetFunctionName;
using Counts = std::vector<std::pair<const char*, double>>;

Artifact piece(ArtifactSlotName slot, StatName main, double v) {
  Artifact a;
  a.set_name = ArtifactSetName::Empty;
  a.slot = slot;
  a.level = 20;
  a.star = 5;
  a.main_stat = {main, v};
  a.sub_stats = {{StatName::CriticalRate, 0.2}, {StatName::CriticalDamage, 0.4}, {StatName::ElementalMastery, 60}};
  return a;
}

// A mastery build, so that every reaction is well above nothing.
const std::array<Artifact, 5> kPieces = {
    piece(ArtifactSlotName::Flower, StatName::HPFixed, 4780), piece(ArtifactSlotName::Feather, StatName::ATKFixed, 311),
    piece(ArtifactSlotName::Sand, StatName::ElementalMastery, 187),
    piece(ArtifactSlotName::Goblet, StatName::ElementalMastery, 187),
    piece(ArtifactSlotName::Head, StatName::ElementalMastery, 187)};

// The owner of `target` with two other Lunar-Charged and one Lunar-Crystallize
// contributor in its party.
struct Member {
  OptimizeArtifactInterface request;
  CharacterSetup setup;
  std::vector<const Artifact*> pieces;
  Enemy enemy = Enemy::default_enemy();

  explicit Member(T target)
      : request(apps_testing::catalogue_request(static_data(target))),
        setup(build_setup(request.character, request.weapon, {}, ArtifactEffectConfig::all_default())) {
    setup.character.party.contributors = {{LunarReaction::LunarCharged, 60000, 0.6, 1.2},
                                          {LunarReaction::LunarCharged, 30000, 0.3, 0.8},
                                          {LunarReaction::LunarCrystallize, 7000, 0.5, 1.0}};
    for (const Artifact& a : kPieces) pieces.push_back(&a);
  }

  SimpleGraph graph() const {
    SimpleGraph g;
    build_attribute(g, setup, std::span<const Artifact* const>(pieces));
    return g;
  }

  // The objective with `counts` in front of the catalogue defaults.
  double value(T target, const Counts& counts) const {
    ConfigValue c;
    c.variant = request.target_function.params.variant;
    for (const auto& [k, v] : counts) c.values.set(k, {v});
    for (const OptionDescriptor& d : static_data(target).config) c.values.set(d.name, {d.default_value});
    const auto f = build_target_function(TargetFunctionInterface{target, c}, setup.character, setup.weapon);
    SimpleGraph g = graph();
    return f->objective(g, TargetFunctionContext{setup.character, setup.weapon, pieces, enemy});
  }

  TransformativeDamage reactions() const {
    SimpleGraph g = graph();
    return transformative_damage(setup.character.level, g, enemy, setup.character.party);
  }
};

using Read = std::function<double(const TransformativeDamage&)>;

TEST(ReactionObjectives, ACountAddsThatManyOfItsReaction) {
  const Read swirl = [](const TransformativeDamage& t) {
    return (t.swirl_pyro + t.swirl_hydro + t.swirl_cryo + t.swirl_electro) / 4.0;
  };
  struct Case {
    const char* what;
    T target;
    Counts base;  // other options that keep the count's term plain
    const char* count;
    double n;
    Read reaction;
  };
  const Case cases[] = {
      {"Nahida's Blooms", T::NahidaDefault, {{"em_requirement", 0}}, "bloom_count", 2,
       [](const TransformativeDamage& t) { return t.bloom; }},
      {"Nahida's Burning, four ticks a second", T::NahidaDefault, {{"em_requirement", 0}}, "burn_duration", 1.5,
       [](const TransformativeDamage& t) { return 4.0 * t.burning; }},
      {"Wanderer's Swirls, their mean over four elements", T::WandererDefault, {}, "swirl_count", 3, swirl},
      {"Lauma's Hyperblooms", T::LaumaDefault, {{"recharge_demand", 0}}, "hyperbloom_count", 4,
       [](const TransformativeDamage& t) { return t.hyperbloom; }},
      {"Yae Miko's Hyperblooms", T::YaeMikoDefault, {}, "hyperbloom_rate", 2,
       [](const TransformativeDamage& t) { return t.hyperbloom; }},
      {"Flins's strikes, the party's contributors included", T::FlinsDefault, {}, "strikes", 6,
       [](const TransformativeDamage& t) { return t.lunar_charged_strike; }},
      {"Ineffa's strikes, the party's contributors included", T::IneffaDefault, {}, "strikes", 10,
       [](const TransformativeDamage& t) { return t.lunar_charged_strike; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Member m(c.target);
    const TransformativeDamage t = m.reactions();
    ASSERT_GT(std::abs(t.lunar_charged_strike - t.lunar_charged.expectation), 0.1 * t.lunar_charged.expectation)
        << "the contributors count in a strike";
    Counts none = c.base, counted = c.base;
    none.insert(none.begin(), {c.count, 0.0});
    counted.insert(counted.begin(), {c.count, c.n});
    const double expected = c.n * c.reaction(t);
    ASSERT_GT(expected, 0.0);
    EXPECT_NEAR(m.value(c.target, counted) - m.value(c.target, none), expected, 1e-9 * m.value(c.target, counted));
  }
}

// Cyno adds his reactions to every hit and counts the whole by recharge: each
// rate weighs its own reaction by the same number of hits.
TEST(ReactionObjectives, CynoWeighsEachReactionByItsOwnRate) {
  const Member m(T::CynoDefault);
  const TransformativeDamage t = m.reactions();
  const double plain = m.value(T::CynoDefault, {});
  const struct {
    const char* rate;
    double reaction;
  } rates[] = {{"elecharged_rate", t.electro_charged}, {"overload_rate", t.overload}, {"hyperbloom_rate", t.hyperbloom}};
  std::vector<double> hits;
  for (const auto& r : rates) {
    SCOPED_TRACE(r.rate);
    ASSERT_GT(r.reaction, 0.0);
    hits.push_back((m.value(T::CynoDefault, {{r.rate, 0.5}}) - plain) / (0.5 * r.reaction));
  }
  EXPECT_GT(hits[0], 10.0) << "three combos and two skills";
  EXPECT_NEAR(hits[1], hits[0], 1e-9 * hits[0]);
  EXPECT_NEAR(hits[2], hits[0], 1e-9 * hits[0]);
}

}  // namespace
}  // namespace zelo
