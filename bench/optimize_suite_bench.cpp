// The single-character optimiser over a table of set-ups and generated
// collections: every set-up with the catalogue's default options, on
// collections of 500, 1,500 and 3,000 artifacts from several seeds, of two
// kinds (all level 20, where the best combinations lie closest together, and
// levels 16-20 mixed). Prints processor seconds and evaluations per cell, the
// worst cell of every set-up and size, and the worst cell of all.
//
//   optimize_suite_bench [--quick] [--sizes 500,1500] [--seeds 3] [--only HuTao,Nahida-EM]
//                        [--kinds 20,16-20] [--algorithm AStar|Naive] [--threads N]
//
// One thread unless --threads says otherwise; the wall column shows what
// more threads gain.
// --quick (or ZELO_BENCH_QUICK=1 in the environment) runs one seed of the
// 500 and 1,500 sizes, a few minutes on a busy two-core machine.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "api/prepare.h"
#include "app/optimize_artifacts/optimize_single.h"
#include "collection_generator.h"
#include "suite_setups.h"

namespace {

using namespace zelo;

// The name is both what the table prints and what --kinds is matched against. The upper level is
// not stored because main sets it to 20 for every kind.
struct Kind {
  const char* name;
  int min_level;
};
constexpr Kind kKinds[] = {{"20", 20}, {"16-20", 16}};

// The terminating zero is handled like a comma, so the last item is stored before the loop ends.
// Empty items are dropped: "500,,1500" gives two entries.
std::vector<std::string> split(const char* text) {
  std::vector<std::string> out;
  std::string item;
  for (const char* p = text;; ++p) {
    if (*p == ',' || *p == 0) {
      if (!item.empty()) out.push_back(item);
      item.clear();
      if (*p == 0) break;
    } else {
      item += *p;
    }
  }
  return out;
}

// An empty list means no filter, so leaving out --only or --kinds selects everything. Names must
// match exactly, including case.
bool listed(const std::vector<std::string>& list, const std::string& name) {
  return list.empty() || std::find(list.begin(), list.end(), name) != list.end();
}

// Only differences between two calls are meaningful. On POSIX systems the clock adds up all
// threads of the process, so with --threads above 1 the processor time can exceed the wall time.
double cpu_seconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// One measured run. The members are filled by position in main, so reordering neighbours of the
// same type, such as seconds and wall, would swap figures without a compile error.
struct Cell {
  std::string setup, kind;
  int size;
  std::uint64_t seed;
  double seconds, wall;
  std::uint64_t evaluations;
  double best, last;
};

}  // namespace

int main(int argc, char** argv) {
  // The variable set to 0 counts as not set; the command line can turn quick mode on but not off.
  bool quick = std::getenv("ZELO_BENCH_QUICK") && std::strcmp(std::getenv("ZELO_BENCH_QUICK"), "0") != 0;
  std::vector<int> sizes = {500, 1500, 3000};
  int seeds = 3;
  std::vector<std::string> only, kinds;
  SingleOptimizeAlgorithm algorithm = SingleOptimizeAlgorithm::AStar;
  // These record explicit choices so that quick mode replaces defaults only, whatever the order of
  // the flags: --quick --sizes 3000 runs size 3000 with one seed.
  bool sizes_given = false, seeds_given = false;
  int threads = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const char* next = i + 1 < argc ? argv[i + 1] : "";
    if (arg == "--quick") {
      quick = true;
    } else if (arg == "--sizes") {
      sizes.clear();
      // The floor of 5 keeps size / 5 below at one piece per slot or more.
      for (const std::string& s : split(next)) sizes.push_back(std::max(5, std::atoi(s.c_str())));
      sizes_given = true;
      // Steps over the value; otherwise the next round would reject it as an unknown argument and
      // exit with 2.
      ++i;
    } else if (arg == "--seeds") {
      seeds = std::max(1, std::atoi(next));
      seeds_given = true;
      ++i;
    } else if (arg == "--only") {
      only = split(next);
      ++i;
    } else if (arg == "--kinds") {
      kinds = split(next);
      ++i;
    } else if (arg == "--threads") {
      threads = std::max(1, std::atoi(next));
      ++i;
    } else if (arg == "--algorithm") {
      // Any value other than exactly Naive selects AStar, misspellings included.
      algorithm = std::strcmp(next, "Naive") == 0 ? SingleOptimizeAlgorithm::Naive : SingleOptimizeAlgorithm::AStar;
      ++i;
    } else {
      std::fprintf(stderr, "unknown argument %s\n", arg.c_str());
      return 2;
    }
  }
  if (quick) {
    if (!sizes_given) sizes = {500, 1500};
    if (!seeds_given) seeds = 1;
  }

  std::printf("threads: %d\n%-15s %-6s %6s %5s %9s %9s %12s %14s %14s\n", threads, "set-up", "levels", "size", "seed",
              "cpu s", "wall s", "evaluations", "best", "100th");
  std::vector<Cell> cells;
  for (const apps_testing::SuiteSetup& s : apps_testing::suite_setups()) {
    if (!listed(only, s.name)) continue;
    OptimizeArtifactInterface request = apps_testing::suite_request(s);
    request.algorithm = algorithm;
    request.threads = threads;
    for (const Kind& kind : kKinds) {
      if (!listed(kinds, kind.name)) continue;
      for (int size : sizes)
        for (int k = 0; k < seeds; ++k) {
          bench::CollectionShape shape;
          // Integer division rounds down: a size of 1503 gives 300 per slot, while the table still
          // shows 1503.
          shape.per_slot = size / 5;
          shape.min_level = kind.min_level;
          shape.max_level = 20;
          // The seed depends on the repetition and the size only, so every set-up is measured on
          // the same collections. For size 500 the first seed is 1000003 + 500 = 1000503 and the
          // second 2000006 + 500 = 2000506.
          shape.seed = 1000003ull * static_cast<std::uint64_t>(k + 1) + static_cast<std::uint64_t>(size);
          const std::vector<Artifact> pool = bench::generate_collection(shape);
          // The clocks start after the collection is generated, so only the optimisation and its
          // pointer list are timed.
          const double start = cpu_seconds();
          const auto wall_start = std::chrono::steady_clock::now();
          const SingleOptimization got = optimize_single(request, artifact_refs(pool));
          const double seconds = cpu_seconds() - start;
          const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start).count();
          Cell c{s.name, kind.name, size, shape.seed, seconds, wall, got.evaluations,
                 got.results.empty() ? 0.0 : got.results.front().value,
                 got.results.empty() ? 0.0 : got.results.back().value};
          // This row shows the repetition number from 1, whereas the summaries below print the
          // full generator seed. The column headed 100th holds the last result kept, whatever its
          // rank.
          std::printf("%-15s %-6s %6d %5d %9.3f %9.3f %12llu %14.2f %14.2f\n", c.setup.c_str(), c.kind.c_str(), size,
                      k + 1, c.seconds, c.wall, static_cast<unsigned long long>(c.evaluations), c.best, c.last);
          std::fflush(stdout);
          cells.push_back(std::move(c));
        }
    }
  }
  // Besides skipping empty tables, this guards the last summary, which dereferences the largest
  // element of the list.
  if (cells.empty()) return 0;

  std::printf("\nworst cell per set-up and size (cpu s / evaluations)\n%-15s", "set-up");
  for (int size : sizes) std::printf(" %22d", size);
  std::printf("\n");
  // Collected from the cells rather than the catalogue, so filtered set-ups get no row and the
  // order is that of the runs.
  std::vector<std::string> names;
  for (const Cell& c : cells)
    if (std::find(names.begin(), names.end(), c.setup) == names.end()) names.push_back(c.setup);
  for (const std::string& name : names) {
    std::printf("%-15s", name.c_str());
    for (int size : sizes) {
      // The pointer stays valid because the cells no longer change after the runs. Cells are
      // compared by processor time, not wall time, and on a tie the earlier one is kept.
      const Cell* worst = nullptr;
      for (const Cell& c : cells)
        if (c.setup == name && c.size == size && (!worst || c.seconds > worst->seconds)) worst = &c;
      if (worst)
        std::printf(" %8.3f s %10.2f M", worst->seconds, worst->evaluations / 1e6);
      else
        std::printf(" %22s", "-");
    }
    std::printf("\n");
  }
  for (int size : sizes) {
    const Cell* worst = nullptr;
    // The total covers all set-ups, kinds and seeds of this size, not just the worst cell's
    // set-up.
    double total = 0;
    for (const Cell& c : cells)
      if (c.size == size) {
        total += c.seconds;
        if (!worst || c.seconds > worst->seconds) worst = &c;
      }
    if (worst)
      std::printf("size %5d: worst cell %s, levels %s, seed %llu: %.3f s, %llu evaluations (all cells %.1f s)\n", size,
                  worst->setup.c_str(), worst->kind.c_str(), static_cast<unsigned long long>(worst->seed),
                  worst->seconds, static_cast<unsigned long long>(worst->evaluations), total);
  }
  const auto worst = std::max_element(cells.begin(), cells.end(),
                                      [](const Cell& a, const Cell& b) { return a.seconds < b.seconds; });
  std::printf("worst cell: %s, levels %s, %d artifacts, seed %llu: %.3f s, %llu evaluations\n", worst->setup.c_str(),
              worst->kind.c_str(), worst->size, static_cast<unsigned long long>(worst->seed), worst->seconds,
              static_cast<unsigned long long>(worst->evaluations));
  return 0;
}
