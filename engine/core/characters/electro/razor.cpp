// Razor: Electro claymore. Electro Sigils from his skill and low energy
// (second passive) raise his recharge.
#include <algorithm>

#include "core/characters/electro/razor_tables.h"

namespace zelo {

namespace {

using namespace razor;

std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues& o) {
  struct Options {
    double sigils, hunger;
  };
  Options v{std::clamp(o.number("e_stack"), 0.0, 3.0) * value(kSkillP3, c), 0.0};
  if (c.has_talent2) v.hunger = 0.3 * o.number("talent2_ratio");
  return make_effect(v, [](const Options& v, Attribute& g) {
    if (v.sigils > 0) g.add_value(AttributeName::Recharge, "雷泽：利爪与苍雷", v.sigils);
    if (v.hunger > 0) g.add_value(AttributeName::Recharge, "雷泽天赋2：饥饿", v.hunger);
  });
}

const bool registered = register_character(CharacterName::Razor, {create_effect, plain_entry<kRows>});

}  // namespace

}  // namespace zelo
