// The calculator's quick queries: damage analysis of one skill, the
// transformative reactions, the attribute panel and the artifact ranking.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "api/records.h"
#include "core/attribute/complicated_graph.h"
#include "core/damage/complicated_builder.h"
#include "core/damage/transformative.h"

namespace zelo {

// The attribute panel: seventeen labelled breakdowns.
struct AttributeNoReactive {
  static constexpr const std::array<const char*, kPanelStatCount>& kFields = kPanelStatNames;
  std::array<Breakdown, kPanelStatCount> fields;
};

// An enemy or artifact config left out of the request is replaced by the default one; `infusion`
// is handed on to the damage computation.
DamageAnalysis get_damage_analysis(const CalculatorConfigInterface& request, std::optional<Element> infusion);
// Uses the character's level, the assembled attributes and the enemy; the request's skill is not
// used here.
TransformativeDamage get_transformative_damage(const CalculatorConfigInterface& request);
AttributeNoReactive get_attribute(const GetAttributeInterface& request);
// The caller must have assembled the graph already; get_attribute does both steps.
AttributeNoReactive attribute_panel(ComplicatedGraph& g);
// Pairs of artifact id and score, best first. Throws EngineError if two or more artifacts are
// given and a score is not a number.
std::vector<std::pair<std::uint64_t, double>> get_artifacts_rank_by_character(const CharacterInterface& character,
                                                                              const WeaponInterface& weapon,
                                                                              const TargetFunctionInterface& tf,
                                                                              const std::vector<Artifact>& artifacts);

}  // namespace zelo
