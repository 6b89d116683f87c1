// Elemental resonances of a party with two members of one element.
#include "core/buff/buff.h"

namespace zelo {

namespace {

using A = AttributeName;

// Multipliers the user puts on the conditional parts of a resonance; resonances without such parts
// carry an empty pair that their effect ignores.
struct Rates {
  double rate1, rate2;
};

// The lambda is called on the spot, so all five registrations run while this constant is
// initialised.
const bool registered = [] {
  register_buff(BuffName::ResonancePyro2, {[](const OptionValues&) -> std::unique_ptr<Buff> {
                  return std::make_unique<SimpleBuff<Rates>>(Rates{}, [](const Rates&, Attribute& g) {
                    g.add_atk_percentage("BUFF: 元素共鸣-热诚之火", 0.25);
                  });
                }});
  register_buff(BuffName::ResonanceHydro2, {[](const OptionValues&) -> std::unique_ptr<Buff> {
                  return std::make_unique<SimpleBuff<Rates>>(Rates{}, [](const Rates&, Attribute& g) {
                    g.add_hp_percentage("元素共鸣-愈疗之水", 0.25);
                  });
                }});
  register_buff(BuffName::ResonanceCryo2, {[](const OptionValues& c) -> std::unique_ptr<Buff> {
                  // Only one option is read here; the second multiplier is fixed at 0 and unused.
                  return std::make_unique<SimpleBuff<Rates>>(Rates{c.number("rate"), 0}, [](const Rates& r, Attribute& g) {
                    // A rate of 0.5 gives 0.15 * 0.5 = 0.075 crit rate.
                    g.add_value(A::CriticalExtra, "元素共鸣-粉碎之冰", 0.15 * r.rate1);
                  });
                }});
  register_buff(BuffName::ResonanceGeo2, {[](const OptionValues& c) -> std::unique_ptr<Buff> {
                  return std::make_unique<SimpleBuff<Rates>>(
                      Rates{c.number("rate1"), c.number("rate2")}, [](const Rates& r, Attribute& g) {
                        constexpr const char* l = "元素共鸣-坚定之岩";
                        // Shield strength is unconditional; the two lines after it scale with
                        // their own rates, so a rate of 0 leaves a zero contribution.
                        g.add_value(A::ShieldStrength, l, 0.15);
                        g.add_value(A::BonusBase, l, 0.15 * r.rate1);
                        g.add_value(A::ResMinusGeo, l, 0.2 * r.rate2);
                      });
                }});
  register_buff(BuffName::ResonanceDendro2, {[](const OptionValues& c) -> std::unique_ptr<Buff> {
                  return std::make_unique<SimpleBuff<Rates>>(
                      Rates{c.number("rate1"), c.number("rate2")}, [](const Rates& r, Attribute& g) {
                        // 50 mastery is always granted. With rate1 at 1 and rate2 at 0.5 the sum
                        // is 50 + 30 + 10 = 90.
                        g.add_value(A::ElementalMastery, "元素共鸣-蔓生之草", 50 + 30 * r.rate1 + 20 * r.rate2);
                      });
                }});
  return true;
}();

}  // namespace

}  // namespace zelo
