// Nicole: Pyro catalyst. Her burst's Arcane Projections (Q2) and the first
// constellation's Arcane Projection: Unity (QC1, 600% ATK) deal the element of
// the active member whose hit summoned them, on that member's ATK, and count
// as that member's damage: by default the member is Nicole herself; skill
// options projection_atk (the other member's ATK) and projection_element name
// another, whose hit is then computed on the rest of this panel. Grace of
// Kenosis gives her ATK from her own ATK up to its cap (option grace), the
// second passive upgrades it to Guidance of Theosis (option theosis: 300 ATK
// more). The second constellation adds 300 ATK to Grace and, under Theosis,
// lowers the opponent's Pyro RES by 25%; the sixth makes Theosis ignore 40%
// of DEF. What she gives the party is the buffs NicoleE, NicoleC2, NicoleC4
// and NicoleC6.
#include <algorithm>

#include "core/characters/pyro/nicole_tables.h"

namespace zelo {

namespace {

using namespace nicole;
using A = AttributeName;

HitSpec damage_entry(const CharacterCommon& c, Attribute&, int index, const OptionValues& o, DamageBuilder& b) {
  const Id id = static_cast<Id>(index);
  const EntryRow& row = row_at(kRows, index);
  if (id != Id::Q2 && id != Id::QC1) return apply_row(row, c, b);
  const double other_atk = o.number("projection_atk");
  HitSpec h{o.element("projection_element", Element::Pyro), row.skill, row.kind};
  if (other_atk > 0)
    b.add_extra_damage(kMultiplierLabel, term_value(row.terms[0], talent_levels(c)) * other_atk);
  else
    apply_row(row, c, b);
  return h;
}

// Grace of Kenosis on herself: its ratio of her ATK (base and percentage
// parts: the flat part is where it adds), up to its cap.
struct Own {
  double ratio, cap, flat, res_minus, def_ignore;
};

std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues& o) {
  const bool grace = o.flag("grace");
  const bool theosis = grace && c.has_talent2 && o.flag("theosis");
  const Own v{grace ? value(kSkillP5, c) : 0.0, value(kSkillP6, c),
              (theosis ? 300.0 : 0.0) + (grace && c.constellation >= 2 ? 300.0 : 0.0),
              theosis && c.constellation >= 2 ? 0.25 : 0.0, theosis && c.constellation >= 6 ? 0.4 : 0.0};
  if (!grace) return nullptr;
  return make_effect(v, [](const Own& v, Attribute& g) {
    const double ratio = v.ratio, cap = v.cap;
    g.add_edge2(
        A::ATKBase, A::ATKPercentage, A::ATKFixed,
        [ratio, cap](double base, double percentage) { return std::min(ratio * (base + percentage), cap); },
        "尼可：虚己之赐");
    if (v.flat > 0) g.add_value(A::ATKFixed, "尼可：圣祝之引", v.flat);
    if (v.res_minus > 0) g.add_value(A::ResMinusPyro, "尼可二命：圣祝之引", v.res_minus);
    if (v.def_ignore > 0) g.add_value(A::DEFPenetration, "尼可六命：圣祝之引", v.def_ignore);
  });
}

const bool registered = register_character(CharacterName::Nicole, {create_effect, damage_entry});

}  // namespace

}  // namespace zelo
