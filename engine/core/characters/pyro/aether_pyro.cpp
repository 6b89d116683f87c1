// The Pyro Traveler (Aether): Pyro sword. The first constellation's damage
// inside a Threshold (option c1: the Traveler is in it and in Nightsoul's
// Blessing after the skill) and the fourth's Pyro bonus after the burst
// (option c4) are the Traveler's own; the party's share of the first is the
// buff AetherPyroC1. From the sixth constellation the normal, charged and
// plunging attacks in Nightsoul's Blessing (skill option nightsoul) turn Pyro
// with 40% more CRIT DMG.
#include "core/characters/pyro/aether_pyro_tables.h"

namespace zelo {

namespace {

using namespace aether_pyro;

HitSpec damage_entry(const CharacterCommon& c, Attribute&, int index, const OptionValues& o, DamageBuilder& b) {
  HitSpec h = apply_row(row_at(kRows, index), c, b);
  if (c.constellation >= 6 && o.flag("nightsoul") && is_infusable(h.skill)) {
    infuse(h, Element::Pyro);
    b.add_critical_damage("六命：永燃的圣火", 0.4);
  }
  return h;
}

struct Constellations {
  double bonus, pyro;
};

std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues& o) {
  // In a Threshold: 6%, and 9% more in Nightsoul's Blessing, which the
  // Traveler is in while its Threshold stands.
  const Constellations v{c.constellation >= 1 && o.flag("c1") ? 0.06 + 0.09 : 0.0,
                         c.constellation >= 4 && o.flag("c4") ? 0.2 : 0.0};
  if (v.bonus <= 0 && v.pyro <= 0) return nullptr;
  return make_effect(v, [](const Constellations& v, Attribute& g) {
    if (v.bonus > 0) g.add_value(AttributeName::BonusBase, "火主一命：流光的星火", v.bonus);
    if (v.pyro > 0) g.add_value(AttributeName::BonusPyro, "火主四命：燎灼的烈火", v.pyro);
  });
}

const bool registered = register_character(CharacterName::AetherPyro, {create_effect, damage_entry});

}  // namespace

}  // namespace zelo
