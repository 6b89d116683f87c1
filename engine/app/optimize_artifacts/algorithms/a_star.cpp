// "AStar": pattern rows over groups of (slot, set, main stat), each row
// first judged by its bound artifacts, then searched depth-first over the
// groups' cluster trees: a branch holds one cluster per slot, is valued with
// the clusters' bounds, and splits the cluster that gains most in two, the more
// promising half first. A branch whose optimistic value does not beat the
// collector's threshold is not expanded; when every cluster is a single
// artifact the branch is a real combination and goes to the collector.
// Bounds are valued from their summed stats with the row's sets (all a bound
// is); real combinations with their own graph.
//
// The work is cut into items, one per family call and main-stat combination
// (sands, goblet, head), each with one bound over all its rows. Items are
// searched best bound first (after the cheap four-piece ones): the threshold
// rises early, and an item whose bound is below it is passed over unopened.
// The items are the parts a search on several threads shares out.
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <unordered_set>
#include <vector>

#include "app/optimize_artifacts/bound_artifact.h"
#include "app/optimize_artifacts/cluster_tree.h"
#include "app/optimize_artifacts/collector.h"
#include "app/optimize_artifacts/group_index.h"
#include "app/optimize_artifacts/patterns.h"
#include "app/optimize_artifacts/set_relevance.h"
#include "app/optimize_artifacts/split_search.h"
#include "app/optimize_artifacts/totals_evaluator.h"

namespace zelo {

namespace {

using RowGroups = std::array<const ArtifactGroup*, kSlotCount>;
using Branch = std::array<int, kSlotCount>;  // one cluster node per slot
using SlotMains = std::array<StatName, kSlotCount>;

struct RowHash {
  std::size_t operator()(const RowGroups& r) const {
    std::size_t h = 0;
    for (const ArtifactGroup* g : r) h = h * 0x9E3779B97F4A7C15ull + reinterpret_cast<std::uintptr_t>(g);
    return h ^ (h >> 29);
  }
};

void add(StatTotals& to, const StatTotals& t) {
  for (int s = 0; s < kStatCount; ++s) to[s] += t[s];
}

SlotSets sets_of(const Pattern& p, ArtifactSetName first, ArtifactSetName second) {
  SlotSets sets;
  for (int k = 0; k < kSlotCount; ++k)
    sets[k] = p[k] == PatternEntry::First    ? first
              : p[k] == PatternEntry::Second ? second
                                             : ArtifactSetName::Empty;
  return sets;
}

// Stat by stat, the largest totals of the family's rows whose free slot is
// one of `frees`: a free slot reaches its any-set bound, the others the
// bound of the set they hold (for two sets, the larger of the two). In the
// families whose rows leave two or more slots free the any-set bounds
// cover the set pieces too. Nothing when no such row has a piece in every
// slot.
std::optional<StatTotals> reachable(const GroupIndex& index, std::span<const Pattern> rows, ArtifactSetName first,
                                    ArtifactSetName second, const SlotMains& mains,
                                    const std::array<bool, kSlotCount>& frees) {
  const bool one_free = rows.data() == four_family().data() || rows.data() == two_two_family().data();
  std::array<const StatTotals*, kSlotCount> any{};
  std::array<std::optional<StatTotals>, kSlotCount> held;
  for (int k = 0; k < kSlotCount; ++k) {
    const ArtifactGroup* g = index.any_set(k, mains[k]);
    if (g == nullptr) return std::nullopt;
    any[k] = &g->totals;
    if (!one_free) {
      held[k] = g->totals;
      continue;
    }
    for (ArtifactSetName set : {first, second})
      if (const ArtifactGroup* h = index.with_set(k, set, mains[k])) {
        if (!held[k]) held[k] = h->totals;
        for (int s = 0; s < kStatCount; ++s) (*held[k])[s] = std::max((*held[k])[s], h->totals[s]);
      }
  }
  std::optional<StatTotals> reach;
  for (int f = 0; f < kSlotCount; ++f) {
    if (!frees[f]) continue;
    StatTotals row = *any[f];
    bool complete = true;
    for (int k = 0; k < kSlotCount && complete; ++k) {
      if (k == f) continue;
      complete = held[k].has_value();
      if (complete) add(row, *held[k]);
    }
    if (!complete) continue;
    if (!reach) reach = row;
    for (int s = 0; s < kStatCount; ++s) (*reach)[s] = std::max((*reach)[s], row[s]);
  }
  return reach;
}

// The bound of totals under the selected sets, loosened by its rounding;
// none when they miss a minimum.
std::optional<double> bound_of(TotalsEvaluator& totals, const StatTotals& t) {
  const auto v = totals.evaluate(t);
  if (!v) return std::nullopt;
  return TotalsEvaluator::loosened(*v);
}

// One family call on one main-stat combination, with a bound over all its
// rows: all rows of a family place the same number of pieces of each set,
// and set bonuses depend on the counts alone, so the largest stat totals any
// row can reach, valued with the first row's sets, bound every row.
struct WorkItem {
  std::uint32_t call;
  SlotMains mains;
  double bound;
};

// Five-piece totals to judge the set bonuses on: half and all of a typical
// combination of the pool, and every slot's largest values.
std::vector<StatTotals> probes(std::span<const Artifact* const> pool) {
  const StatTotals typical = typical_totals(pool);
  StatTotals largest{};
  std::array<StatTotals, kSlotCount> slot_largest{};
  for (const Artifact* a : pool) {
    const StatTotals t = stat_totals(*a);
    for (int s = 0; s < kStatCount; ++s) slot_largest[slot_index(*a)][s] = std::max(slot_largest[slot_index(*a)][s], t[s]);
  }
  StatTotals half{};
  for (int s = 0; s < kStatCount; ++s) {
    half[s] = typical[s] / 2;
    for (const StatTotals& l : slot_largest) largest[s] += l[s];
  }
  return {half, typical, largest};
}

// A family call whose combinations other calls find with the same values:
// the bonus it adds for a set is inert, so the rows without that set (down
// to the all-free row) bound those combinations just as well. Only where
// those rows are searched: with no set requirement, or for the partners of
// a required two-piece set. Never for a set the set filter names, or when it
// refuses combinations without a set bonus: the rows that would find those
// combinations may be skipped by the filter.
bool found_elsewhere(const FamilyCall& call, const SetRequirement& sets, const SetFilter& filter,
                     const InertSets& inert) {
  if (filter.exclude_rainbow || filter.names(call.first) || filter.names(call.second)) return false;
  const auto two = [&](ArtifactSetName x) { return inert.two[static_cast<int>(x)]; };
  const auto four = [&](ArtifactSetName x) { return inert.four[static_cast<int>(x)]; };
  const bool pair = call.rows.data() == two_two_family().data();
  if (sets.none()) {
    if (call.rows.data() == four_family().data()) return four(call.first);
    if (pair) return call.first == call.second ? four(call.first) : two(call.first) || two(call.second);
    if (call.rows.data() == two_family().data()) return two(call.first);
    return false;
  }
  // Set2 X pairs every partner Y (first) with X (second): the rows of X
  // alone cover an inert partner.
  return sets.count == 1 && sets.needs[0].pieces == 2 && pair && call.first != call.second && two(call.first);
}

// Share of the strongest main stat's worth below which a main stat of the
// same slot counts as weak.
constexpr double kWeakMain = 0.1;

// Sands, goblets and heads whose main stat is worth little to the objective
// (by the stat weights, at its largest value in the slot) are grouped
// together under one key: each weak main stat would otherwise make work
// items of its own, each searched to show that it loses, where together they
// are shown to lose about as fast as the strongest of them alone. Grouping
// only loosens bounds, so the search stays exact whatever the weights say. A
// main stat that carries a minimum is never weak: pieces of it may be the
// only ones to reach the minimum.
MainKeys weak_mains_together(std::span<const Artifact* const> pool, const StatWeights& weights,
                             const StatMinimums& minimums) {
  std::array<bool, kStatCount> needed{};
  const auto need = [&](StatName s, bool set) { needed[static_cast<int>(s)] = needed[static_cast<int>(s)] || set; };
  need(StatName::HPPercentage, minimums.hp > 0);
  need(StatName::ATKPercentage, minimums.atk > 0);
  need(StatName::DEFPercentage, minimums.def > 0);
  need(StatName::Recharge, minimums.recharge > 0);
  need(StatName::ElementalMastery, minimums.em > 0);
  need(StatName::CriticalDamage, minimums.crit_dmg > 0);
  need(StatName::CriticalRate, minimums.crit.has_value());
  for (int f = 0; f < kPanelStatCount; ++f)
    if (const auto main = panel_main_stat(f)) need(*main, minimums.panel[static_cast<std::size_t>(f)].has_value());
  std::array<std::array<double, kStatCount>, kSlotCount> largest{};
  for (const Artifact* a : pool) {
    double& v = largest[slot_index(*a)][static_cast<int>(a->main_stat.first)];
    v = std::max(v, a->main_stat.second);
  }
  MainKeys keys = own_main_keys();
  for (int k = 2; k < kSlotCount; ++k) {
    double strongest = 0;
    for (int s = 0; s < kStatCount; ++s) strongest = std::max(strongest, weights[s] * largest[k][s]);
    int weak_key = -1;  // the first weak main stat keys them all
    for (int s = 0; s < kStatCount; ++s) {
      if (largest[k][s] <= 0 || needed[s] || weights[s] * largest[k][s] >= kWeakMain * strongest) continue;
      if (weak_key < 0) weak_key = s;
      keys[k][s] = static_cast<StatName>(weak_key);
    }
  }
  return keys;
}

// What every thread reads: the groups, their cluster trees, the family calls
// and the work items, best bound first. The items' bounds are taken on every
// thread (`totals` holds one evaluator per thread), call by call, and kept in
// call order, so the list is the same whatever the number of threads. A share
// of the search takes the calls whose number leaves its index when divided by
// its count, and bounds only those.
struct AStarIndex {
  AStarIndex(const SearchInput& in, std::span<TotalsEvaluator* const> totals)
      : weights(probe_stat_weights(in.pool,
                                   [&](std::span<const Artifact* const> a) { return in.evaluator.objective_only(a); })),
        index(in.pool, weak_mains_together(in.pool, weights, in.minimums)),
        forest(index, weights),
        calls(family_calls(in.sets, index.candidate_sets(), PairRule::WithItself, in.set_filter)) {
    const bool two_required = in.sets.count == 1 && in.sets.needs[0].pieces == 2;
    const bool judged = in.setup && in.objective && (in.sets.none() || two_required);
    const InertSets inert =
        judged ? find_inert_sets(*in.setup, *in.objective, in.minimums, index.candidate_sets(), probes(in.pool))
               : InertSets{};
    std::vector<std::vector<WorkItem>> by_call(calls.size());
    const auto bound_call = [&](std::size_t c, int worker) {
      const FamilyCall& call = calls[c];
      if (found_elsewhere(call, in.sets, in.set_filter, inert)) return;
      TotalsEvaluator& t = *totals[static_cast<std::size_t>(worker)];
      t.use_sets(sets_of(call.rows.front(), call.first, call.second));
      for (StatName sand : index.main_stats(2))
        for (StatName head : index.main_stats(4))
          for (StatName goblet : index.main_stats(3)) {
            const SlotMains mains = {StatName::HPFixed, StatName::ATKFixed, sand, goblet, head};
            const auto reach = reachable(index, call.rows, call.first, call.second, mains, {true, true, true, true, true});
            if (!reach) continue;
            // Combinations that miss a minimum even at these totals hold nothing.
            if (const auto v = bound_of(t, *reach)) by_call[c].push_back({static_cast<std::uint32_t>(c), mains, *v});
          }
    };
    const std::vector<std::size_t> mine = parts_of_share(calls.size(), in.share);
    const RunControl none;
    const RunControl& control = in.control ? *in.control : none;
    run_parts(
        mine.size(), static_cast<int>(totals.size()), [&](std::size_t i, int worker) { bound_call(mine[i], worker); },
        control.cancel);
    throw_if_cancelled(control);
    for (const auto& found : by_call) items.insert(items.end(), found.begin(), found.end());
    // Four-piece items first: their groups are small, so they fill the list
    // (and raise the threshold from nothing) for little work, where the
    // loosest bounds, those of rows with free slots, would search their wide
    // groups with no threshold yet. Ties keep the order of the calls, so
    // every thread and every share of the search sees the same list.
    const auto four = [&](const WorkItem& w) { return calls[w.call].rows.data() == four_family().data(); };
    std::stable_sort(items.begin(), items.end(), [&](const WorkItem& a, const WorkItem& b) {
      if (four(a) != four(b)) return four(a);
      return a.bound > b.bound;
    });
  }

  StatWeights weights;
  GroupIndex index;
  ClusterForest forest;
  std::vector<FamilyCall> calls;
  std::vector<WorkItem> items;
};

class AStar {
 public:
  AStar(const AStarIndex& shared, SearchThread& thread)
      : index_(shared.index), forest_(shared.forest), shared_(shared), thread_(thread) {}

  void run(std::size_t part) {
    const WorkItem& item = shared_.items[part];
    if (!thread_.reaches(item.bound)) return;
    const FamilyCall& call = shared_.calls[item.call];
    rows(call.rows, call.first, call.second, item.mains);
  }

 private:
  void rows(std::span<const Pattern> rows, ArtifactSetName first, ArtifactSetName second, const SlotMains& mains) {
    const bool remembered =
        (rows.data() == two_two_family().data() && first == second) || rows.data() == four_family().data();
    for (std::size_t r = 0; r < rows.size(); ++r) {
      const Pattern& p = rows[r];
      // Two-and-two rows come in blocks of six with one free slot.
      if (rows.data() == two_two_family().data() && r % 6 == 0 && !block_promising(rows, p, first, second, mains)) {
        r += 5;
        continue;
      }
      RowGroups groups{};
      bool complete = true;
      for (int k = 0; k < kSlotCount && complete; ++k) {
        switch (p[k]) {
          case PatternEntry::Free: groups[k] = index_.any_set(k, mains[k]); break;
          case PatternEntry::First: groups[k] = index_.with_set(k, first, mains[k]); break;
          case PatternEntry::Second: groups[k] = index_.with_set(k, second, mains[k]); break;
        }
        complete = groups[k] != nullptr;
      }
      // A row of the same groups as one searched before can find nothing
      // new: the threshold has only risen since. Only the two-and-two rows
      // of one set with itself repeat rows (the four-piece rows, six times
      // over, in whichever order the items come), so only those are looked up.
      if (!complete || (remembered && searched_.contains(groups))) continue;
      thread_.totals.use_sets(sets_of(p, first, second));
      StatTotals sum{};
      for (int k = 0; k < kSlotCount; ++k) add(sum, groups[k]->totals);
      if (!promising(sum)) continue;
      if (remembered) searched_.insert(groups);
      Branch b;
      for (int k = 0; k < kSlotCount; ++k) b[k] = forest_.root(index_, *groups[k]);
      const int k = split_slot(b);
      if (k < 0)
        offer(b);
      else
        descend(b, sum, k);
    }
  }

  // The family bound for the six two-and-two rows that share the free slot of `p`.
  bool block_promising(std::span<const Pattern> rows, const Pattern& p, ArtifactSetName first,
                       ArtifactSetName second, const SlotMains& mains) {
    std::array<bool, kSlotCount> free{};
    for (int k = 0; k < kSlotCount; ++k) free[k] = p[k] == PatternEntry::Free;
    const auto reach = reachable(index_, rows, first, second, mains, free);
    if (!reach) return false;
    thread_.totals.use_sets(sets_of(p, first, second));
    return promising(*reach);
  }

  std::optional<double> bound(const StatTotals& totals) { return bound_of(thread_.totals, totals); }

  // Of the slots other than `skip`, the one whose cluster gains most from a
  // split (the first on equal gains), or -1 when all are single artifacts.
  int split_slot(const Branch& b, int skip = -1) const {
    int best = -1;
    double most = -1;
    for (int k = 0; k < kSlotCount; ++k) {
      if (k == skip) continue;
      const ClusterNode& n = forest_.node(b[k]);
      if (!n.leaf() && n.gain > most) {
        most = n.gain;
        best = k;
      }
    }
    return best;
  }

  // The bound of `b`, whose stand-ins sum to `totals`, beats the threshold;
  // `k` is the slot it splits. A child differs from `b` in slot `k` alone,
  // so its totals are the parent's with that cluster swapped (the bound
  // absorbs the rounding of the swap; a stat is never negative, so a sum
  // that should be 0 is not let below it), and its split slot is the better
  // of its new cluster and the best of the slots it shares with `b`.
  void descend(const Branch& b, const StatTotals& totals, int k) {
    thread_.poll_cancel();
    const ClusterNode& parent = forest_.node(b[k]);
    const int other = split_slot(b, k);
    std::array<Branch, 2> child{b, b};
    std::array<StatTotals, 2> sum;
    std::array<int, 2> split{};
    std::array<std::optional<double>, 2> value;
    for (int c = 0; c < 2; ++c) {
      child[c][k] = parent.children[c];
      const ClusterNode& n = forest_.node(parent.children[c]);
      const bool own = !n.leaf() && (other < 0 || n.gain > forest_.node(b[other]).gain ||
                                     (n.gain == forest_.node(b[other]).gain && k < other));
      split[c] = own ? k : other;
      if (split[c] < 0) {
        // A real combination: valued with its own sets, nothing left to expand.
        offer(child[c]);
        continue;
      }
      for (int s = 0; s < kStatCount; ++s) sum[c][s] = std::max(0.0, totals[s] - parent.totals[s] + n.totals[s]);
      value[c] = bound(sum[c]);
    }
    const int first = value[1] && (!value[0] || *value[1] > *value[0]) ? 1 : 0;
    for (int c : {first, 1 - first})
      if (value[c] && thread_.reaches(*value[c])) descend(child[c], sum[c], split[c]);
  }

  // A branch of single artifacts: valued with its own graph.
  void offer(const Branch& b) {
    Combination c;
    for (int j = 0; j < kSlotCount; ++j) c[j] = forest_.node(b[j]).piece;
    if (const auto v = thread_.evaluator.evaluate(c)) thread_.offer(c, *v);
  }

  // A bound with these totals passes the minimums and beats the threshold.
  bool promising(const StatTotals& totals) {
    const auto v = bound(totals);
    return v && thread_.reaches(*v);
  }

  const GroupIndex& index_;
  const ClusterForest& forest_;
  const AStarIndex& shared_;
  SearchThread& thread_;
  // Rows this thread searched (a row another thread searched may be searched
  // again: it finds nothing the merge does not drop).
  std::unordered_set<RowGroups, RowHash> searched_;
};

bool some_slot_empty(std::span<const Artifact* const> pool) {
  std::array<bool, kSlotCount> seen{};
  for (const Artifact* a : pool) seen[slot_index(*a)] = true;
  for (bool s : seen)
    if (!s) return true;
  return false;
}

}  // namespace

std::vector<ScoredCombination> a_star_search(const SearchInput& in) {
  if (some_slot_empty(in.pool)) return exhaustive_search(in);
  // The other threads' evaluators bound the items first, then search.
  std::vector<ThreadEvaluators> own;
  std::vector<TotalsEvaluator*> totals{&in.totals};
  if (in.more_evaluators)
    for (int t = 1; t < in.threads; ++t) {
      own.push_back(in.more_evaluators());
      totals.push_back(own.back().totals.get());
    }
  const AStarIndex shared(in, totals);
  // The index holds the share's items only: the search runs all of them.
  SearchInput whole = in;
  whole.share = {};
  return run_split<AStar>(
      whole, shared.items.size(), [&](SearchThread& t) { return std::make_unique<AStar>(shared, t); },
      [](AStar& a, std::size_t part) { a.run(part); }, std::move(own));
}

}  // namespace zelo
