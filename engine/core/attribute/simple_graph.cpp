#include "core/attribute/simple_graph.h"

#include "core/common/error.h"

namespace zelo {

SimpleGraph::SimpleGraph() {
  own_.fill(0.0);
  dirty_.fill(true);
  head_.fill(kNone);
}

double SimpleGraph::get_value(AttributeName a) {
  const auto n = static_cast<std::size_t>(a);
  if (dirty_[n]) {
    double sum = 0.0;
    for (std::uint16_t i = head_[n]; i != kNone;) {
      Edge& e = edge(i);
      const double x = get_value(static_cast<AttributeName>(e.source1));
      const double y = e.source2 == kNoSource ? 0.0 : get_value(static_cast<AttributeName>(e.source2));
      sum += e.fn(x, y);
      i = e.next;
    }
    derived_[n] = sum;
    dirty_[n] = false;
  }
  return derived_[n] + own_[n];
}

void SimpleGraph::add_value(AttributeName a, Label, double v) {
  own_[static_cast<std::size_t>(a)] += v;
  if (propagate_) invalidate(a);
}

void SimpleGraph::set_value(AttributeName a, double v) {
  own_[static_cast<std::size_t>(a)] = v;
  if (propagate_) invalidate(a);
}

void SimpleGraph::push_edge(const Edge& e) {
  if (edge_count_ == kNone - 1) internal_error("too many edges in the attribute graph");
  const std::uint16_t index = edge_count_++;
  if (index < kInlineEdges)
    ::new (static_cast<void*>(inline_edges() + index)) Edge(e);
  else
    overflow_.push_back(e);
  const std::uint8_t t = e.target;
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
  dirty_[n] = true;
  for (std::uint16_t i = 0; i < edge_count_; ++i) {
    const Edge& e = edge(i);
    if ((e.source1 == n || e.source2 == n) && !dirty_[e.target]) invalidate(static_cast<AttributeName>(e.target));
  }
}

}  // namespace zelo
