// Cyno: Electro polearm. His burst's Pactsworn Pathclearer state gives
// mastery and Electro attacks that grow with it (second passive); Judication
// raises his skill and fires Duststalker Bolts (first passive).
#include <algorithm>

#include "core/characters/electro/cyno_tables.h"

namespace zelo {

namespace {

using namespace cyno;
using A = AttributeName;

struct Options {
  double em, electro;
};

std::unique_ptr<CharacterEffect> create_effect(const CharacterCommon& c, const OptionValues& o) {
  Options v{};
  if (o.flag("after_q")) v.em = value(kBurstP12, c);
  if (c.constellation >= 2) v.electro = 0.1 * std::clamp(o.number("c2_stack"), 0.0, 5.0);
  return make_effect(v, [](const Options& v, Attribute& g) {
    if (v.em > 0) g.add_value(A::ElementalMastery, "赛诺：圣仪·煟煌随狼行", v.em);
    if (v.electro > 0) g.add_value(A::BonusElectro, "赛诺二命：令仪·引谒归灵", v.electro);
  });
}

bool is_pathclearer_normal(int index) { return index >= QNormal1 && index <= QNormal5; }

HitSpec damage_entry(const CharacterCommon& c, Attribute&, int index, const OptionValues& o, DamageBuilder& b) {
  const HitSpec h = apply_row(row_at(kRows, index), talent_levels(c), b);
  if ((index == E1 || index == E2) && c.has_talent1 && o.flag("under_judication"))
    b.add_bonus("天赋1：落羽的裁择", 0.35);
  if (c.has_talent2 && is_pathclearer_normal(index)) b.add_em_ratio("天赋2：九弓的执命", 1.5);
  if (c.has_talent2 && index == E3) b.add_em_ratio("天赋2：九弓的执命", 2.5);
  return h;
}

const bool registered = register_character(CharacterName::Cyno, {create_effect, damage_entry});

}  // namespace

}  // namespace zelo
