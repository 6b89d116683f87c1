/*
 * Records the graph reads of every combination of hit kind, element and skill type once, so that
 * later hits walk a ready list instead of repeating the case distinctions. One shape number serves
 * both as the table index and as the low part of the plan key, which ties each key to one list.
 */
#include "core/damage/hit_reads.h"

#include <array>
#include <vector>

namespace zelo {

namespace {

constexpr int kKinds = kHitKindCount;
// Skill values must stay below this count, or shape_index would run into the next element's rows.
constexpr int kSkills = 7;
constexpr int kHitShapes = kKinds * kElementCount * kSkills;

// Skill varies fastest, then element, then kind: kind 0, element 2, skill 3 gives 2 * 7 + 3 = 17.
int shape_index(HitKind kind, Element e, SkillType s) {
  return (static_cast<int>(kind) * kElementCount + static_cast<int>(e)) * kSkills + static_cast<int>(s);
}

bool used_by(HitKind kind, Factor f) {
  if (kind != HitKind::Damage) return true;  // other kinds read only what they use
  return f != Factor::healing_bonus && f != Factor::shield_strength;
}

// Built once for every shape; read by every thread.
const std::array<std::vector<SumTerm>, kHitShapes>& table() {
  // Initialisation of a local static is thread-safe, and the lists never change afterwards, so the
  // spans handed out stay valid.
  static const std::array<std::vector<SumTerm>, kHitShapes> t = [] {
    std::array<std::vector<SumTerm>, kHitShapes> out;
    for (int k = 0; k < kKinds; ++k)
      for (int e = 0; e < kElementCount; ++e)
        for (int s = 0; s < kSkills; ++s) {
          const auto kind = static_cast<HitKind>(k);
          std::vector<SumTerm>& reads = out[shape_index(kind, static_cast<Element>(e), static_cast<SkillType>(s))];
          for_each_hit_read(kind, static_cast<Element>(e), static_cast<SkillType>(s), [&](Factor f, AttributeName a) {
            if (used_by(kind, f)) reads.push_back({static_cast<std::uint8_t>(f), a});
          });
        }
    return out;
  }();
  return t;
}

}  // namespace

std::span<const SumTerm> hit_reads(HitKind kind, Element e, SkillType s) { return table()[shape_index(kind, e, s)]; }

std::uint32_t hit_reads_key(HitKind kind, Element e, SkillType s) {
  // The high bits name this reader among a graph's plan keys.
  return 0x48490000u | static_cast<std::uint32_t>(shape_index(kind, e, s));
}

}  // namespace zelo
