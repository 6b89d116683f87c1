// Set effects worn by other party members that reach the whole party.
#include "core/attribute/attribute_groups.h"
#include "core/buff/buff.h"

namespace zelo {

namespace {

using A = AttributeName;

struct Options {
  Element element;
  double rate;
};

// Apply is a template argument because the lambda has to convert to a plain function pointer and
// so cannot capture it. Each instantiation yields its own creator, and both options are read even
// for effects that ignore them.
template <void (*Apply)(const Options&, Attribute&)>
BuffBehaviour behaviour() {
  // Without an `element` option the buff falls back to Electro.
  return {[](const OptionValues& c) -> std::unique_ptr<Buff> {
    return std::make_unique<SimpleBuff<Options>>(Options{c.element("element", Element::Electro), c.number("rate")},
                                                 Apply);
  }};
}

void instructor(const Options&, Attribute& g) { g.add_value(A::ElementalMastery, "BUFF: 教官4", 120); }
void noblesse(const Options&, Attribute& g) { g.add_atk_percentage("BUFF: 昔日宗室之仪4", 0.2); }
void archaic_petra(const Options& o, Attribute& g) { g.add_value(bonus_of(o.element), "BUFF: 悠古的磐岩4", 0.35); }
void viridescent(const Options& o, Attribute& g) { g.add_value(res_minus_of(o.element), "BUFF: 翠绿之影4", 0.4); }
void tenacity(const Options&, Attribute& g) {
  g.add_value(A::ShieldStrength, "BUFF: 千岩牢固4", 0.3);
  g.add_atk_percentage("BUFF: 千岩牢固4", 0.2);
}
// The rate scales the full 0.3 linearly: a rate of 0.5 gives 0.15.
void deepwood(const Options& o, Attribute& g) { g.add_value(A::ResMinusDendro, "BUFF: 深林的记忆4", 0.3 * o.rate); }

// Initializing this constant is what runs the registrations; its value carries no information.
const bool registered = [] {
  register_buff(BuffName::Instructor4, behaviour<instructor>());
  register_buff(BuffName::NoblesseOblige4, behaviour<noblesse>());
  register_buff(BuffName::ArchaicPetra4, behaviour<archaic_petra>());
  register_buff(BuffName::ViridescentVenerer4, behaviour<viridescent>());
  register_buff(BuffName::TenacityOfTheMillelith4, behaviour<tenacity>());
  register_buff(BuffName::DeepwoodMemories4, behaviour<deepwood>());
  return true;
}();

}  // namespace

}  // namespace zelo
