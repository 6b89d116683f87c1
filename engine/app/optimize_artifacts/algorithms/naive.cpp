// "Naive": the same pattern families over per-slot set tables. A row gives
// each slot either one set's entry or the slot's whole table; the slots are
// searched fewest artifacts first, trying each set entry's bound before its
// artifacts. Partial combinations are bounds, valued from their summed
// stats and sets; only complete ones are valued with their own graph.
#include <algorithm>
#include <array>
#include <optional>

#include "app/optimize_artifacts/bound_artifact.h"
#include "app/optimize_artifacts/collector.h"
#include "app/optimize_artifacts/patterns.h"
#include "app/optimize_artifacts/split_search.h"
#include "app/optimize_artifacts/totals_evaluator.h"

namespace zelo {

namespace {

struct SetEntry {
  ArtifactSetName set;
  std::vector<const Artifact*> members;  // pool order
  Artifact bound;
};

// The artifacts of one slot and main stat by set. `open_bound` stands in for
// an undecided slot: stat by stat the largest of every entry's bound, no set.
struct SetTable {
  std::vector<SetEntry> entries;
  Artifact open_bound;
  std::size_t artifact_count = 0;
};

// What a row lets one slot hold.
struct SlotChoice {
  std::vector<const SetEntry*> entries;
  const Artifact* placeholder = nullptr;
  std::size_t artifact_count = 0;
};

class Naive {
 public:
  Naive(const SearchInput& in, SearchThread& thread) : thread_(thread) {
    for (const Artifact* a : in.pool) {
      const int slot = slot_index(*a);
      std::optional<SetTable>& table = tables_[slot][static_cast<int>(a->main_stat.first)];
      if (!table) {
        table.emplace();
        mains_[slot].push_back(a->main_stat.first);
      }
      auto entry = std::find_if(table->entries.begin(), table->entries.end(),
                                [&](const SetEntry& e) { return e.set == a->set_name; });
      if (entry == table->entries.end()) entry = table->entries.insert(entry, SetEntry{a->set_name, {}, {}});
      entry->members.push_back(a);
      ++table->artifact_count;
      if (std::find(sets_.begin(), sets_.end(), a->set_name) == sets_.end()) sets_.push_back(a->set_name);
    }
    for (int slot = 0; slot < kSlotCount; ++slot)
      for (StatName main : mains_[slot]) {
        SetTable& table = *tables_[slot][static_cast<int>(main)];
        std::vector<const Artifact*> bounds;
        for (SetEntry& e : table.entries) {
          e.bound = bound_artifact(e.members, static_cast<ArtifactSlotName>(slot), main, e.set);
          bounds.push_back(&e.bound);
        }
        table.open_bound = bound_artifact(bounds, static_cast<ArtifactSlotName>(slot), main, ArtifactSetName::Empty);
      }
    calls_ = family_calls(in.sets, sets_, PairRule::Distinct, in.set_filter);
  }

  std::size_t parts() const { return calls_.size(); }

  void run(std::size_t part) {
    const FamilyCall& call = calls_[part];
    for_each_main_stats([&](const std::array<const SetTable*, kSlotCount>& tables) {
      for (const Pattern& p : call.rows) row(p, tables, call.first, call.second);
    });
  }

 private:
  template <class F>
  void for_each_main_stats(F&& each) {
    std::array<const SetTable*, kSlotCount> tables{};
    const auto pick = [&](auto&& self, int slot) -> void {
      if (slot == kSlotCount) return each(tables);
      for (StatName m : mains_[slot]) {
        tables[slot] = &*tables_[slot][static_cast<int>(m)];
        self(self, slot + 1);
      }
    };
    pick(pick, 0);
  }

  void row(const Pattern& p, const std::array<const SetTable*, kSlotCount>& tables, ArtifactSetName first,
           ArtifactSetName second) {
    bool free_row = true;
    for (int k = 0; k < kSlotCount; ++k) {
      SlotChoice& c = choices_[k];
      c.entries.clear();
      if (p[k] == PatternEntry::Free) {
        for (const SetEntry& e : tables[k]->entries) c.entries.push_back(&e);
        c.placeholder = &tables[k]->open_bound;
        c.artifact_count = tables[k]->artifact_count;
        continue;
      }
      free_row = false;
      const ArtifactSetName set = p[k] == PatternEntry::First ? first : second;
      const auto& entries = tables[k]->entries;
      const auto e = std::find_if(entries.begin(), entries.end(), [&](const SetEntry& x) { return x.set == set; });
      if (e == entries.end()) return;
      // A named slot holds only that set's pieces, so every result of the row
      // keeps the pieces the row promises.
      c.entries.push_back(&*e);
      c.placeholder = &e->bound;
      c.artifact_count = e->members.size();
    }
    for (int k = 0; k < kSlotCount; ++k) current_[k] = choices_[k].placeholder;
    if (!free_row && !promising()) return;
    for (int k = 0; k < kSlotCount; ++k) order_[k] = k;
    std::stable_sort(order_.begin(), order_.end(),
                     [&](int a, int b) { return choices_[a].artifact_count < choices_[b].artifact_count; });
    descend(0);
  }

  void descend(int depth) {
    thread_.poll_cancel();
    const int slot = order_[depth];
    const SlotChoice& choice = choices_[slot];
    for (const SetEntry* e : choice.entries) {
      if (e->members.empty()) continue;
      current_[slot] = &e->bound;
      if (!promising()) continue;
      for (const Artifact* a : e->members) {
        current_[slot] = a;
        if (depth + 1 == kSlotCount) {
          const auto v = thread_.evaluator.evaluate(current_);
          if (v && thread_.reaches(*v)) thread_.offer(current_, *v);
        } else if (promising()) {
          descend(depth + 1);
        }
      }
    }
    current_[slot] = choice.placeholder;
  }

  // The bound of current_ (stand-ins and artifacts) passes the minimums and
  // beats the threshold.
  bool promising() {
    SlotSets sets;
    StatTotals sum{};
    for (int k = 0; k < kSlotCount; ++k) {
      sets[k] = current_[k]->set_name;
      const StatTotals t = stat_totals(*current_[k]);
      for (int s = 0; s < kStatCount; ++s) sum[s] += t[s];
    }
    thread_.totals.use_sets(sets);
    const auto v = thread_.totals.evaluate(sum);
    return v && thread_.reaches(TotalsEvaluator::loosened(*v));
  }

  SearchThread& thread_;
  std::vector<FamilyCall> calls_;
  std::array<std::array<std::optional<SetTable>, kStatCount>, kSlotCount> tables_;
  std::array<std::vector<StatName>, kSlotCount> mains_;
  std::vector<ArtifactSetName> sets_;
  std::array<SlotChoice, kSlotCount> choices_;
  std::array<int, kSlotCount> order_{};
  Combination current_{};
};

}  // namespace

std::vector<ScoredCombination> naive_search(const SearchInput& in) {
  std::array<bool, kSlotCount> seen{};
  for (const Artifact* a : in.pool) seen[slot_index(*a)] = true;
  if (std::find(seen.begin(), seen.end(), false) != seen.end()) return exhaustive_search(in);
  // The parts are the family calls, the same for every thread's tables.
  SharedThreshold unused;
  SearchThread probe{in.evaluator, in.totals, ResultCollector(0), unused};
  const std::size_t parts = Naive(in, probe).parts();
  return run_split<Naive>(
      in, parts, [&](SearchThread& t) { return std::make_unique<Naive>(in, t); },
      [](Naive& n, std::size_t part) { n.run(part); });
}

}  // namespace zelo
