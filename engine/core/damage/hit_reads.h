// The graph reads of a hit as a table: for each kind, element and skill type,
// the (factor, node) pairs for_each_hit_read names, in its order, less the
// factors that kind's formula never uses (a damage hit ignores the healing
// bonus and shield strength). Builders sum them node by node, or on a taped
// graph through its sum plan, which reads only the nodes the totals change.
#pragma once

#include <cstdint>
#include <span>

#include "core/attribute/sum_plan.h"
#include "core/damage/damage_builder.h"

namespace zelo {

// The reads of a hit, each term's sum being its Factor.
std::span<const SumTerm> hit_reads(HitKind kind, Element e, SkillType s);

// The key a graph keeps the plan of these reads under.
std::uint32_t hit_reads_key(HitKind kind, Element e, SkillType s);

}  // namespace zelo
