// A straight-line program for the part of a simple graph that depends on a
// few input nodes. An optimizer values many candidates against one assembled
// graph that differ only in those inputs: everything else is computed once
// and stays settled, and a run recomputes only the nodes its reader needs,
// in dependency order, from a flat list of edges (the common edge shapes
// inline, the others through their own function). A node the program leaves
// out is still computed when read, as any graph node is, so a reader that
// takes an unexpected path stays exact, only slower.
//
// A run gives exactly the values the graph gives with the same inputs: each
// node sums the same edges, in the same order, starting from zero.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/attribute/simple_graph.h"

namespace zelo {

class GraphTape {
 public:
  // Prepares `g` (assembled, with no node read yet) for runs that write
  // these nodes' own values: every node that does not depend on them is
  // computed now and stays settled (the graph reports it fixed), and the
  // graph takes no further values or edges.
  GraphTape(SimpleGraph& g, std::span<const AttributeName> inputs);

  // Writes the inputs (in the order given above) and recomputes the
  // program's nodes; the graph then reads as if assembled with these inputs.
  void run(SimpleGraph& g, std::span<const double> inputs) const;

  // Adds to the program every input-dependent node read since the last run.
  // Call it after a run and the reads its reader makes; run again before
  // the next read.
  void keep_read(SimpleGraph& g);

  // Nodes (with edges) and edges the program computes per run.
  int nodes() const { return static_cast<int>(steps_.size()); }
  int edges() const { return static_cast<int>(ops_.size()); }
  // Input-dependent nodes, computed or not.
  int dependent_nodes() const { return static_cast<int>(dependent_.size()); }

 private:
  // An edge as a run computes it. Sources the constructor fixed are read
  // at compile time: a Product with one such source becomes a Scale (x * y
  // and y * x are the same number), an edge of fixed sources a Constant. An
  // Identity is a Scale by 1 (x * 1 is x), so the common edges take one branch.
  enum class OpKind : std::uint8_t { Scale, Product, Opaque, Constant };
  struct Op {
    OpKind kind;
    std::uint8_t source1;
    std::uint8_t source2;  // SimpleGraph::kNoSource when absent
    double factor;         // of a Scale, the value of a Constant
    std::uint32_t fn;      // index into fns_ of an opaque edge
  };
  struct Step {
    std::uint8_t target;
    std::uint16_t first_op;
    std::uint16_t op_count;
    double start;  // the node's leading constant edges added up
  };
  void compile(SimpleGraph& g);

  std::vector<std::uint8_t> inputs_;
  std::vector<std::uint8_t> dependent_;  // every node depending on an input, inputs included
  std::vector<bool> kept_;               // per node: computed by the program
  std::vector<Step> steps_;
  std::vector<Op> ops_;
  std::vector<EdgeFn> fns_;
};

}  // namespace zelo
