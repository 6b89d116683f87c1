// Lohen's party buffs: the second passive's 15% ATK for the teammate whose
// Cryo reaction set it off while he is in Masterstroke, and the second
// constellation's 200 mastery for the other party members after Evilsbane
// Blade.
#include "core/buff/buff.h"

namespace zelo {

namespace {

struct Options {};

std::unique_ptr<Buff> create_talent2(const OptionValues&) {
  return std::make_unique<SimpleBuff<Options>>(Options{}, [](const Options&, Attribute& g) {
    g.add_atk_percentage("BUFF: 洛恩-「戏言的杰作」", 0.15);
  });
}

std::unique_ptr<Buff> create_c2(const OptionValues&) {
  return std::make_unique<SimpleBuff<Options>>(Options{}, [](const Options&, Attribute& g) {
    g.add_value(AttributeName::ElementalMastery, "BUFF: 洛恩-「凡飞翔者，皆为靶标」", 200);
  });
}

const bool registered =
    register_buff(BuffName::LohenTalent2, {create_talent2}) && register_buff(BuffName::LohenC2, {create_c2});

}  // namespace

}  // namespace zelo
