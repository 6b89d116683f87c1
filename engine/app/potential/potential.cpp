#include "app/potential/potential.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include <fmt/format.h>

#include "app/common/parallel_parts.h"
#include "core/common/error.h"

namespace zelo {

namespace {
// Artifacts per part: enough to make handing out parts cheap, few enough to
// share a small collection among the threads.
constexpr std::size_t kSlice = 16;
}  // namespace

std::vector<std::pair<std::uint64_t, double>> get_potential(std::span<const Artifact> artifacts,
                                                            const PotentialFunction& f, const RunControl& control) {
  // Checked first and in order: the failure is the first bad artifact's
  // whatever thread would have met it.
  for (const Artifact& a : artifacts)
    // Below level 0 the upgrades would never end in reasonable time.
    if (a.level < 0)
      throw EngineError(fmt::format("artifact {} has level {}: levels start at 0", a.id, a.level));
  std::vector<double> potentials(artifacts.size());
  const std::size_t parts = (artifacts.size() + kSlice - 1) / kSlice;
  std::optional<ProgressReporter> progress;
  if (control.on_progress) progress.emplace(control.on_progress, artifacts.size(), control.progress_interval);
  run_parts(
      parts, thread_count(control.threads),
      [&](std::size_t part, int) {
        const std::size_t begin = part * kSlice, end = std::min(begin + kSlice, artifacts.size());
        double best = -std::numeric_limits<double>::infinity();
        for (std::size_t i = begin; i < end; ++i) {
          potentials[i] = f.engine().expectation(f, artifacts[i]);
          best = std::max(best, potentials[i]);
        }
        if (progress) {
          progress->offer_best(best);
          progress->advance(end - begin, end - begin);
        }
      },
      control.cancel);
  throw_if_cancelled(control);
  std::vector<std::pair<std::uint64_t, double>> out;
  out.reserve(artifacts.size());
  for (std::size_t i = 0; i < artifacts.size(); ++i) {
    if (std::isnan(potentials[i])) throw EngineError("potentials cannot be ranked: a potential is not a number");
    out.emplace_back(artifacts[i].id, potentials[i]);
  }
  std::stable_sort(out.begin(), out.end(), [](const auto& x, const auto& y) { return x.second > y.second; });
  if (progress) progress->finish();
  return out;
}

}  // namespace zelo
