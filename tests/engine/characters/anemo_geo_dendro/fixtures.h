// Small fixtures of the Anemo, Geo and Dendro tests: a graph with chosen
// stats, characters at a chosen state, and option records.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "core/attribute/simple_graph.h"
#include "core/character/character.h"
#include "core/options/option_values.h"

namespace zelo::testing {

struct Stats {
  double atk = 1000, hp = 20000, def = 1000, em = 300, crit = 0.05, crit_damage = 0.5, recharge = 1.0;
};

// A graph holding only the given stats, with the total nodes wired as in the assembly.
inline SimpleGraph stat_graph(const Stats& s = {}) {
  using A = AttributeName;
  SimpleGraph g;
  const auto identity = [](double x) { return x; };
  for (auto [from, to] : {std::pair{A::ATKBase, A::ATK},
                          {A::ATKPercentage, A::ATK},
                          {A::ATKFixed, A::ATK},
                          {A::HPBase, A::HP},
                          {A::HPPercentage, A::HP},
                          {A::HPFixed, A::HP},
                          {A::DEFBase, A::DEF},
                          {A::DEFPercentage, A::DEF},
                          {A::DEFFixed, A::DEF}})
    g.add_edge1(from, to, identity, "total");
  g.add_value(A::ATKBase, "test", s.atk);
  g.add_value(A::HPBase, "test", s.hp);
  g.add_value(A::DEFBase, "test", s.def);
  g.add_value(A::ElementalMastery, "test", s.em);
  g.add_value(A::CriticalBase, "test", s.crit);
  g.add_value(A::CriticalDamageBase, "test", s.crit_damage);
  g.add_value(A::Recharge, "test", s.recharge);
  return g;
}

// A character at level 90 (ascended: both passives) with talent level 10.
inline CharacterCommon character(CharacterName name, int constellation = 0, int level = 90, bool ascend = true) {
  return create_character(name, level, ascend, constellation, 9, 9, 9);
}

using Pairs = std::initializer_list<std::pair<const char*, double>>;

inline ConfigValue options(std::string variant, Pairs values) {
  ConfigValue c;
  c.variant = std::move(variant);
  for (const auto& [k, v] : values) c.values.set(k, {v});
  return c;
}

// A character's own option record.
inline ConfigValue options_of(CharacterName name, Pairs values) {
  return options(std::string(static_data(name).id), values);
}

}  // namespace zelo::testing
