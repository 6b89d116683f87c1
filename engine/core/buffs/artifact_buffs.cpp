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

// Gleaming Moon: Devotion, the party's Elemental Mastery by Moonsign level. The
// Lunar Reaction DMG per distinct Gleaming Moon effect is left to the wearers'
// own set options, so that no effect is counted twice.
std::unique_ptr<Buff> silken_moon(const OptionValues& c, const PartyState& party) {
  const double em = at_least(party.moonsign, Moonsign::AscendantGleam) ? 120.0
                    : at_least(party.moonsign, Moonsign::NascentGleam) ? 60.0
                                                                         : 0.0;
  return std::make_unique<SimpleBuff<Options>>(Options{Element::Electro, em * c.number("rate")},
                                               [](const Options& o, Attribute& g) {
                                                 if (o.rate > 0) g.add_value(A::ElementalMastery, "BUFF: 纺月的夜歌4", o.rate);
                                               });
}

// Light's Guidance (the wearer's element +20%), under Secret Rite Mortal Hymn
// (the wearer's and the active member's elements +40%, once when they agree).
// The wearer is Hexerei: it is the one who triggers the effect.
struct GiftOptions {
  Element wearer, active;
  double each;
  bool both;
};

std::unique_ptr<Buff> celestial_gift(const OptionValues& c, const PartyState& party) {
  const GiftOptions o{c.element("element", Element::Electro), c.element("active_element", Element::Electro),
                      (party.secret_rite ? 0.4 : 0.2) * c.number("rate"), party.secret_rite};
  return std::make_unique<SimpleBuff<GiftOptions>>(o, [](const GiftOptions& o, Attribute& g) {
    constexpr const char* l = "BUFF: 天之美赐4";
    if (o.wearer != Element::Physical) g.add_value(bonus_of(o.wearer), l, o.each);
    if (o.both && o.active != o.wearer && o.active != Element::Physical) g.add_value(bonus_of(o.active), l, o.each);
  });
}

const bool registered = [] {
  register_buff(BuffName::Instructor4, behaviour<instructor>());
  register_buff(BuffName::NoblesseOblige4, behaviour<noblesse>());
  register_buff(BuffName::ArchaicPetra4, behaviour<archaic_petra>());
  register_buff(BuffName::ViridescentVenerer4, behaviour<viridescent>());
  register_buff(BuffName::TenacityOfTheMillelith4, behaviour<tenacity>());
  register_buff(BuffName::DeepwoodMemories4, behaviour<deepwood>());
  register_buff(BuffName::SilkenMoonsSerenade4, {nullptr, silken_moon});
  register_buff(BuffName::CelestialGift4, {nullptr, celestial_gift});
  return true;
}();

}  // namespace

}  // namespace zelo
