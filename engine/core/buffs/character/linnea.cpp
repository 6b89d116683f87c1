// Linnea's party buffs: Geo RES down while Lumi is out (first passive, more
// at Ascendant Gleam), mastery from her DEF for the active Moonsign member
// (second passive), her Moonsign Benediction, and her constellations' Field
// Catalog, CRIT DMG and DEF after Moondrift Harmony and, at Ascendant Gleam,
// Lunar-Crystallize elevated.
#include "core/buff/buff.h"
#include "core/characters/geo/linnea_tables.h"
#include "core/character/moonsign_benediction.h"

namespace zelo {

namespace {

using A = AttributeName;

// One value added under the buff's label (a string literal, which outlives every buff).
struct Add {
  A attribute;
  double value;
  Label label;
};

std::unique_ptr<Buff> add(A attribute, double value, Label label) {
  return std::make_unique<SimpleBuff<Add>>(Add{attribute, value, label}, [](const Add& a, Attribute& g) {
    if (a.value != 0) g.add_value(a.attribute, a.label, a.value);
  });
}

bool ascendant(const PartyState& party) { return at_least(party.moonsign, Moonsign::AscendantGleam); }

std::unique_ptr<Buff> create_talent1(const OptionValues&, const PartyState& party) {
  return add(A::ResMinusGeo, ascendant(party) ? 0.3 : 0.15, "BUFF: 莉奈娅-「野外观察手记」");
}
std::unique_ptr<Buff> create_talent2(const OptionValues& o) {
  return add(A::ElementalMasteryExtra, 0.05 * o.number("def"), "BUFF: 莉奈娅-「万类博物图鉴」");
}
std::unique_ptr<Buff> create_talent3(const OptionValues& o) {
  return add(A::LunarCrystallizeBase, benediction_base(kBenedictionDef, o.number("def")), "BUFF: 莉奈娅-「栖地考察」");
}
std::unique_ptr<Buff> create_c1(const OptionValues& o) {
  const double share = linnea::kFieldCatalogDef * (o.flag("c6") ? linnea::kC6FieldCatalogFactor : 1.0);
  return add(A::LunarCrystallizeExtra, share * o.number("def"), "BUFF: 莉奈娅-「未完成的分类」");
}
std::unique_ptr<Buff> create_c2(const OptionValues&) {
  return add(A::CriticalDamageBase, 0.4, "BUFF: 莉奈娅-「喜或悲的谕告」");
}
std::unique_ptr<Buff> create_c4(const OptionValues&) {
  return std::make_unique<SimpleBuff<double>>(
      0.25, [](const double& v, Attribute& g) { g.add_def_percentage("BUFF: 莉奈娅-「专家的直感觉」", v); });
}
std::unique_ptr<Buff> create_c6(const OptionValues&, const PartyState& party) {
  return add(A::LunarCrystallizeElevate, ascendant(party) ? 0.25 : 0.0, "BUFF: 莉奈娅-「黄金猎犬之梦」");
}

const bool registered = register_buff(BuffName::LinneaTalent1, {nullptr, create_talent1}) &&
                        register_buff(BuffName::LinneaTalent2, {create_talent2}) &&
                        register_buff(BuffName::LinneaTalent3, {create_talent3}) &&
                        register_buff(BuffName::LinneaC1, {create_c1}) && register_buff(BuffName::LinneaC2, {create_c2}) &&
                        register_buff(BuffName::LinneaC4, {create_c4}) &&
                        register_buff(BuffName::LinneaC6, {nullptr, create_c6});

}  // namespace

}  // namespace zelo
