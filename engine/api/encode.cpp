/*
 * Turns computed results into JSON objects with fixed text keys. The larger encoders are built
 * from the smaller ones: a damage analysis embeds breakdowns and damage results, and the
 * transformative record embeds damage results, so changing a small encoder's shape changes the
 * records around it. No state is kept between calls.
 */
#include "api/encode.h"

#include <fmt/format.h>

#include "core/common/error.h"

namespace zelo {

Json encode_breakdown(const Breakdown& b) {
  Json o = Json::object();
  // A label that occurred twice would keep the later value, since this assigns by key.
  for (const auto& [label, v] : b.entries()) o[label] = v;
  return o;
}

Json encode_damage_result(const DamageResult& r) {
  return Json{{"critical", r.critical},
              {"non_critical", r.non_critical},
              {"expectation", r.expectation},
              {"is_heal", r.is_heal},
              {"is_shield", r.is_shield}};
}

namespace {
Json optional_result(const std::optional<DamageResult>& r) { return r ? encode_damage_result(*r) : Json(nullptr); }

// Indexed by factor number, so the order must match that of `DamageAnalysis::maps`. Too many names
// fail to compile, but too few leave null pointers at the end.
constexpr const char* kFactorKeys[kFactorCount] = {
    "atk",           "atk_ratio",        "hp",           "hp_ratio",        "def",
    "def_ratio",     "em",               "em_ratio",     "extra_damage",    "bonus",
    "critical",      "critical_damage",  "melt_enhance", "vaporize_enhance", "healing_bonus",
    "shield_strength", "spread_compose", "aggravate_compose", "def_minus",  "def_penetration",
    "res_minus",     "lunar_base",       "lunar_elevate"};
}  // namespace

Json encode_damage_analysis(const DamageAnalysis& a) {
  Json o = Json::object();
  for (int i = 0; i < kFactorCount; ++i) o[kFactorKeys[i]] = encode_breakdown(a.maps[i]);
  o["element"] = std::string(kElementNames[static_cast<int>(a.element)]);
  o["is_heal"] = a.is_heal;
  o["is_shield"] = a.is_shield;
  // A Lunar or Stellar hit names its type: it follows a formula of its own.
  constexpr const char* kLunarNames[] = {"LunarCharged", "LunarBloom", "LunarCrystallize", "StellarConduct"};
  // The lunar type is asked for only after `is_lunar` holds, and its number picks the name, so the
  // names must keep the enum's order.
  o["lunar"] = is_lunar(a.kind) ? Json(kLunarNames[static_cast<int>(lunar_type_of(a.kind))]) : Json(nullptr);
  o["normal"] = encode_damage_result(a.normal);
  // Reaction names share one object with the factor keys and flags above, so an equal name would
  // overwrite an earlier value.
  for (int r = 0; r < kHitReactionCount; ++r)
    o[std::string(kHitReactionNames[r])] = optional_result(reaction_result(a, static_cast<HitReaction>(r)));
  return o;
}

Json encode_transformative(const TransformativeDamage& t) {
  return Json{{"swirl_cryo", t.swirl_cryo},
              {"swirl_hydro", t.swirl_hydro},
              {"swirl_pyro", t.swirl_pyro},
              {"swirl_electro", t.swirl_electro},
              {"overload", t.overload},
              {"electro_charged", t.electro_charged},
              {"shatter", t.shatter},
              {"superconduct", t.superconduct},
              {"bloom", t.bloom},
              {"hyperbloom", t.hyperbloom},
              {"burgeon", t.burgeon},
              {"burning", t.burning},
              {"crystallize", t.crystallize},
              {"lunar_charged", encode_damage_result(t.lunar_charged)},
              {"lunar_charged_strike", t.lunar_charged_strike},
              {"lunar_crystallize", encode_damage_result(t.lunar_crystallize)},
              {"lunar_crystallize_strike", t.lunar_crystallize_strike}};
}

Json encode_artifact_id(std::uint64_t id) {
  // 2^53 itself is refused because 2^53 + 1 rounds to the same double; the largest accepted id is
  // 9007199254740991.
  constexpr std::uint64_t kLimit = std::uint64_t{1} << 53;
  if (id >= kLimit) throw EngineError(fmt::format("artifact id {} cannot be represented as a number", id));
  return Json(id);
}

}  // namespace zelo
