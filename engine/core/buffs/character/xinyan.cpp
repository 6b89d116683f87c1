// Xinyan's party buffs: her swing lowers the enemy's Physical resistance by 15%
// (fourth constellation); her shield gives 15% Physical bonus (second passive).
#include "core/buff/buff.h"

namespace zelo {

namespace {

using A = AttributeName;

struct NoOptions {};

template <void (*Apply)(Attribute&)>
std::unique_ptr<Buff> fixed(const OptionValues&) {
  return std::make_unique<SimpleBuff<NoOptions>>(NoOptions{}, [](const NoOptions&, Attribute& g) { Apply(g); });
}

void shred(Attribute& g) { g.add_value(A::ResMinusPhysical, "BUFF: 辛焱-「节奏的传染」", 0.15); }
void rock(Attribute& g) { g.add_value(A::BonusPhysical, "BUFF: 辛焱-「…这才是摇滚！」", 0.15); }

const bool registered =
    register_buff(BuffName::XinyanC4, {fixed<shred>}) && register_buff(BuffName::XinyanTalent2, {fixed<rock>});

}  // namespace

}  // namespace zelo
