#include "core/attribute/graph_tape.h"

#include "core/attribute/complicated_graph.h"
#include "core/common/error.h"

namespace zelo {

GraphTape::GraphTape(SimpleGraph& g, std::span<const AttributeName> inputs) : kept_(kAttributeSlots, false) {
  std::vector<bool> dependent(kAttributeSlots, false);
  for (AttributeName a : inputs) {
    inputs_.push_back(static_cast<std::uint8_t>(a));
    dependent[static_cast<std::size_t>(a)] = true;
  }
  // Edges are few and may be listed in any order: spread until nothing changes.
  for (bool grew = true; grew;) {
    grew = false;
    for (std::uint16_t i = 0; i < g.edge_count_; ++i) {
      const SimpleGraph::Edge& e = g.edge(i);
      if (dependent[e.target]) continue;
      if (dependent[e.source1] || (e.source2 != SimpleGraph::kNoSource && dependent[e.source2])) {
        dependent[e.target] = true;
        grew = true;
      }
    }
  }
  for (int n = 0; n < kAttributeSlots; ++n)
    if (dependent[n]) {
      dependent_.push_back(static_cast<std::uint8_t>(n));
      g.settled_in_[n] = 0;
    }
  // A node that does not depend on the inputs reads only nodes that do not
  // either: its value is final.
  for (int n = 0; n < kAttributeSlots; ++n)
    if (!dependent[n]) {
      g.get_value(static_cast<AttributeName>(n));
      g.settled_in_[n] = SimpleGraph::kAlways;
      g.fixed_[n] = true;
    }
  g.taped_ = true;
}

void GraphTape::run(SimpleGraph& g, std::span<const double> inputs) const {
  double* own = g.own_.data();
  double* derived = g.derived_.data();
  for (std::size_t i = 0; i < inputs_.size(); ++i) own[inputs_[i]] = inputs[i];
  // Nodes left to the graph were settled with the old inputs.
  g.next_round();
  const auto value = [&](std::uint8_t n) { return derived[n] + own[n]; };
  for (const Step& s : steps_) {
    double sum = s.start;
    for (const Op* o = ops_.data() + s.first_op, *end = o + s.op_count; o != end; ++o) {
      if (o->kind == OpKind::Scale) [[likely]] {
        sum += value(o->source1) * o->factor;
      } else if (o->kind == OpKind::Product) {
        sum += value(o->source1) * value(o->source2);
      } else if (o->kind == OpKind::Constant) {
        sum += o->factor;
      } else {
        sum += fns_[o->fn](value(o->source1), o->source2 == SimpleGraph::kNoSource ? 0.0 : value(o->source2));
      }
    }
    derived[s.target] = sum;
  }
}

void GraphTape::keep_read(SimpleGraph& g) {
  bool grew = false;
  for (std::uint8_t n : dependent_)
    if (!kept_[n] && g.settled_in_[n] == g.round_) {
      kept_[n] = true;
      grew = true;
    }
  if (grew) compile(g);
}

void GraphTape::compile(SimpleGraph& g) {
  // Depth first from every kept node through its sources: a node is listed
  // after everything it reads. A dependent source is kept too (reading a node
  // reads all its sources, so this only guards the program's completeness).
  std::vector<std::uint8_t> order;
  std::vector<std::uint8_t> state(kAttributeSlots, 0);  // 0 new, 1 open, 2 listed
  std::vector<bool> dependent(kAttributeSlots, false);
  for (std::uint8_t n : dependent_) dependent[n] = true;
  const auto visit = [&](auto& self, std::uint8_t n) -> void {
    if (state[n] == 2) return;
    if (state[n] == 1) throw EngineError(loop_message(static_cast<AttributeName>(n)));
    state[n] = 1;
    for (std::uint16_t i = g.head_[n]; i != SimpleGraph::kNone; i = g.edge(i).next) {
      const SimpleGraph::Edge& e = g.edge(i);
      for (std::uint8_t s : {e.source1, e.source2})
        if (s != SimpleGraph::kNoSource && dependent[s]) self(self, s);
    }
    state[n] = 2;
    order.push_back(n);
  };
  for (std::uint8_t n : dependent_)
    if (kept_[n]) visit(visit, n);

  steps_.clear();
  ops_.clear();
  fns_.clear();
  for (std::uint8_t n : order) {
    kept_[n] = true;
    // Runs recompute it before anything reads it.
    g.settled_in_[n] = SimpleGraph::kAlways;
    if (g.head_[n] == SimpleGraph::kNone) {
      g.derived_[n] = 0.0;  // no edges (an input): only its own value counts
      continue;
    }
    Step s{n, static_cast<std::uint16_t>(ops_.size()), 0, 0.0};
    const auto fixed = [&](std::uint8_t source) { return source == SimpleGraph::kNoSource || !dependent[source]; };
    const auto value = [&](std::uint8_t source) {
      return source == SimpleGraph::kNoSource ? 0.0 : g.get_value(static_cast<AttributeName>(source));
    };
    bool leading = true;  // no edge reading the inputs yet: constants fold into the start
    for (std::uint16_t i = g.head_[n]; i != SimpleGraph::kNone; i = g.edge(i).next) {
      const SimpleGraph::Edge& e = g.edge(i);
      Op o{OpKind::Opaque, e.source1, e.source2, 0.0, 0};
      if (fixed(e.source1) && fixed(e.source2)) {
        // The same call the graph makes on the same values.
        const double c = e.fn(value(e.source1), value(e.source2));
        if (leading) {
          s.start += c;
          continue;
        }
        // A sum that is not -0 (none is, starting from +0) keeps its bits when a zero is added.
        if (c == 0.0) continue;
        o = Op{OpKind::Constant, 0, 0, c, 0};
      } else {
        leading = false;
        switch (e.fn.shape()) {
          case EdgeShape::Identity:
            o.kind = OpKind::Scale;
            o.factor = 1.0;
            break;
          case EdgeShape::Scale:
            o.kind = OpKind::Scale;
            o.factor = e.fn.factor();
            break;
          case EdgeShape::Product:
            if (fixed(e.source1) || fixed(e.source2)) {
              const bool first_fixed = fixed(e.source1);
              o = Op{OpKind::Scale, first_fixed ? e.source2 : e.source1, SimpleGraph::kNoSource,
                     value(first_fixed ? e.source1 : e.source2), 0};
            } else {
              o.kind = OpKind::Product;
            }
            break;
          case EdgeShape::Opaque:
            o.fn = static_cast<std::uint32_t>(fns_.size());
            fns_.push_back(e.fn);
            break;
        }
      }
      ops_.push_back(o);
      ++s.op_count;
    }
    steps_.push_back(s);
  }
  if (ops_.size() > 0xFFFF) internal_error("too many edges in a compiled attribute graph");
}

}  // namespace zelo
