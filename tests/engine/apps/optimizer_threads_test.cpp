// The single search on several threads, and in shares, gives exactly the
// result of one thread: the same combinations with the same values, in the
// same order.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "api/prepare.h"
#include "app/optimize_artifacts/optimize_single.h"
#include "engine/apps/collection_generator.h"
#include "engine/apps/suite_setups.h"

namespace zelo {
namespace {

using namespace apps_testing;

using Ranked = std::vector<std::pair<double, std::array<std::uint64_t, 5>>>;

// Reduces a result to values and ids so that == checks values, pieces and order at once. Pointers
// would not do for this, since they say nothing about which piece is meant when a failure is
// printed. An empty slot becomes id 0.
Ranked ranked(const SingleOptimization& got) {
  Ranked out;
  for (const OptimizationEntry& e : got.results) {
    std::array<std::uint64_t, 5> ids{};
    for (int k = 0; k < 5; ++k) ids[k] = e.artifacts[k] ? e.artifacts[k]->id : 0;
    out.emplace_back(e.value, ids);
  }
  return out;
}

struct ThreadCase {
  const char* setup;
  SingleOptimizeAlgorithm algorithm;
  int per_slot;
};

// The Naive case gets a far smaller pool: 12^5 is 248832 combinations, while 40^5 is over 100
// million. Each `setup` has to match the name of an entry in suite_setups().
const ThreadCase kCases[] = {
    {"HuTao", SingleOptimizeAlgorithm::AStar, 40},
    {"Raiden-4Emblem", SingleOptimizeAlgorithm::AStar, 40},
    {"Xiangling-ER", SingleOptimizeAlgorithm::Naive, 12},
    {"Nahida-EM", SingleOptimizeAlgorithm::AStar, 40},
};

OptimizeArtifactInterface request_of(const ThreadCase& c) {
  const auto& all = suite_setups();
  const auto s = std::find_if(all.begin(), all.end(), [&](const SuiteSetup& x) { return std::string(x.name) == c.setup; });
  EXPECT_NE(s, all.end()) << c.setup;
  OptimizeArtifactInterface r = suite_request(*s);
  r.algorithm = c.algorithm;
  return r;
}

// The seed is fixed, so a case gets the same collection in both tests and on each run.
std::vector<Artifact> pool_of(const ThreadCase& c) {
  bench::CollectionShape shape;
  shape.per_slot = c.per_slot;
  shape.min_level = 20;  // equal values are likeliest among finished pieces
  shape.seed = 77;
  return bench::generate_collection(shape);
}

TEST(OptimizerThreads, AnyThreadCountGivesTheResultOfOne) {
  for (const ThreadCase& c : kCases) {
    const std::vector<Artifact> pool = pool_of(c);
    OptimizeArtifactInterface r = request_of(c);
    // The one-thread result is the reference. Equal values have to be ordered by a fixed rule and
    // not by which thread finishes first, or the comparisons below would fail from time to time.
    r.threads = 1;
    const Ranked one = ranked(optimize_single(r, artifact_refs(pool)));
    // A full list means that the cut at the limit is tested too, where ties decide which
    // combinations stay.
    ASSERT_EQ(one.size(), kSingleResultCount) << c.setup;
    for (int threads : {2, 4}) {
      r.threads = threads;
      EXPECT_EQ(ranked(optimize_single(r, artifact_refs(pool))), one) << c.setup << " on " << threads << " threads";
    }
  }
}

// Shares of a search, merged by value then id tuple, give the whole result:
// alone, and when each share meets the others' thresholds as it runs (as
// shares on several workers do), which must save work.
TEST(OptimizerThreads, SharesMergeIntoTheWholeResult) {
  // Both totals add up over all cases and are compared once at the end, so a single set-up need
  // not save work by itself.
  std::uint64_t alone_evaluations = 0, meeting_evaluations = 0;
  for (const ThreadCase& c : kCases) {
    const std::vector<Artifact> pool = pool_of(c);
    OptimizeArtifactInterface r = request_of(c);
    r.threads = 1;
    // Has to run before `r.part` is set below, as the same request is reused for the shares.
    const Ranked whole = ranked(optimize_single(r, artifact_refs(pool)));
    for (const bool meeting : {false, true}) {
      // Starts anew for each set-up and mode. A threshold left over from another search could
      // prune combinations that belong in this result.
      double best_of_shares = -std::numeric_limits<double>::infinity();
      RunControl control;
      control.threads = 1;
      // The callback receives a share's own threshold and returns the highest one seen so far. The
      // shares run one after another here, so share 1 starts with what share 0 reached. The
      // captured variable has no lock, which is fine with one thread.
      if (meeting)
        control.exchange_threshold = [&](double mine) { return best_of_shares = std::max(best_of_shares, mine); };
      Ranked merged;
      for (std::uint32_t index = 0; index < 3; ++index) {
        r.part = RunPart{index, 3};
        // The result limit and the formula setting are spelled out just to reach the last
        // parameter, `control`.
        const SingleOptimization got = optimize_single(r, artifact_refs(pool), kSingleResultCount, FormulaUse::Honour, control);
        (meeting ? meeting_evaluations : alone_evaluations) += got.evaluations;
        const Ranked share = ranked(got);
        // A share may return fewer entries than the limit, for instance when the others' threshold
        // rules its combinations out.
        EXPECT_LE(share.size(), kSingleResultCount);
        merged.insert(merged.end(), share.begin(), share.end());
      }
      // Highest value first, and among equal values the smaller id tuple first. The whole search
      // has to break ties in the same way for the lists to agree.
      std::sort(merged.begin(), merged.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
      });
      // std::unique removes neighbours only, so it depends on the sort above having put equal
      // pairs side by side.
      merged.erase(std::unique(merged.begin(), merged.end()), merged.end());
      // Three shares can bring up to three times the limit. The cut has to follow the sort, or
      // good entries of a later share would be lost.
      if (merged.size() > kSingleResultCount) merged.resize(kSingleResultCount);
      EXPECT_EQ(merged, whole) << c.setup << (meeting ? ", shares meeting" : ", shares alone");
    }
  }
  EXPECT_LT(meeting_evaluations, alone_evaluations) << "the later shares should prune with the earlier ones' values";
}

}  // namespace
}  // namespace zelo
