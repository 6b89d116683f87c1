// The single-character optimiser over a table of set-ups and generated
// collections: every set-up with the catalogue's default options, on
// collections of 500, 1,500 and 3,000 artifacts from several seeds, of two
// kinds (all level 20, where the best combinations lie closest together, and
// levels 16-20 mixed). Prints processor seconds and evaluations per cell, the
// worst cell (most evaluations) of every set-up and size, the worst cell of
// all, and each set-up's growth exponent from 1,500 to 6,000 artifacts (least
// squares of log evaluations on log size, over the sizes run in that range).
//
//   optimize_suite_bench [--quick] [--broad] [--sizes 500,1500] [--seeds 3] [--only HuTao,Nahida-EM]
//                        [--kinds 20,16-20] [--algorithm AStar|Naive] [--threads N] [--cancel-source]
//                        [--exact-rolls] [--formulas]
//
// --exact-rolls draws sub stats as sums of unrounded rolls (see the
// collection generator). --formulas adds rows for three set-ups whose
// objective is written as a formula (`<set-up>=formula`), run on the same
// collections as their built-in twin; their top results must match the
// twin's, else the run ends with status 1. --broad is ten seeds, sizes 1,500,
// 3,000 and 6,000, exact rolls and the formula rows.
// Evaluation counts are exact; times swing with the machine's load.
//
// One thread unless --threads says otherwise; the wall column shows what
// more threads gain. --cancel-source runs with a cancel flag that asks an
// outside source at every check, as the WebAssembly module does.
// --quick (or ZELO_BENCH_QUICK=1 in the environment) runs one seed of the
// 500 and 1,500 sizes, a few minutes on a busy two-core machine.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "api/prepare.h"
#include "app/optimize_artifacts/optimize_single.h"
#include "collection_generator.h"
#include "dsl/formula_target_function.h"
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

// The built-in objectives restated as formulas, with the catalogue's
// default options written in.
struct FormulaTwin {
  const char* setup;
  const char* source;
};
const FormulaTwin kFormulaTwins[] = {
    {"HuTao",
     "v = 0.5 m = 0\n"
     "dmg d = HuTao.Charged({after_e: true})\n"
     "result = d.normal.e * max(1 - v - m, 0) + v * d.v.e + m * d.m.e\n"},
    {"Yelan-HP",
     "dmg d = Yelan.Q2\n"
     "prop r = Yelan.recharge\n"
     "result = min(r, 1) * d.normal.e\n"},
    {"Xiao-MaxATK", "prop a = Xiao.atk\nresult = a\n"},
};

const char* formula_of(const std::string& setup) {
  for (const FormulaTwin& t : kFormulaTwins)
    if (setup == t.setup) return t.source;
  return nullptr;
}

// The same combinations with the same values (to rounding): a formula row
// counts only if it computes its twin's objective.
bool same_results(const SingleOptimization& a, const SingleOptimization& b) {
  return a.results.size() == b.results.size() && !a.results.empty() &&
         std::equal(a.results.begin(), a.results.end(), b.results.begin(),
                    [](const OptimizationEntry& x, const OptimizationEntry& y) {
                      return x.artifacts == y.artifacts && std::abs(x.value - y.value) <= 1e-9 * std::abs(x.value);
                    });
}

// Least-squares slope of log y on log x.
double growth_exponent(const std::vector<std::pair<double, double>>& points) {
  double sx = 0, sy = 0, sxx = 0, sxy = 0;
  for (const auto& [x, y] : points) {
    sx += std::log(x);
    sy += std::log(y);
    sxx += std::log(x) * std::log(x);
    sxy += std::log(x) * std::log(y);
  }
  const double n = static_cast<double>(points.size());
  return (n * sxy - sx * sy) / (n * sxx - sx * sx);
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

bool never_cancelled() { return false; }

}  // namespace

int main(int argc, char** argv) {
  bool quick = std::getenv("ZELO_BENCH_QUICK") && std::strcmp(std::getenv("ZELO_BENCH_QUICK"), "0") != 0;
  std::vector<int> sizes = {500, 1500, 3000};
  int seeds = 3;
  std::vector<std::string> only, kinds;
  SingleOptimizeAlgorithm algorithm = SingleOptimizeAlgorithm::AStar;
  bool sizes_given = false, seeds_given = false, exact_rolls = false, formulas = false, cancel_source = false;
  int threads = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const char* next = i + 1 < argc ? argv[i + 1] : "";
    if (arg == "--quick") {
      quick = true;
    } else if (arg == "--broad") {
      if (!sizes_given) sizes = {1500, 3000, 6000};
      if (!seeds_given) seeds = 10;
      exact_rolls = formulas = true;
    } else if (arg == "--exact-rolls") {
      exact_rolls = true;
    } else if (arg == "--formulas") {
      formulas = true;
    } else if (arg == "--cancel-source") {
      cancel_source = true;
    } else if (arg == "--sizes") {
      sizes.clear();
      for (const std::string& s : split(next)) sizes.push_back(std::max(5, std::atoi(s.c_str())));
      sizes_given = true;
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

  std::printf("threads: %d, sub stats: %s\n%-20s %-6s %6s %5s %9s %9s %12s %14s %14s\n", threads,
              exact_rolls ? "sums of unrounded rolls" : "sums of shown tiers", "set-up", "levels", "size", "seed",
              "cpu s", "wall s", "evaluations", "best", "100th");
  // As the module runs: a cancel flag that asks an outside source (never
  // true here) at every check.
  const CancelFlag cancel(&never_cancelled);
  RunControl control;
  if (cancel_source) control.cancel = &cancel;
  std::vector<Cell> cells;
  int mismatches = 0, failures = 0;
  auto run = [&](const std::string& name, const char* kind, int size, int k, std::uint64_t seed,
                 const OptimizeArtifactInterface& request, const std::vector<const Artifact*>& refs) {
    const double start = cpu_seconds();
    const auto wall_start = std::chrono::steady_clock::now();
    SingleOptimization got;
    try {
      got = optimize_single(request, refs, kSingleResultCount, FormulaUse::Honour, control);
    } catch (const std::exception& e) {
      // A formula may run out of its work budget: name the cell, go on.
      std::printf("%-20s %-6s %6d %5d failed: %s\n", name.c_str(), kind, size, k + 1, e.what());
      ++failures;
      return got;
    }
    const double seconds = cpu_seconds() - start;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start).count();
    Cell c{name, kind, size, seed, seconds, wall, got.evaluations,
           got.results.empty() ? 0.0 : got.results.front().value,
           got.results.empty() ? 0.0 : got.results.back().value};
    std::printf("%-20s %-6s %6d %5d %9.3f %9.3f %12llu %14.2f %14.2f\n", c.setup.c_str(), c.kind.c_str(), size, k + 1,
                c.seconds, c.wall, static_cast<unsigned long long>(c.evaluations), c.best, c.last);
    std::fflush(stdout);
    cells.push_back(std::move(c));
    return got;
  };
  for (const apps_testing::SuiteSetup& s : apps_testing::suite_setups()) {
    if (!listed(only, s.name)) continue;
    OptimizeArtifactInterface request = apps_testing::suite_request(s);
    request.algorithm = algorithm;
    request.threads = threads;
    const char* formula = formulas ? formula_of(s.name) : nullptr;
    OptimizeArtifactInterface formula_request = request;
    if (formula) {
      formula_request.target_function.use_dsl = true;
      formula_request.target_function.dsl_source = formula;
      // The built-in function's set conditions, which a formula cannot state.
      formula_request.artifact_config =
          build_target_function(request.target_function, build_character(request.character),
                                build_weapon(request.weapon))
              ->default_artifact_config();
    }
    for (const Kind& kind : kKinds) {
      if (!listed(kinds, kind.name)) continue;
      for (int size : sizes)
        for (int k = 0; k < seeds; ++k) {
          bench::CollectionShape shape;
          shape.per_slot = size / 5;
          shape.min_level = kind.min_level;
          shape.max_level = 20;
          shape.seed = 1000003ull * static_cast<std::uint64_t>(k + 1) + static_cast<std::uint64_t>(size);
          shape.exact_rolls = exact_rolls;
          const std::vector<Artifact> pool = bench::generate_collection(shape);
          const std::vector<const Artifact*> refs = artifact_refs(pool);
          const SingleOptimization built_in = run(s.name, kind.name, size, k, shape.seed, request, refs);
          if (!formula) continue;
          const SingleOptimization by_formula =
              run(std::string(s.name) + "=formula", kind.name, size, k, shape.seed, formula_request, refs);
          if (!by_formula.results.empty() && !same_results(built_in, by_formula)) {
            ++mismatches;
            std::printf("  the formula's results differ from %s's\n", s.name);
          }
        }
    }
  }
  if (cells.empty()) return 0;

  std::vector<std::string> names;
  for (const Cell& c : cells)
    if (std::find(names.begin(), names.end(), c.setup) == names.end()) names.push_back(c.setup);
  auto worst_of = [&](const std::string& name, int size) {
    const Cell* worst = nullptr;
    for (const Cell& c : cells)
      if ((name.empty() || c.setup == name) && (size == 0 || c.size == size) &&
          (!worst || c.evaluations > worst->evaluations))
        worst = &c;
    return worst;
  };
  std::printf("\nworst cell (most evaluations) per set-up and size: evaluations, cpu s, levels/seed\n%-20s", "set-up");
  for (int size : sizes) std::printf(" %30d", size);
  std::printf(" %8s\n", "growth");
  for (const std::string& name : names) {
    std::printf("%-20s", name.c_str());
    std::vector<std::pair<double, double>> points;
    for (int size : sizes) {
      const Cell* worst = worst_of(name, size);
      if (worst) {
        char where[32];
        std::snprintf(where, sizeof where, "%s/%d", worst->kind.c_str(),
                      static_cast<int>((worst->seed - static_cast<std::uint64_t>(size)) / 1000003ull));
        std::printf(" %9.2f M %8.3f s %-8s", worst->evaluations / 1e6, worst->seconds, where);
        if (size >= 1500 && size <= 6000 && worst->evaluations > 0)
          points.emplace_back(size, static_cast<double>(worst->evaluations));
      } else {
        std::printf(" %30s", "-");
      }
    }
    if (points.size() >= 2)
      std::printf(" n^%.2f\n", growth_exponent(points));
    else
      std::printf(" %8s\n", "-");
  }
  for (int size : sizes) {
    const Cell* worst = worst_of("", size);
    double total = 0;
    for (const Cell& c : cells)
      if (c.size == size) total += c.seconds;
    if (worst)
      std::printf("size %5d: worst cell %s, levels %s, seed %llu: %llu evaluations, %.3f s (all cells %.1f s)\n", size,
                  worst->setup.c_str(), worst->kind.c_str(), static_cast<unsigned long long>(worst->seed),
                  static_cast<unsigned long long>(worst->evaluations), worst->seconds, total);
  }
  const Cell* worst = worst_of("", 0);
  std::printf("worst cell: %s, levels %s, %d artifacts, seed %llu: %llu evaluations, %.3f s\n", worst->setup.c_str(),
              worst->kind.c_str(), worst->size, static_cast<unsigned long long>(worst->seed),
              static_cast<unsigned long long>(worst->evaluations), worst->seconds);

  // Each formula row against its twin, over the same cells.
  bool header = false;
  for (const FormulaTwin& t : kFormulaTwins) {
    const std::string twin = std::string(t.setup) + "=formula";
    for (int size : sizes) {
      double eb = 0, ef = 0, sb = 0, sf = 0;
      for (const Cell& c : cells)
        if (c.size == size) {
          if (c.setup == t.setup) eb += static_cast<double>(c.evaluations), sb += c.seconds;
          if (c.setup == twin) ef += static_cast<double>(c.evaluations), sf += c.seconds;
        }
      if (eb == 0 || ef == 0) continue;
      if (!header)
        std::printf("\nformula against built-in, all cells of a size: evaluations, cpu ns per evaluation\n");
      header = true;
      std::printf("%-12s %6d: evaluations %.3f x (%.2f M / %.2f M), per evaluation %.0f ns / %.0f ns = %.2f x\n",
                  t.setup, size, ef / eb, ef / 1e6, eb / 1e6, sf / ef * 1e9, sb / eb * 1e9, (sf / ef) / (sb / eb));
    }
  }
  if (failures) std::printf("%d cells failed (see above)\n", failures);
  if (mismatches) {
    std::printf("%d formula cells differ from their built-in twin\n", mismatches);
    return 1;
  }
  return 0;
}
