/*
 * Finds the builds with the highest mean objective. Probe pieces first show which main stats and
 * sets raise the objective above that of wearing nothing, and those that pass are combined into an
 * ordered list of estimates. Random pieces are then drawn into a bank, workers average the
 * objective over them, and the best entries are kept. The bank is only read while the workers run,
 * whereas evaluators hold working state and belong to one worker each.
 */
#include "app/best_set/best_set.h"

#include <algorithm>
#include <memory>

#include "api/prepare.h"
#include "app/best_set/sample_bank.h"
#include "app/common/parallel_parts.h"
#include "app/common/evaluator.h"
#include "app/common/objective.h"
#include "app/optimize_artifacts/totals_evaluator.h"
#include "core/artifact/sub_stats.h"

namespace zelo {

namespace {

// The order within these three tables sets the order of the estimates, and through it which entry
// wins a tie and which share an entry falls in.
constexpr std::array<StatName, 5> kSandStats = {StatName::ATKPercentage, StatName::DEFPercentage,
                                                StatName::HPPercentage, StatName::ElementalMastery,
                                                StatName::Recharge};
constexpr std::array<StatName, 12> kGobletStats = {
    StatName::CryoBonus,     StatName::AnemoBonus,     StatName::GeoBonus,      StatName::PhysicalBonus,
    StatName::ATKPercentage, StatName::DEFPercentage,  StatName::HPPercentage,  StatName::ElementalMastery,
    StatName::DendroBonus,   StatName::PyroBonus,      StatName::ElectroBonus,  StatName::HydroBonus};
constexpr std::array<StatName, 7> kHeadStats = {StatName::ATKPercentage,    StatName::DEFPercentage,
                                                StatName::HPPercentage,     StatName::ElementalMastery,
                                                StatName::CriticalRate,     StatName::CriticalDamage,
                                                StatName::HealingBonus};

// Sets that drop at four stars at most, so no 5-star build wears them.
constexpr std::array<ArtifactSetName, 17> kExcluded = {
    ArtifactSetName::Adventurer,          ArtifactSetName::LuckyDog,
    ArtifactSetName::TravelingDoctor,     ArtifactSetName::ResolutionOfSojourner,
    ArtifactSetName::TinyMiracle,         ArtifactSetName::Berserker,
    ArtifactSetName::Instructor,          ArtifactSetName::TheExile,
    ArtifactSetName::DefendersWill,       ArtifactSetName::BraveHeart,
    ArtifactSetName::MartialArtist,       ArtifactSetName::Gambler,
    ArtifactSetName::Scholar,             ArtifactSetName::PrayersForDestiny,
    ArtifactSetName::PrayersForWisdom,    ArtifactSetName::PrayersForIllumination,
    ArtifactSetName::PrayersToSpringtime};

bool excluded(ArtifactSetName s) { return std::find(kExcluded.begin(), kExcluded.end(), s) != kExcluded.end(); }

// A probe piece at level 0 that is given no sub stats, so its effect comes from the main stat and
// the set passed in.
Artifact blank(ArtifactSlotName slot, ArtifactSetName set, StatValue main) {
  Artifact a;
  a.set_name = set;
  a.slot = slot;
  a.level = 0;
  a.star = 5;
  a.main_stat = main;
  return a;
}

// One runner's objects: the set-up, its objective and evaluator, and the
// pieces it rewrites for every sample. Each thread builds its own: an
// evaluator keeps a working graph.
struct Bench {
  // Members are initialised in the order they are declared below, not in the order written here.
  // The objective needs the character and weapon, the default configuration needs the objective,
  // and both evaluators need the setup, so the declarations must keep that order.
  explicit Bench(const CalcArtifactBestSetInterface& request)
      : character(build_character(request.character)),
        weapon(build_weapon(request.weapon)),
        objective(make_objective(request.target_function, character, weapon, FormulaUse::Ignore)),
        setup(build_setup(request.character, request.weapon, request.buffs,
                          request.artifact_config ? *request.artifact_config : objective->default_artifact_config())),
        evaluator(setup, *objective, StatMinimums::none(), request.enemy.value_or(Enemy::default_enemy())),
        totals(setup, *objective, StatMinimums::none(), request.enemy.value_or(Enemy::default_enemy())) {}

  // The pointers refer to the caller's vector, which has to live until the evaluation returns;
  // temporaries passed as the argument do.
  double value_of(const std::vector<Artifact>& artifacts) {
    std::vector<const Artifact*> refs = artifact_refs(artifacts);
    return *evaluator.evaluate(refs);
  }

  CharacterCommon character;
  WeaponCommon weapon;
  std::unique_ptr<TargetFunction> objective;
  CharacterSetup setup;
  CandidateEvaluator evaluator;
  // The samples: all an estimate needs of five pieces is their summed stats
  // and their sets, valued without assembling a graph per sample.
  TotalsEvaluator totals;
};

// One estimate to make: the entry without its value.
using Estimate = BestSetEntry;

class BestSet {
 public:
  // The request and the control are kept by reference and must outlive this object; the options
  // are copied.
  BestSet(const CalcArtifactBestSetInterface& request, const BestSetOptions& options, std::uint64_t seed,
          const RunControl& control)
      : request_(request), options_(options), control_(control), first_(request), bank_(seed, options.samples) {}

  std::vector<BestSetEntry> run() {
    const std::vector<Estimate> all = estimates();
    // A share is a contiguous slice, so the shares' order is the list's.
    std::size_t begin = 0, end = all.size();
    if (options_.part) {
      // Multiplying before dividing makes neighbouring shares meet without gap or overlap. Ten
      // estimates in three shares give 0 to 3, 3 to 6 and 6 to 10, the end being exclusive. The
      // index counts from 0.
      begin = all.size() * options_.part->index / options_.part->count;
      end = all.size() * (options_.part->index + 1) / options_.part->count;
    }
    // The pieces of the share's estimates, drawn before they run.
    bank_.draw(0, StatName::HPFixed);
    bank_.draw(1, StatName::ATKFixed);
    // Many estimates share a main stat, and repeated draws of the same slot and stat do nothing.
    // Every pair the workers will ask for has to be drawn here, since reading an undrawn one
    // throws.
    for (std::size_t k = begin; k < end; ++k)
      for (int j = 0; j < 3; ++j) bank_.draw(2 + j, all[k].stats[static_cast<std::size_t>(j)]);
    std::vector<double> values(end - begin);
    std::optional<ProgressReporter> progress;
    if (control_.on_progress) progress.emplace(control_.on_progress, values.size(), control_.progress_interval);
    std::vector<std::unique_ptr<Bench>> benches;
    // Entry 0 stays null, because worker 0 uses `first_`.
    benches.resize(static_cast<std::size_t>(thread_count(control_.threads)));
    run_parts(
        values.size(), static_cast<int>(benches.size()),
        [&](std::size_t k, int worker) {
          Bench& bench = bench_for(worker, benches);
          // Each estimate writes its own element of a vector that is already at full size, so the
          // results need no lock and land in list order whichever worker finishes first.
          values[k] = estimate(bench, all[begin + k]);
          if (progress) {
            progress->offer_best(values[k]);
            progress->advance(1, static_cast<std::uint64_t>(options_.samples));
          }
        },
        control_.cancel);
    // This must come before the ranking: estimates skipped by a cancelled run would still hold 0.0
    // and be ranked as if computed.
    throw_if_cancelled(control_);

    // The best `keep`, ties to the earlier estimate, then smallest first.
    std::vector<std::size_t> order(values.size());
    for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
    // Comparing positions on equal values makes the order complete, which matters because
    // `partial_sort` is not stable. Values 5, 7, 7 with two kept select positions 1 and 2, and the
    // reversed walk below returns them as 2, 1.
    const auto better = [&](std::size_t a, std::size_t b) { return values[a] > values[b] || (values[a] == values[b] && a < b); };
    const std::size_t keep = std::min(options_.keep, order.size());
    std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(keep), order.end(), better);
    order.resize(keep);
    std::vector<BestSetEntry> out;
    out.reserve(keep);
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
      // `*it` counts within the share, so `begin` is added to reach the entry in the full list,
      // while `values` is indexed without it.
      BestSetEntry e = all[begin + *it];
      e.value = values[*it];
      out.push_back(e);
    }
    if (progress) progress->finish();
    return out;
  }

 private:
  // Every estimate, in the order of the passes: four-piece sets, then pairs
  // of two-piece sets; for each, sand outermost, then goblet, then head.
  std::vector<Estimate> estimates() {
    // The value with nothing worn has to be known first, as `useful_of` and the set tests compare
    // against it.
    baseline_ = first_.value_of({});
    const std::vector<StatName> sands = useful_of(kSandStats), goblets = useful_of(kGobletStats),
                                heads = useful_of(kHeadStats);
    std::array<bool, kArtifactSetNameCount> four{}, two{};
    for (int i = 0; i < kArtifactSetNameCount; ++i) {
      const auto set = static_cast<ArtifactSetName>(i);
      // The main stat is worth 0, so a probe can beat the baseline only through its set effects.
      const auto piece = [&](ArtifactSlotName slot, ArtifactSetName s) {
        return blank(slot, s, {StatName::ATKFixed, 0.0});
      };
      using S = ArtifactSlotName;
      const auto e = ArtifactSetName::Empty;
      // Four pieces of the set with a head of no set, the same layout as a Set4 estimate. The
      // value must be strictly above the baseline, so a set that changes nothing is dropped.
      four[i] = !excluded(set) && first_.value_of({piece(S::Flower, set), piece(S::Feather, set), piece(S::Sand, set),
                                                   piece(S::Goblet, set), piece(S::Head, e)}) > baseline_;
      two[i] = !excluded(set) && first_.value_of({piece(S::Flower, set), piece(S::Feather, set), piece(S::Sand, e),
                                                  piece(S::Goblet, e), piece(S::Head, e)}) > baseline_;
    }
    std::vector<Estimate> out;
    // Each set or pair is crossed with every triple of useful main stats: 3 sands, 4 goblets and 5
    // heads add 60 estimates. If one of the three lists is empty, nothing is added and the run
    // returns no entries.
    const auto add_all = [&](BestSetEntry::Kind kind, int first, int second) {
      const auto a = static_cast<ArtifactSetName>(first), b = static_cast<ArtifactSetName>(second);
      for (StatName s : sands)
        for (StatName g : goblets)
          for (StatName h : heads) out.push_back({kind, a, b, {s, g, h}, 0.0});
    };
    for (int x = 0; x < kArtifactSetNameCount; ++x)
      if (four[x]) add_all(BestSetEntry::Kind::Set4, x, x);
    // Starting at `a + 1` takes each pair once and never pairs a set with itself. Testing `two[a]`
    // in the condition skips the inner loop for a set that failed.
    for (int a = 0; a < kArtifactSetNameCount; ++a)
      for (int b = a + 1; b < kArtifactSetNameCount && two[a]; ++b)
        if (two[b]) add_all(BestSetEntry::Kind::Set22, a, b);
    return out;
  }

  // The first runner reuses the bench of the usefulness tests; the others
  // build theirs on their first estimate.
  Bench& bench_for(int worker, std::vector<std::unique_ptr<Bench>>& benches) {
    // Creating a bench here without a lock needs each worker number to be used by one thread at a
    // time.
    if (worker == 0) return first_;
    std::unique_ptr<Bench>& b = benches[static_cast<std::size_t>(worker)];
    if (!b) b = std::make_unique<Bench>(request_);
    return *b;
  }

  // Each stat is tried alone on a flower, whichever slot it is meant for, with an amount far above
  // a real main stat so that its influence shows. Results keep the table's order.
  template <std::size_t N>
  std::vector<StatName> useful_of(const std::array<StatName, N>& stats) {
    std::vector<StatName> out;
    for (StatName s : stats)
      if (first_.value_of({blank(ArtifactSlotName::Flower, ArtifactSetName::Empty, {s, 10000.0})}) > baseline_)
        out.push_back(s);
    return out;
  }

  // The method is const because several workers call it at once on this object; what changes
  // during an estimate is in the bench passed in.
  double estimate(Bench& bench, const Estimate& e) const {
    // Set4: X X X X and a free head; Set22: A A B B and a free head.
    const bool four = e.kind == BestSetEntry::Kind::Set4;
    // The sets are the same for all samples of an estimate, so they are set once, before the first
    // evaluation.
    bench.totals.use_sets({e.first, e.first, four ? e.first : e.second, four ? e.first : e.second,
                           ArtifactSetName::Empty});
    // The position in this array is also the slot number used when the bank was filled: 0 flower,
    // 1 feather, then sand, goblet and head.
    const std::array<StatName, 5> mains = {StatName::HPFixed, StatName::ATKFixed, e.stats[0], e.stats[1], e.stats[2]};
    std::array<const StatTotals*, 5> pieces;
    // These raw pointers stay valid because nothing is drawn into the bank once the workers have
    // started.
    for (int k = 0; k < 5; ++k) pieces[k] = bank_.pieces(k, mains[k]).data();
    double sum = 0.0;
    for (int i = 0; i < bank_.samples(); ++i) {
      // Summed in slot order, as an assembled graph adds the pieces.
      StatTotals t = pieces[0][i];
      for (int k = 1; k < 5; ++k)
        for (int s = 0; s < kStatCount; ++s) t[s] += pieces[k][i][s];
      // Sample `i` joins the i-th draw of each slot, so builds that share main stats are compared
      // on the same pieces.
      sum += *bench.totals.evaluate(t);
    }
    // The sample count must be above zero for this mean to exist.
    return sum / bank_.samples();
  }

  const CalcArtifactBestSetInterface& request_;
  BestSetOptions options_;
  const RunControl& control_;
  Bench first_;
  SampleBank bank_;
  double baseline_ = 0.0;
};

}  // namespace

std::vector<BestSetEntry> calc_artifact_best_set(const CalcArtifactBestSetInterface& request,
                                                 const BestSetOptions& options, std::uint64_t seed,
                                                 const RunControl& control) {
  return BestSet(request, options, seed, control).run();
}

std::vector<BestSetEntry> calc_artifact_best_set(const CalcArtifactBestSetInterface& request,
                                                 const BestSetOptions& options, std::mt19937_64& rng,
                                                 const RunControl& control) {
  return calc_artifact_best_set(request, options, rng(), control);
}

std::vector<BestSetEntry> calc_artifact_best_set(const CalcArtifactBestSetInterface& request,
                                                 const RunControl& control) {
  BestSetOptions options;
  options.part = request.part;
  RunControl own = control;
  // An absent or zero thread count in the request leaves the caller's setting in force. The change
  // is made to a copy, so the caller's control is untouched.
  if (request.threads && *request.threads > 0) own.threads = static_cast<int>(*request.threads);
  return calc_artifact_best_set(request, options, request.seed ? *request.seed : engine_random()(), own);
}

}  // namespace zelo
