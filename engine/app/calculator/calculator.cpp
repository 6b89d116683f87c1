/*
 * Answers single requests about one set-up: the damage of a skill, transformative reaction damage,
 * the attribute panel, and a ranking of artifacts. The first three turn the request into a setup,
 * assemble an attribute graph from it and the artifacts, and read the result from that graph. The
 * ranking builds no graph and scores pieces by the stat weights of the objective's optimization
 * hint.
 */
#include "app/calculator/calculator.h"

#include <algorithm>
#include <cmath>

#include "api/prepare.h"
#include "app/common/roll_score.h"
#include "core/attribute/simple_graph.h"
#include "core/common/error.h"

namespace zelo {

namespace {

// Without a configuration in the request, set effects take their general defaults, as no objective
// is at hand to suggest others.
CharacterSetup setup_of(const CalculatorConfigInterface& r) {
  return build_setup(r.character, r.weapon, r.buffs, r.artifact_config.value_or(ArtifactEffectConfig::all_default()));
}

}  // namespace

DamageAnalysis get_damage_analysis(const CalculatorConfigInterface& request, std::optional<Element> infusion) {
  const CharacterSetup setup = setup_of(request);
  ComplicatedGraph g;
  build_attribute(g, setup, std::span<const Artifact>(request.artifacts));
  ComplicatedDamageBuilder b;
  // This call fills the builder `b` as well as returning the hit's description, so it has to run
  // before `compute`, on the graph that already holds the artifacts.
  const HitSpec hit_spec = fill_damage_entry(setup.character, g, request.skill.index, request.skill.config, b);
  return b.compute(g, hit_spec, setup.character.level, request.enemy.value_or(Enemy::default_enemy()), infusion);
}

TransformativeDamage get_transformative_damage(const CalculatorConfigInterface& request) {
  const CharacterSetup setup = setup_of(request);
  SimpleGraph g;
  build_attribute(g, setup, std::span<const Artifact>(request.artifacts));
  return transformative_damage(setup.character.level, g, request.enemy.value_or(Enemy::default_enemy()), setup.character.party);
}

// The position in `fields` is the only label a value has here, so a reordering must be matched by
// whoever reads the panel. Attack, defence, HP and mastery are composed from several nodes each;
// the others come from a single node.
AttributeNoReactive attribute_panel(ComplicatedGraph& g) {
  using A = AttributeName;
  AttributeNoReactive p;
  p.fields[0] = g.get_attribute_composition({A::ATKBase, A::ATKPercentage, A::ATKFixed});
  p.fields[1] = g.get_attribute_composition({A::DEFBase, A::DEFPercentage, A::DEFFixed});
  p.fields[2] = g.get_attribute_composition({A::HPBase, A::HPPercentage, A::HPFixed});
  p.fields[3] = g.get_composition(A::HealingBonus);
  p.fields[4] = g.get_attribute_composition({A::ElementalMastery, A::ElementalMasteryExtra});
  p.fields[5] = g.get_composition(A::Recharge);
  p.fields[6] = g.get_composition(A::ShieldStrength);
  p.fields[7] = g.get_composition(A::CriticalBase);
  p.fields[8] = g.get_composition(A::CriticalDamageBase);
  const A bonuses[] = {A::BonusElectro, A::BonusPyro,  A::BonusAnemo,  A::BonusCryo,
                       A::BonusGeo,     A::BonusHydro, A::BonusDendro, A::BonusPhysical};
  // The eight bonuses take fields 9 to 16 in the order of the array above.
  for (int i = 0; i < 8; ++i) p.fields[9 + i] = g.get_composition(bonuses[i]);
  return p;
}

AttributeNoReactive get_attribute(const GetAttributeInterface& request) {
  const CharacterSetup setup = build_setup(request.character, request.weapon, request.buffs,
                                           request.artifact_config.value_or(ArtifactEffectConfig::all_default()));
  ComplicatedGraph g;
  build_attribute(g, setup, std::span<const Artifact>(request.artifacts));
  return attribute_panel(g);
}

std::vector<std::pair<std::uint64_t, double>> get_artifacts_rank_by_character(const CharacterInterface& character,
                                                                              const WeaponInterface& weapon,
                                                                              const TargetFunctionInterface& tf,
                                                                              const std::vector<Artifact>& artifacts) {
  const CharacterCommon c = build_character(character);
  const WeaponCommon w = build_weapon(weapon);
  const OptimizationHint hint = build_target_function(tf, c, w)->optimization_hint();
  double total_weight = 0.0;
  // The sum divides every score, turning a weighted roll count into a share of the total weight.
  // Weights 1, 0.5 and 0.5 sum to 2, so a count of 6 scores 3.
  for (double x : hint.weights) total_weight += x;

  std::vector<std::pair<std::uint64_t, double>> ranked;
  ranked.reserve(artifacts.size());
  for (const Artifact& a : artifacts) ranked.emplace_back(a.id, weighted_roll_count(hint, a) / total_weight);
  // All-zero weights can give 0 / 0, which is NaN and has no place in an order. A single artifact
  // needs no ordering, so its score is returned even then.
  if (ranked.size() >= 2)
    for (const auto& r : ranked)
      if (std::isnan(r.second)) throw EngineError("artifact scores cannot be ordered: a score is not a number");
  // Best first; the stable sort leaves equal scores in the order the artifacts were given.
  std::stable_sort(ranked.begin(), ranked.end(), [](const auto& x, const auto& y) { return x.second > y.second; });
  return ranked;
}

}  // namespace zelo
