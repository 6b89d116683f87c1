// Kamisato Ayato: Hydro sword. His skill's Shunsuiken slashes (ENormal1 to 3) are
// Hydro normal attacks that add Max HP per Namisen stack (`e_stack`, at most 4,
// 5 from his second constellation, which also raises his Max HP by half at 3
// stacks or more). In his burst's field (`in_q`) his normal attacks deal more;
// the same bonus reaches the party as the buff KamisatoAyatoQ.
#include <algorithm>

#include "core/characters/hydro/kamisato_ayato_tables.h"

namespace zelo {

namespace {

using namespace kamisato_ayato;
using A = AttributeName;

bool shunsuiken(Id id) { return id == Id::ENormal1 || id == Id::ENormal2 || id == Id::ENormal3; }

HitSpec damage_entry(const CharacterCommon& c, Attribute& g, int index, const OptionValues& o, DamageBuilder& b) {
  const HitSpec h = apply_row(row_at(kRows, index), c, b);
  if (shunsuiken(static_cast<Id>(index))) {
    const int stacks = std::clamp(o.integer("e_stack"), 0, c.constellation >= 2 ? 5 : 4);
    b.add_hp_ratio("绫人：浪闪", stacks * value(kSkillP5, c));
    if (c.constellation >= 2 && stacks >= 3) b.add_hp("二命：世有源泉", 0.5 * g.get_value(A::HPBase));
  }
  if (o.flag("in_q") && h.skill == SkillType::NormalAttack) b.add_bonus("绫人：水囿", value(kBurstP2, c));
  return h;
}

const bool registered = register_character(CharacterName::KamisatoAyato, {nullptr, damage_entry});

}  // namespace

}  // namespace zelo
