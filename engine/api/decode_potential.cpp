/*
 * Decodes which potential function is wanted and with what parameters. The name is checked first,
 * then the optional tagged config, whose record fills the flag and weight arrays in step. An
 * absent config, a null one and a bare "NoConfig" give default parameters.
 */
#include "api/decode_potential.h"

#include <array>
#include <string>
#include <string_view>

#include "api/decode.h"
#include "api/validate.h"

namespace zelo {

namespace {

// Flag and weight names, in the order of kArtifactEffStats.
constexpr std::array<std::string_view, 10> kParamStems = {
    "atk", "atk_p", "hp", "hp_p", "def", "def_p", "critical", "critical_damage", "elemental_mastery", "recharge"};

ArtifactEffParams decode_artifact_eff(const Json& j) {
  FieldReader r(j, "ArtifactEffConfig");
  ArtifactEffParams p;
  for (std::size_t i = 0; i < kParamStems.size(); ++i) {
    // Stem i yields two keys stored at the same index: "atk_p" is read from "atk_p_use" and
    // "atk_p_weight". The weight is required and must be finite even when its flag is false.
    p.use[i] = decode_bool(r.required(std::string(kParamStems[i]) + "_use"));
    const std::string weight = std::string(kParamStems[i]) + "_weight";
    p.weight[i] = check_finite("ArtifactEffConfig." + weight, decode_f64(r.required(weight)));
  }
  return p;
}

}  // namespace

ArtifactEffParams decode_potential_function_interface(const Json& j) {
  FieldReader r(j, "PotentialFunctionInterface");
  // Called for its check alone: with a single allowed name the returned position is always 0.
  decode_unit_variant(r.required("name"), std::array<std::string_view, 1>{"ArtifactEff"}, "PotentialFunctionName");
  const Json* config = r.optional("config");
  if (config == nullptr) return {};
  const TaggedVariant tag = decode_tagged(*config, "PotentialFunctionConfig");
  // Data is null only for a bare name, so {"NoConfig": null} does not match here and ends in the
  // type failure below.
  if (tag.name == "NoConfig" && tag.data == nullptr) return {};
  if (tag.name == "ArtifactEff" && tag.data != nullptr) return decode_artifact_eff(*tag.data);
  // A known name in the wrong shape is reported as a type error, which leaves the unknown-variant
  // message for names that are really unknown.
  if (tag.name == "NoConfig" || tag.name == "ArtifactEff")
    fail_type(*config, "a unit variant NoConfig or a struct variant ArtifactEff");
  fail_unknown_variant(tag.name, std::vector<std::string>{"NoConfig", "ArtifactEff"});
}

}  // namespace zelo
