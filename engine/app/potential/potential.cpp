#include "app/potential/potential.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/common/error.h"

namespace zelo {

std::vector<std::pair<std::uint64_t, double>> get_potential(std::span<const Artifact> artifacts,
                                                            const PotentialFunction& f) {
  std::vector<std::pair<std::uint64_t, double>> out;
  out.reserve(artifacts.size());
  for (const Artifact& a : artifacts) {
    // Below level 0 the upgrades would never end in reasonable time.
    if (a.level < 0)
      throw EngineError(fmt::format("artifact {} has level {}: levels start at 0", a.id, a.level));
    const double e = f.engine().expectation(f, a);
    if (std::isnan(e)) throw EngineError("potentials cannot be ranked: a potential is not a number");
    out.emplace_back(a.id, e);
  }
  std::stable_sort(out.begin(), out.end(), [](const auto& x, const auto& y) { return x.second > y.second; });
  return out;
}

}  // namespace zelo
