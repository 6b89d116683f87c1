// A set-effect configuration in the form the requests carry it: every set with
// options under its "config_" key, every option present, so that sending the
// record back reproduces the configuration.
#include "api/encode.h"
#include "core/catalog/static_data.h"

namespace zelo {

namespace {

Json option_json(const OptionValues& v, const OptionDescriptor& d) {
  switch (d.kind) {
    case OptionKind::Bool: return v.flag(d.name);
    case OptionKind::Element: return std::string(kElementNames[static_cast<std::size_t>(v.integer(d.name))]);
    case OptionKind::Skill: return std::string(kSkillTypeNames[static_cast<std::size_t>(v.integer(d.name))]);
    case OptionKind::Elements8: {
      Json out = Json::array();
      for (bool b : v.flags8(d.name)) out.push_back(b);
      return out;
    }
    case OptionKind::Int:
    case OptionKind::UInt: return static_cast<std::int64_t>(v.number(d.name));
    case OptionKind::Float: return v.number(d.name);
  }
  return nullptr;
}

}  // namespace

Json encode_artifact_effect_config(const ArtifactEffectConfig& config) {
  Json out = Json::object();
  for (const ArtifactSetStatic& set : all_artifact_sets()) {
    if (set.config_key.empty()) continue;
    Json record = Json::object();
    for (const OptionList& list : {set.config2, set.config4})
      for (const OptionDescriptor& d : list) record[std::string(d.name)] = option_json(config.of(set.name), d);
    out[std::string(set.config_key)] = std::move(record);
  }
  return out;
}

}  // namespace zelo
