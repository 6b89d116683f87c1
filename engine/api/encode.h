// Results to JSON. An absent optional value is written as null.
#pragma once

#include <cstdint>

#include "api/json_parse.h"
#include "core/artifact/effect_config.h"
#include "core/attribute/complicated_graph.h"
#include "core/damage/complicated_builder.h"
#include "core/damage/transformative.h"

namespace zelo {

Json encode_breakdown(const Breakdown& b);
Json encode_damage_result(const DamageResult& r);
Json encode_damage_analysis(const DamageAnalysis& a);
Json encode_transformative(const TransformativeDamage& t);
// Fails for an identifier of 2^53 or more, which a number cannot hold exactly.
Json encode_artifact_id(std::uint64_t id);
// Every set with options under its "config_" key, each option written out.
Json encode_artifact_effect_config(const ArtifactEffectConfig& config);

}  // namespace zelo
