// Chevreuse: Pyro polearm. Her passives and sixth constellation are party
// effects she shares herself: Overloaded shreds Pyro and Electro resistance
// (`talent1_rate`: the share of the time), her Max HP raises ATK
// (`talent2_rate`), and her heals stack Pyro and Electro bonus (`c6_stack`).
#include <algorithm>

#include "core/characters/pyro/chevreuse_tables.h"

namespace zelo {

namespace {

using A = AttributeName;

struct Options {
  bool talent1, talent2;
  double rate1, rate2, c6_stacks;
};

std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues& o) {
  const Options opts{c.has_talent1, c.has_talent2, std::clamp(o.number("talent1_rate"), 0.0, 1.0),
                     std::clamp(o.number("talent2_rate"), 0.0, 1.0),
                     c.constellation >= 6 ? std::clamp(o.number("c6_stack"), 0.0, 3.0) : 0.0};
  return rows::make_effect(opts, [](const Options& p, Attribute& g) {
    if (p.talent1 && p.rate1 > 0) {
      g.add_value(A::ResMinusPyro, "夏沃蕾天赋1：尖兵协同战法", 0.4 * p.rate1);
      g.add_value(A::ResMinusElectro, "夏沃蕾天赋1：尖兵协同战法", 0.4 * p.rate1);
    }
    if (p.talent2 && p.rate2 > 0) {
      // 1% ATK per 1000 Max HP, at most 40%.
      const double rate = p.rate2;
      g.add_edge2(
          A::HP, A::ATKBase, A::ATKPercentage,
          [rate](double hp, double base) { return std::min(hp / 1000.0 * 0.01, 0.4) * base * rate; },
          "夏沃蕾天赋2：纵阵武力统筹");
    }
    if (p.c6_stacks > 0) {
      g.add_value(A::BonusPyro, "六命：终结罪恶的追缉", 0.2 * p.c6_stacks);
      g.add_value(A::BonusElectro, "六命：终结罪恶的追缉", 0.2 * p.c6_stacks);
    }
  });
}

const bool registered =
    register_character(CharacterName::Chevreuse, {create_effect, rows::plain_entry<chevreuse::kRows>});

}  // namespace

}  // namespace zelo
