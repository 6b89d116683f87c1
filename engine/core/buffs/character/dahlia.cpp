// Dahlia's party buffs: the second passive's ATK SPD for the active member
// under Favonian Favor, 0.5% per 1,000 of his max HP (option hp) up to 20%;
// the second constellation's 25% Shield Strength for the member a Benison
// shield protects; the sixth constellation's 10% ATK SPD under Favonian Favor.
#include <algorithm>

#include "core/buff/buff.h"

namespace zelo {

namespace {

using A = AttributeName;

struct Speed {
  double speed;
};

std::unique_ptr<Buff> create_talent2(const OptionValues& o) {
  const double speed = std::min(0.005 * std::max(o.number("hp"), 0.0) / 1000.0, 0.2);
  return std::make_unique<SimpleBuff<Speed>>(Speed{speed}, [](const Speed& v, Attribute& g) {
    g.add_value(A::SpeedNormalAttack, "BUFF: 塔利雅-「黠巧欢愉的祈颂」", v.speed);
  });
}

struct Options {};

std::unique_ptr<Buff> create_c2(const OptionValues&) {
  return std::make_unique<SimpleBuff<Options>>(Options{}, [](const Options&, Attribute& g) {
    g.add_value(A::ShieldStrength, "BUFF: 塔利雅-「眷怜启应」", 0.25);
  });
}

std::unique_ptr<Buff> create_c6(const OptionValues&) {
  return std::make_unique<SimpleBuff<Options>>(Options{}, [](const Options&, Attribute& g) {
    g.add_value(A::SpeedNormalAttack, "BUFF: 塔利雅-「愿一切欢睦陪伴你」", 0.1);
  });
}

const bool registered = register_buff(BuffName::DahliaTalent2, {create_talent2}) &&
                        register_buff(BuffName::DahliaC2, {create_c2}) && register_buff(BuffName::DahliaC6, {create_c6});

}  // namespace

}  // namespace zelo
