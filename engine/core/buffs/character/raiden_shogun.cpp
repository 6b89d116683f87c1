// The Raiden Shogun's party buffs: her skill's Eye raises burst damage by the
// receiver's burst energy cost; her fourth constellation raises ATK by 30%
// when Musou Isshin ends.
#include "core/buff/buff.h"
#include "core/characters/electro/raiden_shogun_tables.h"

namespace zelo {

namespace {

struct Eye {
  double bonus;
};

std::unique_ptr<Buff> create_e(const OptionValues& o) {
  const double per_energy = talent_value(raiden_shogun::kSkillP4.values, o.integer("skill2", 1) - 1);
  return std::make_unique<SimpleBuff<Eye>>(Eye{per_energy * o.number("energy")}, [](const Eye& v, Attribute& g) {
    g.add_value(AttributeName::BonusElementalBurst, "BUFF: 雷电将军-「神变·恶曜开眼」", v.bonus);
  });
}

struct None {};

const bool registered =
    register_buff(BuffName::RaidenShogunE, {create_e}) &&
    register_buff(BuffName::RaidenShogunC4, {[](const OptionValues&) -> std::unique_ptr<Buff> {
      return std::make_unique<SimpleBuff<None>>(None{}, [](const None&, Attribute& g) {
        g.add_atk_percentage("BUFF: 雷电将军四命-「誓奉常道」", 0.3);
      });
    }});

}  // namespace

}  // namespace zelo
