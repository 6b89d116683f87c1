/*
 * Values are worked out on demand: writers store labelled amounts on a node or append edges, and
 * reading an attribute recursively reads the sources of the edges that target it. The edge results
 * go into a derived breakdown kept apart from the node's own amounts, and the total is the sum of
 * both. Composition queries run the same read first, then merge the two breakdowns.
 */
#include "core/attribute/complicated_graph.h"

#include <fmt/format.h>

#include "core/attribute/attribute_name.h"
#include "core/common/error.h"

namespace zelo {

void Breakdown::add(Label label, double v) {
  for (auto& [k, x] : entries_)
    if (k == label) {
      x += v;
      return;
    }
  // A label is only a view, so the entry keeps its own copy of the text.
  entries_.emplace_back(std::string(label), v);
}

void Breakdown::merge(const Breakdown& other) {
  for (const auto& [k, v] : other.entries_) add(k, v);
}

double Breakdown::sum() const {
  double s = 0.0;
  for (const auto& e : entries_) s += e.second;
  return s;
}

void ComplicatedGraph::guard_mutation() const {
  // An edge function that added an edge here could reallocate edges_ while get_value is iterating
  // over it.
  if (reading_ != 0) internal_error("attribute graph changed while it was being read");
}

double ComplicatedGraph::get_value(AttributeName a) {
  Node& node = nodes_[static_cast<std::size_t>(a)];
  if (!node.dirty) return node.total;
  // With edges ATK to Elemental Mastery and back, reading ATK reads Elemental Mastery, which meets
  // ATK still marked as reading and throws instead of recursing forever.
  if (node.reading) throw EngineError(loop_message(a));
  node.reading = true;
  ++reading_;
  node.derived.clear();
  for (const Edge& e : edges_) {
    if (e.target != a) continue;
    const double x = get_value(e.source1);
    const double y = e.has_source2 ? get_value(e.source2) : 0.0;
    node.derived.add(e.label, e.fn(x, y));
  }
  --reading_;
  node.reading = false;
  node.total = node.own.sum() + node.derived.sum();
  node.dirty = false;
  return node.total;
}

std::string loop_message(AttributeName a) {
  return fmt::format(
      "the set-up's effects depend on each other in a loop through {} (for example one turns ATK into "
      "Elemental Mastery and another Elemental Mastery into ATK): leave one of them out",
      attribute_name_text(a));
}

void ComplicatedGraph::add_value(AttributeName a, Label label, double v) {
  guard_mutation();
  nodes_[static_cast<std::size_t>(a)].own.add(label, v);
}

void ComplicatedGraph::set_value(AttributeName a, double v) {
  guard_mutation();
  Breakdown& own = nodes_[static_cast<std::size_t>(a)].own;
  Breakdown replaced;
  // Labelled entries survive, so with 20 under a label, setting 100 leaves an own sum of 120.
  for (const auto& [k, x] : own.entries())
    if (!k.empty()) replaced.add(k, x);
  replaced.add("", v);
  own = std::move(replaced);
}

void ComplicatedGraph::add_edge1(AttributeName source, AttributeName target, EdgeFn f, Label label) {
  guard_mutation();
  edges_.push_back(Edge{f, source, false, source, target, std::string(label)});
}

void ComplicatedGraph::add_edge2(AttributeName source1, AttributeName source2, AttributeName target, EdgeFn f,
                                 Label label) {
  guard_mutation();
  edges_.push_back(Edge{f, source1, true, source2, target, std::string(label)});
}

Breakdown ComplicatedGraph::get_composition(AttributeName a) {
  // Called for its side effect: it fills node.derived before the copy below.
  get_value(a);
  const Node& node = nodes_[static_cast<std::size_t>(a)];
  Breakdown out = node.own;
  out.merge(node.derived);
  return out;
}

Breakdown ComplicatedGraph::get_attribute_composition(std::initializer_list<AttributeName> attributes) {
  Breakdown out;
  // A label found under several attributes becomes one summed entry, and an attribute listed twice
  // counts twice.
  for (AttributeName a : attributes) out.merge(get_composition(a));
  return out;
}

}  // namespace zelo
