// Yanfei: Pyro catalyst. Charged1 to Charged5 spend 0 to 4 Scarlet Seals; each
// seal spent adds 5% Pyro bonus (first passive). After her burst (`after_q`) her
// charged attacks, Blazing Eye's extra hit (DmgTalent2) included, deal more.
#include "core/characters/pyro/yanfei_tables.h"

namespace zelo {

namespace {

using namespace yanfei;

HitSpec damage_entry(const CharacterCommon& c, Attribute&, int index, const OptionValues& o, DamageBuilder& b) {
  const HitSpec h = apply_row(row_at(kRows, index), c, b);
  if (h.skill == SkillType::ChargedAttack && o.flag("after_q")) b.add_bonus("烟绯：凭此结契", value(kBurstP2, c));
  const int seals = index - static_cast<int>(Id::Charged1);
  if (c.has_talent1 && seals > 0 && seals <= 4) b.add_bonus("烟绯天赋1：关联条款", 0.05 * seals);
  return h;
}

const bool registered = register_character(CharacterName::Yanfei, {nullptr, damage_entry});

}  // namespace

}  // namespace zelo
