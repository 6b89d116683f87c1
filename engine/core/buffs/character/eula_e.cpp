// Eula's skill: consuming Grimheart lowers the enemy's Physical and Cryo RES
// by her skill's tables.
#include "core/buff/buff.h"
#include "core/characters/cryo/eula_tables.h"

namespace zelo {

namespace {

struct Options {
  double physical, cryo;
};

std::unique_ptr<Buff> create(const OptionValues& o) {
  const int level = o.integer("skill2", 1) - 1;
  const Options v{talent_value(eula::kSkillP4.values, level), talent_value(eula::kSkillP5.values, level)};
  return std::make_unique<SimpleBuff<Options>>(v, [](const Options& v, Attribute& g) {
    g.add_value(AttributeName::ResMinusPhysical, "BUFF: 优菈-「冰潮的涡旋」", v.physical);
    g.add_value(AttributeName::ResMinusCryo, "BUFF: 优菈-「冰潮的涡旋」", v.cryo);
  });
}

const bool registered = register_buff(BuffName::EulaE, {create});

}  // namespace

}  // namespace zelo
