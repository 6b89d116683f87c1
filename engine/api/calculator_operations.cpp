// CalculatorInterface and CommonInterface operations.
#include "api/decode.h"
#include "api/encode.h"
#include "api/operations.h"
#include "app/artifact_gain/artifact_gain.h"
#include "app/calculator/calculator.h"

namespace zelo {

namespace {

// The second argument is the infusion. decode_infusion turns null into an empty optional, which
// stands for no infusion.
Json damage_analysis(const Json& args) {
  const CalculatorConfigInterface request =
      decode_calculator_config_interface(required_arg(args, 0, "CalculatorConfigInterface"));
  const std::optional<Element> infusion = decode_infusion(&operation_arg(args, 1));
  return encode_damage_analysis(get_damage_analysis(request, infusion));
}

// Takes the same full record as the damage analysis, so a request without `skill` fails here too.
Json transformative(const Json& args) {
  return encode_transformative(
      get_transformative_damage(decode_calculator_config_interface(required_arg(args, 0, "CalculatorConfigInterface"))));
}

Json attribute(const Json& args) {
  const AttributeNoReactive panel =
      get_attribute(decode_get_attribute_interface(required_arg(args, 0, "GetAttributeInterface")));
  Json o = Json::object();
  // Values and names are paired by position, so kFields must keep the order of panel.fields.
  for (std::size_t i = 0; i < panel.fields.size(); ++i) o[AttributeNoReactive::kFields[i]] = encode_breakdown(panel.fields[i]);
  return o;
}

// The arguments are decoded one statement at a time, so with several bad ones the lowest position
// is reported. Pieces go through decode_artifacts, not the decoder for worn pieces, because they
// are a list to rank. The result is an array of [id, score] pairs in the order the ranking returns
// them.
Json rank(const Json& args) {
  const CharacterInterface c = decode_character_interface(required_arg(args, 0, "CharacterInterface"));
  const WeaponInterface w = decode_weapon_interface(required_arg(args, 1, "WeaponInterface"));
  const TargetFunctionInterface tf = decode_target_function_interface(required_arg(args, 2, "TargetFunctionInterface"));
  const std::vector<Artifact> artifacts = decode_artifacts(required_arg(args, 3, "artifacts"));
  Json out = Json::array();
  for (const auto& [id, score] : get_artifacts_rank_by_character(c, w, tf, artifacts))
    out.push_back(Json::array({encode_artifact_id(id), score}));
  return out;
}

Json assumed_config(const Json& args) {
  // The three decodes are arguments of one call, whose order C++ leaves open. With more than one
  // bad argument, which failure is reported is not fixed.
  return encode_artifact_effect_config(
      assumed_artifact_config(decode_character_interface(required_arg(args, 0, "CharacterInterface")),
                              decode_weapon_interface(required_arg(args, 1, "WeaponInterface")),
                              decode_target_function_interface(required_arg(args, 2, "TargetFunctionInterface"))));
}

// The worn pieces travel inside the WasmInput, while the second argument lists the candidates
// measured against that input.
Json gains(const Json& args) {
  const WasmInput input = decode_wasm_input(required_arg(args, 0, "WasmInput"));
  const std::vector<Artifact> candidates = decode_artifacts(required_arg(args, 1, "artifacts"));
  Json out = Json::array();
  for (const auto& [id, gain] : artifact_gains(input, candidates)) out.push_back(Json::array({encode_artifact_id(id), gain}));
  return out;
}

// Initialising this constant registers the operations during static initialisation, with no call
// from elsewhere. The names are what the handlers are registered under, so renaming one changes
// the interface. The value itself carries nothing.
const bool registered = [] {
  register_operation("CalculatorInterface.get_damage_analysis", damage_analysis);
  register_operation("CalculatorInterface.get_transformative_damage", transformative);
  register_operation("CommonInterface.get_attribute", attribute);
  register_operation("CommonInterface.get_artifacts_rank_by_character", rank);
  register_operation("CommonInterface.get_assumed_artifact_config", assumed_config);
  register_operation("CommonInterface.get_artifacts_gain", gains);
  return true;
}();

}  // namespace

}  // namespace zelo
