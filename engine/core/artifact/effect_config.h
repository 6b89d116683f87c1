// The set-effect configuration: one option record per configurable set.
#pragma once

#include <array>

#include "core/catalog/roster.h"
#include "core/options/option_values.h"

namespace zelo {

struct ArtifactEffectConfig {
  std::array<OptionValues, kArtifactSetNameCount> sets;

  const OptionValues& of(ArtifactSetName s) const { return sets[static_cast<int>(s)]; }
  OptionValues& of(ArtifactSetName s) { return sets[static_cast<int>(s)]; }

  // Every number 0 and every flag false, except Archaic Petra's element (Pyro)
  // and Echoes of an Offering's rate.
  static ArtifactEffectConfig all_default();
};

}  // namespace zelo
