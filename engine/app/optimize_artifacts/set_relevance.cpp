/*
 * Finds set bonuses that cannot affect the result by trying them on sample stat totals. For each
 * probe, Prober builds a graph, applies the worn bonuses through recorders that note their target
 * nodes, values the objective, and then asks whether a noted node was read. find_inert_sets starts
 * by presuming every usable set inert and clears the flag at the first sign of influence, so a
 * flag once cleared is never set again.
 */
#include "app/optimize_artifacts/set_relevance.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "core/attribute/simple_graph.h"

namespace zelo {

namespace {

// Passes every call on to a graph and notes the nodes written.
class WriteRecorder final : public Attribute {
 public:
  explicit WriteRecorder(SimpleGraph& g) : g_(g) {}

  double get_value(AttributeName a) override { return g_.get_value(a); }
  void add_value(AttributeName a, Label label, double v) override {
    written_.push_back(a);
    g_.add_value(a, label, v);
  }
  void set_value(AttributeName a, double v) override {
    written_.push_back(a);
    g_.set_value(a, v);
  }
  // An edge counts as a write to its target only; its source is merely an input of the bonus.
  void add_edge1(AttributeName source, AttributeName target, EdgeFn f, Label label) override {
    written_.push_back(target);
    g_.add_edge1(source, target, f, label);
  }
  void add_edge2(AttributeName source1, AttributeName source2, AttributeName target, EdgeFn f,
                 Label label) override {
    written_.push_back(target);
    g_.add_edge2(source1, source2, target, f, label);
  }

  // Meaningful only after the graph has been valued, because nodes settle as they are read. A
  // bonus that wrote nothing yields false.
  bool any_read() const {
    return std::any_of(written_.begin(), written_.end(), [&](AttributeName a) { return g_.settled(a); });
  }

 private:
  SimpleGraph& g_;
  std::vector<AttributeName> written_;
};

struct Worn {
  ArtifactSetName set;
  int pieces;
};

// `read` has room for two bonuses, so a run may be given at most two worn sets.
struct Probe {
  double value;
  std::array<bool, 2> read;  // some node written by the bonus of worn[i] was read
};

class Prober {
 public:
  Prober(const CharacterSetup& setup, const TargetFunction& objective, const StatMinimums& minimums, Enemy enemy)
      : setup_(setup), objective_(objective), check_minimums_(minimums.any()), enemy_(enemy) {
    // Every line of the minimums read, none cutting the others short.
    every_minimum_ = minimums.every();
  }

  // The graph assembled as for a combination (stats, set bonuses in set
  // order, buffs) with these totals and sets, then valued.
  Probe run(const StatTotals& totals, std::span<const Worn> worn) {
    // A new graph for each run, so nodes settled by an earlier probe cannot count as read in this
    // one.
    SimpleGraph g;
    build_attribute_before_artifacts(g, setup_);
    for (int s = 0; s < kStatCount; ++s)
      if (totals[s] != 0) g.add_stat(static_cast<StatName>(s), "圣遗物词条", totals[s]);
    std::vector<Worn> ordered(worn.begin(), worn.end());
    std::sort(ordered.begin(), ordered.end(), [](const Worn& a, const Worn& b) { return a.set < b.set; });
    std::vector<WriteRecorder> recorders;
    // Reserved up front so that adding a recorder never moves one already passed to a set effect.
    recorders.reserve(ordered.size());
    for (const Worn& w : ordered) {
      recorders.emplace_back(g);
      setup_.set_effects[static_cast<int>(w.set)]->apply(recorders.back(), w.pieces);
    }
    // Buffs write straight to the graph, past the recorders, so their nodes are not charged to a
    // set.
    for (const auto& b : setup_.buffs) b->change_attribute(g);

    std::array<Artifact, 5> pieces{};
    std::array<const Artifact*, 5> refs{};
    int slot = 0;
    for (const Worn& w : worn)
      for (int i = 0; i < w.pieces; ++i) pieces[slot++].set_name = w.set;
    for (int k = 0; k < 5; ++k) {
      pieces[k].slot = static_cast<ArtifactSlotName>(k);
      pieces[k].level = 20;
      pieces[k].star = 5;
      refs[k] = &pieces[k];
    }
    // The verdict is dropped; the call is made for its reads. Without it a bonus that only raises
    // a stat under a minimum could pass for inert.
    if (check_minimums_) every_minimum_.passes(g);
    Probe p{objective_.objective(g, TargetFunctionContext{setup_.character, setup_.weapon, refs, enemy_}), {}};
    // The recorders follow set order, so each worn set is looked up again to report its flag in
    // the caller's order.
    for (std::size_t i = 0; i < worn.size(); ++i) {
      const auto at = std::find_if(ordered.begin(), ordered.end(), [&](const Worn& w) { return w.set == worn[i].set; });
      p.read[i] = recorders[static_cast<std::size_t>(at - ordered.begin())].any_read();
    }
    return p;
  }

 private:
  const CharacterSetup& setup_;
  const TargetFunction& objective_;
  bool check_minimums_;
  StatMinimums every_minimum_;
  Enemy enemy_;
};

}  // namespace

InertSets find_inert_sets(const CharacterSetup& setup, const TargetFunction& objective, const StatMinimums& minimums,
                          std::span<const ArtifactSetName> candidates, std::span<const StatTotals> probes,
                          Enemy enemy) {
  InertSets inert;
  std::vector<ArtifactSetName> sets;
  // A candidate without an effect object is left out and stays marked as not inert, which also
  // keeps run from dereferencing a null effect.
  for (ArtifactSetName x : candidates)
    if (x != ArtifactSetName::Empty && setup.set_effects[static_cast<int>(x)]) sets.push_back(x);
  for (ArtifactSetName x : sets) {
    inert.two[static_cast<int>(x)] = true;
    inert.four[static_cast<int>(x)] = true;
  }
  Prober prober(setup, objective, minimums, enemy);
  // Flags are only cleared in here, so an empty probe list would leave every usable set inert;
  // callers need at least one probe.
  for (const StatTotals& t : probes) {
    const double bare = prober.run(t, {}).value;
    std::vector<double> alone(sets.size());
    for (std::size_t i = 0; i < sets.size(); ++i) {
      const int x = static_cast<int>(sets[i]);
      const Worn two[] = {{sets[i], 2}};
      const Probe p = prober.run(t, two);
      alone[i] = p.value;
      // Written as a negated equality so that a value that is not a number counts as a change and
      // keeps the set in the search.
      if (p.read[0] || !(p.value == bare)) inert.two[x] = false;
      const Worn four[] = {{sets[i], 4}};
      const Probe q = prober.run(t, four);
      if (q.read[0] || !(q.value == bare)) inert.four[x] = false;
    }
    // Beside another bonus a set can matter where it did not alone (one
    // bonus may read what the other writes).
    for (std::size_t i = 0; i < sets.size(); ++i)
      for (std::size_t j = i + 1; j < sets.size(); ++j) {
        const int x = static_cast<int>(sets[i]), y = static_cast<int>(sets[j]);
        // With both flags already cleared the pair has nothing left to disprove, which saves a
        // run.
        if (!inert.two[x] && !inert.two[y]) continue;
        const Worn pair[] = {{sets[i], 2}, {sets[j], 2}};
        const Probe p = prober.run(t, pair);
        // Each set is measured against its partner alone: if y alone gives 100 and the pair 105, x
        // added 5 and is not inert.
        if (p.read[0] || !(p.value == alone[j])) inert.two[x] = false;
        if (p.read[1] || !(p.value == alone[i])) inert.two[y] = false;
      }
  }
  return inert;
}

}  // namespace zelo
