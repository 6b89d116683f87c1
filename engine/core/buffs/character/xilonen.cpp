// Xilonen's party buffs: her active Source Samples lower the resistance of
// their elements (skill level skill_level), her second constellation gives
// each element's members its sample's effect, and her fourth adds damage from
// her DEF to normal, charged and plunging attacks.
#include "core/characters/geo/xilonen.h"

#include "core/attribute/attribute_groups.h"
#include "core/buff/buff.h"

namespace zelo {

namespace {

using A = AttributeName;

struct Samples {
  std::array<bool, 8> elements;
  double res_minus;
};

std::unique_ptr<Buff> create_e(const OptionValues& o) {
  const Samples s{o.flags8("elements"), talent_value(xilonen::kSampleResMinus, o.integer("skill_level", 1) - 1)};
  return std::make_unique<SimpleBuff<Samples>>(s, [](const Samples& s, Attribute& g) {
    for (std::size_t i = 0; i < s.elements.size(); ++i) {
      const Element e = xilonen::kFlagElements[i];
      if (s.elements[i] && xilonen::has_sample(e)) g.add_value(res_minus_of(e), "希诺宁E", s.res_minus);
    }
  });
}

std::unique_ptr<Buff> create_c2(const OptionValues& o) {
  return std::make_unique<SimpleBuff<std::array<bool, 8>>>(
      o.flags8("elements"), [](const std::array<bool, 8>& on, Attribute& g) {
        for (std::size_t i = 0; i < on.size(); ++i)
          if (on[i]) xilonen::chiucue_mix(g, xilonen::kFlagElements[i], "希诺宁C2");
      });
}

std::unique_ptr<Buff> create_c4(const OptionValues& o) {
  return std::make_unique<SimpleBuff<double>>(0.65 * o.number("def"), [](const double& v, Attribute& g) {
    for (A a : {A::ExtraDmgNormalAttack, A::ExtraDmgChargedAttack, A::ExtraDmgPlungingAttack})
      g.add_value(a, "希诺宁C4", v);
  });
}

const bool registered = register_buff(BuffName::XilonenE, {create_e}) &&
                        register_buff(BuffName::XilonenC2, {create_c2}) &&
                        register_buff(BuffName::XilonenC4, {create_c4});

}  // namespace

}  // namespace zelo
