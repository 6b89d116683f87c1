// Charlotte: Cryo catalyst healer. Her second passive counts the party's
// Fontainians and others; her second constellation counts the targets hit.
#include <algorithm>

#include "core/characters/cryo/charlotte_tables.h"

namespace zelo {

namespace {

using namespace charlotte;
using A = AttributeName;

struct Options {
  double healing, cryo, atk;
};

std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues& o) {
  Options v{};
  if (c.has_talent2) {
    v.healing = 0.05 * std::clamp(o.integer("talent2_fontaine_count"), 0, 3);
    v.cryo = 0.05 * std::clamp(o.integer("talent2_non_fontaine_count"), 0, 3);
  }
  if (c.constellation >= 2) v.atk = 0.1 * std::clamp(o.integer("c2_count"), 0, 3) * o.number("c2_rate");
  return make_effect(v, [](const Options& v, Attribute& g) {
    if (v.healing > 0) g.add_value(A::HealingBonus, "夏洛蒂天赋2：多样性调查", v.healing);
    if (v.cryo > 0) g.add_value(A::BonusCryo, "夏洛蒂天赋2：多样性调查", v.cryo);
    if (v.atk > 0) g.add_atk_percentage("夏洛蒂二命：以求真为职守", v.atk);
  });
}

const bool registered = register_character(CharacterName::Charlotte, {create_effect, plain_entry<kRows>});

}  // namespace

}  // namespace zelo
