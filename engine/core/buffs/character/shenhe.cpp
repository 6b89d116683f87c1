// Shenhe's party buffs: Icy Quill's flat Cryo damage from her ATK (skill),
// her field's Cryo and Physical RES shred (burst), Cryo bonus in the field
// (first passive, with constellation 2's Cryo crit damage) and the press or
// hold damage bonus of her skill (second passive).
#include "core/buff/buff.h"
#include "core/characters/cryo/shenhe_tables.h"

namespace zelo {

namespace {

using A = AttributeName;

struct Quill {
  double damage;
};

std::unique_ptr<Buff> create_e(const OptionValues& o) {
  const double ratio = talent_value(shenhe::kSkillP3.values, o.integer("skill2", 1) - 1);
  return std::make_unique<SimpleBuff<Quill>>(Quill{o.number("atk") * ratio}, [](const Quill& v, Attribute& g) {
    g.add_value(A::ExtraDmgCryo, "BUFF: 申鹤-「仰灵威召将役咒」", v.damage);
  });
}

struct Shred {
  double res;
};

std::unique_ptr<Buff> create_q(const OptionValues& o) {
  const double res = talent_value(shenhe::kBurstP2.values, o.integer("skill3", 1) - 1);
  return std::make_unique<SimpleBuff<Shred>>(Shred{res}, [](const Shred& v, Attribute& g) {
    g.add_value(A::ResMinusCryo, "BUFF: 申鹤-「神女遣灵真诀」", v.res);
    g.add_value(A::ResMinusPhysical, "BUFF: 申鹤-「神女遣灵真诀」", v.res);
  });
}

struct Embrace {
  bool c2;
};

std::unique_ptr<Buff> create_talent1(const OptionValues& o) {
  return std::make_unique<SimpleBuff<Embrace>>(Embrace{o.flag("c2")}, [](const Embrace& v, Attribute& g) {
    g.add_value(A::BonusCryo, "BUFF: 申鹤-「大洞弥罗尊法」", 0.15);
    if (v.c2) g.add_value(A::CriticalDamageCryo, "BUFF: 申鹤二命-「定蒙」", 0.15);
  });
}

// Choice 0: the pressed skill's bonus to skills and bursts; 1: the held
// skill's bonus to normal, charged and plunging attacks.
struct Seal {
  bool hold;
};

std::unique_ptr<Buff> create_talent2(const OptionValues& o) {
  return std::make_unique<SimpleBuff<Seal>>(Seal{o.integer("t") == 1}, [](const Seal& v, Attribute& g) {
    constexpr Label kLabel = "BUFF: 申鹤-「缚灵通真法印」";
    if (v.hold) {
      for (A a : {A::BonusNormalAttack, A::BonusChargedAttack, A::BonusPlungingAttack}) g.add_value(a, kLabel, 0.15);
    } else {
      for (A a : {A::BonusElementalSkill, A::BonusElementalBurst}) g.add_value(a, kLabel, 0.15);
    }
  });
}

const bool registered = register_buff(BuffName::ShenheE, {create_e}) && register_buff(BuffName::ShenheQ, {create_q}) &&
                        register_buff(BuffName::ShenheTalent1, {create_talent1}) &&
                        register_buff(BuffName::ShenheTalent2, {create_talent2});

}  // namespace

}  // namespace zelo
