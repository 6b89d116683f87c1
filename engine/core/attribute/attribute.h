// The attribute interface. Effects (talents, passives, set effects, buffs)
// only talk to a graph through these operations, so one implementation of an
// effect serves both graph kinds.
#pragma once

#include <string_view>

#include "core/attribute/attribute_name.h"
#include "core/attribute/edge_fn.h"
#include "core/attribute/vocabulary.h"

namespace zelo {

using Label = std::string_view;

class Attribute {
 public:
  virtual ~Attribute() = default;

  virtual double get_value(AttributeName a) = 0;
  virtual void add_value(AttributeName a, Label label, double v) = 0;
  virtual void set_value(AttributeName a, double v) = 0;
  virtual void add_edge1(AttributeName source, AttributeName target, EdgeFn f, Label label) = 0;
  virtual void add_edge2(AttributeName source1, AttributeName source2, AttributeName target, EdgeFn f,
                         Label label) = 0;

  // Adds a stat the way the stat table routes it: percentages become edges
  // from the base node, everything else a plain value.
  void add_stat(StatName stat, Label label, double v);

  // The nine edges every graph starts with: base, percentage and fixed parts
  // summed into total ATK, HP and DEF.
  void add_total_edges();

  // Convenience: "X percent of base" as an edge into the percentage node.
  void add_atk_percentage(Label label, double p);
  void add_hp_percentage(Label label, double p);
  void add_def_percentage(Label label, double p);

  double total_atk() { return get_value(AttributeName::ATK); }
  double total_hp() { return get_value(AttributeName::HP); }
  double total_def() { return get_value(AttributeName::DEF); }
  double total_em() {
    return get_value(AttributeName::ElementalMastery) + get_value(AttributeName::ElementalMasteryExtra);
  }
};

}  // namespace zelo
