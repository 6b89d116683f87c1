// Iansan: Electro polearm. Swift Stormflight grants Precise Movement, raising
// her ATK (first passive).
#include "core/characters/electro/iansan_tables.h"

namespace zelo {

namespace {

using namespace iansan;

std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues& o) {
  const double atk = c.has_talent1 ? 0.2 * o.number("talent1_rate") : 0.0;
  return make_effect(atk, [](const double& atk, Attribute& g) {
    if (atk > 0) g.add_atk_percentage("伊安珊天赋1：强化抗阻练习", atk);
  });
}

const bool registered = register_character(CharacterName::Iansan, {create_effect, plain_entry<kRows>});

}  // namespace

}  // namespace zelo
