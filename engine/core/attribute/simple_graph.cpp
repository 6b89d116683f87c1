/*
 * Works out attribute nodes lazily: writes and edges only change tables, and the first read of a
 * node in a round sums its incoming edges, reading their sources first, then caches the result.
 * Comparing a node's round number with the graph's tells whether that cached sum still holds.
 * Unless propagation is on, a write leaves nodes that were already read as they are, so values and
 * edges go in before reads. A checkpoint, edits and a rewind let one graph serve many candidates.
 */
#include "core/attribute/simple_graph.h"

#include "core/attribute/complicated_graph.h"
#include "core/common/error.h"

namespace zelo {

SimpleGraph::SimpleGraph() {
  own_.fill(0.0);
  settled_in_.fill(0);
  head_.fill(kNone);
  tail_.fill(kNone);
}

void SimpleGraph::settle(std::size_t n) {
  // Nodes being settled one inside another, on this thread: deeper than there
  // are nodes, the effects form a loop.
  thread_local int settling = 0;
  // The destructor lowers the count on exceptions too; otherwise one loop error would make later
  // settles on this thread start too deep.
  struct Depth {
    int& d;
    ~Depth() { --d; }
  } depth{++settling};
  if (settling > kAttributeSlots) throw EngineError(loop_message(static_cast<AttributeName>(n)));
  double sum = 0.0;
  for (std::uint16_t i = head_[n]; i != kNone;) {
    Edge& e = edge(i);
    const double x = get_value(static_cast<AttributeName>(e.source1));
    const double y = e.source2 == kNoSource ? 0.0 : get_value(static_cast<AttributeName>(e.source2));
    sum += e.fn(x, y);
    i = e.next;
  }
  // The node's own value stays out of the cached sum because get_value adds it at each read.
  derived_[n] = sum;
  settled_in_[n] = round_;
  any_settled_ = true;
}

// For one sum with fixed 2, fixed 3, an open node, fixed 0 and fixed 5, the start is 5 and the
// steps are the open node, then constant 5.
const SumPlan& SimpleGraph::make_sum_plan(std::uint32_t key, std::span<const SumTerm> terms, int sums) {
  SumPlan p;
  p.start.assign(static_cast<std::size_t>(sums), 0.0);
  // A sum stays open to folding until its first term that is not fixed.
  std::vector<bool> folding(static_cast<std::size_t>(sums), true);
  for (const SumTerm& t : terms) {
    if (t.sum >= sums) internal_error("a sum plan term names a sum past its count");
    const bool is_fixed = fixed(t.node);
    const double v = is_fixed ? get_value(t.node) : 0.0;
    if (is_fixed && folding[t.sum]) {
      p.start[t.sum] += v;
    } else if (!is_fixed) {
      // Later fixed terms must stay separate steps: folding them into the start would change the
      // order of additions and so the rounding.
      folding[t.sum] = false;
      p.steps.push_back({t.sum, static_cast<std::uint8_t>(t.node), 0.0});
    } else if (v != 0.0) {
      p.steps.push_back({t.sum, SumPlan::kConstant, v});
    }
  }
  return sum_plans_.keep(key, std::move(p));
}

void SimpleGraph::check_untaped() const {
  // Its fixed values and the plans folding them would go stale.
  if (taped_) internal_error("a taped attribute graph was changed");
}

void SimpleGraph::next_round() {
  // kAlways is reserved, so the counter restarts at 1 before using it. Old round numbers are
  // cleared first, or they would pass for settled.
  if (++round_ == kAlways) {
    for (std::uint32_t& r : settled_in_)
      if (r != kAlways) r = 0;
    round_ = 1;
  }
}

void SimpleGraph::add_value(AttributeName a, Label, double v) {
  check_untaped();
  own_[static_cast<std::size_t>(a)] += v;
  changed_own_.note(static_cast<std::uint8_t>(a));
  if (propagate_) invalidate(a);
}

void SimpleGraph::set_value(AttributeName a, double v) {
  check_untaped();
  own_[static_cast<std::size_t>(a)] = v;
  changed_own_.note(static_cast<std::uint8_t>(a));
  if (propagate_) invalidate(a);
}

void SimpleGraph::push_edge(const Edge& e) {
  check_untaped();
  if (edge_count_ == kNone - 1) internal_error("too many edges in the attribute graph");
  const std::uint16_t index = edge_count_++;
  // Indexes 0 to 29 live inline; edge 30 is overflow_[0].
  if (index < kInlineEdges)
    ::new (static_cast<void*>(inline_edges() + index)) Edge(e);
  else
    overflow_.push_back(e);
  const std::uint8_t t = e.target;
  edge_targets_.note(t);
  // Appending at the tail makes settle add edges in insertion order, which fixes the rounding.
  if (head_[t] == kNone)
    head_[t] = index;
  else
    edge(tail_[t]).next = index;
  tail_[t] = index;
  if (propagate_) invalidate(static_cast<AttributeName>(t));
}

void SimpleGraph::add_edge1(AttributeName source, AttributeName target, EdgeFn f, Label) {
  push_edge(Edge{f, static_cast<std::uint8_t>(source), kNoSource, static_cast<std::uint8_t>(target), kNone});
}

void SimpleGraph::add_edge2(AttributeName source1, AttributeName source2, AttributeName target, EdgeFn f,
                            Label) {
  push_edge(Edge{f, static_cast<std::uint8_t>(source1), static_cast<std::uint8_t>(source2),
                 static_cast<std::uint8_t>(target), kNone});
}

void SimpleGraph::invalidate(AttributeName a) {
  const auto n = static_cast<std::uint8_t>(a);
  // Rounds start at 1, so 0 is never settled. Clearing it before the walk also ends the recursion
  // on a loop.
  settled_in_[n] = 0;
  for (std::uint16_t i = 0; i < edge_count_; ++i) {
    const Edge& e = edge(i);
    if ((e.source1 == n || e.source2 == n) && settled_in_[e.target] >= round_)
      invalidate(static_cast<AttributeName>(e.target));
  }
}

void SimpleGraph::checkpoint() {
  for (Journal* j : {&changed_own_, &edge_targets_}) {
    j->count = 0;
    j->full = false;
  }
}

void SimpleGraph::rewind_to(const SimpleGraph& origin) {
  // A full journal has lost entries, and a settled origin holds derived values the journals don't
  // cover.
  if (changed_own_.full || edge_targets_.full || origin.any_settled_) {
    *this = origin;
    checkpoint();
    return;
  }
  for (int i = 0; i < changed_own_.count; ++i) {
    const std::uint8_t n = changed_own_.nodes[i];
    own_[n] = origin.own_[n];
  }
  // The origin has no settled node: starting a new round unsettles them all.
  next_round();
  any_settled_ = false;
  // Edges are only ever appended: drop the new ones and unlink them from
  // their targets' lists (the origin's last edge into a target ends its list).
  for (int i = 0; i < edge_targets_.count; ++i) {
    const std::uint8_t t = edge_targets_.nodes[i];
    head_[t] = origin.head_[t];
    tail_[t] = origin.tail_[t];  // meaningless while the list is empty
    if (head_[t] != kNone) edge(tail_[t]).next = kNone;
  }
  edge_count_ = origin.edge_count_;
  // Dropped inline edges are simply overwritten later, but the overflow must shrink so that the
  // next push_back lands at its index minus 30.
  if (overflow_.size() > origin.overflow_.size()) overflow_.resize(origin.overflow_.size());
  propagate_ = origin.propagate_;
  checkpoint();
}

}  // namespace zelo
