/*
 * Builds the default set-effect configuration from the static catalog: zeros for each option a set
 * declares, then fixed records for two sets.
 */
#include "core/artifact/effect_config.h"

#include "core/catalog/static_data.h"

namespace zelo {

ArtifactEffectConfig ArtifactEffectConfig::all_default() {
  ArtifactEffectConfig c;
  for (const ArtifactSetStatic& set : all_artifact_sets()) {
    OptionValues& v = c.of(set.name);
    for (const OptionList& list : {set.config2, set.config4})
      for (const OptionDescriptor& d : list)
        v.set(d.name, std::vector<double>(d.kind == OptionKind::Elements8 ? 8 : 1, 0.0));
  }
  // Assigning {} first drops what the loop wrote, so the record holds just the options set here.
  c.of(ArtifactSetName::ArchaicPetra) = {};
  c.of(ArtifactSetName::ArchaicPetra).set("element", {static_cast<double>(Element::Pyro)});
  c.of(ArtifactSetName::ArchaicPetra).set("rate", {0.0});
  c.of(ArtifactSetName::EchoesOfAnOffering) = {};
  c.of(ArtifactSetName::EchoesOfAnOffering).set("rate", {0.5053283764473575});
  return c;
}

}  // namespace zelo
