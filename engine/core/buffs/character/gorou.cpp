// Gorou's party buffs: his General's War Banner field (flat DEF at level 1,
// the Geo bonus at level 3), DEF after his burst (first passive) and Geo crit
// damage by the field's level (C6).
#include "core/characters/geo/gorou.h"

#include <algorithm>

#include "core/buff/buff.h"

namespace zelo {

namespace {

using A = AttributeName;
constexpr const char* kBanner = "BUFF: 五郎-「犬坂吠吠方圆阵」";

std::unique_ptr<Buff> create_e1(const OptionValues& o) {
  const double def = talent_value(gorou::kSkillDefIncrease, o.integer("skill2", 1) - 1);
  return std::make_unique<SimpleBuff<double>>(
      def, [](const double& v, Attribute& g) { g.add_value(A::DEFFixed, kBanner, v); });
}

std::unique_ptr<Buff> create_e3(const OptionValues&) {
  return std::make_unique<SimpleBuff<double>>(
      0.15, [](const double& v, Attribute& g) { g.add_value(A::BonusGeo, kBanner, v); });
}

std::unique_ptr<Buff> create_talent1(const OptionValues&) {
  return std::make_unique<SimpleBuff<double>>(
      0.25, [](const double& v, Attribute& g) { g.add_def_percentage("BUFF: 五郎-「不畏风雨」", v); });
}

std::unique_ptr<Buff> create_c6(const OptionValues& o) {
  constexpr double kByLevel[3] = {0.1, 0.2, 0.4};  // Standing Firm, Impregnable, Crunch
  const double v = kByLevel[std::clamp(o.integer("level", 1), 1, 3) - 1];
  return std::make_unique<SimpleBuff<double>>(
      v, [](const double& v, Attribute& g) { g.add_value(A::CriticalDamageGeo, "BUFF: 五郎-「犬勇·忠如山」", v); });
}

const bool registered =
    register_buff(BuffName::GorouE1, {create_e1}) && register_buff(BuffName::GorouE3, {create_e3}) &&
    register_buff(BuffName::GorouTalent1, {create_talent1}) && register_buff(BuffName::GorouC6, {create_c6});

}  // namespace

}  // namespace zelo
