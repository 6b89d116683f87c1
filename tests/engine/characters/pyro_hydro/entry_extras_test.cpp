// The extras the Pyro and Hydro passives and constellations add to damage
// entries, each expected value worked out from the game's numbers: talent
// parameters are quoted at talent level 10 (index 9) as the game data has them,
// rounded half up to 4 decimals where the entry reads a talent table.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "core/damage/complicated_builder.h"
#include "core/damage/simple_builder.h"
#include "engine/characters/pyro_hydro/fixtures.h"

namespace zelo::pyro_hydro_test {
namespace {

using A = AttributeName;
using C = CharacterName;
using F = Factor;

// Checks what passives and constellations add to a single damage entry, and then whole hits from
// entry to final number. A scenario is built into a graph, the entry is looked up by its id, and
// filling it writes labelled contributions into a recording builder, from which the table rows
// read one factor under one label. The last tests fill entries through the real builders instead
// and compare the computed result with a calculation by hand. The graph has to be built before an
// entry is filled, because entries take stats such as Max HP and ATK from it.
int entry_index(CharacterName name, const std::string& id) {
  const auto entries = static_data(name).entries;
  // The position in this list is what fill_damage_entry expects, so looking it up by id keeps the
  // rows valid when entries are inserted or reordered.
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (entries[i].id == id) return static_cast<int>(i);
  // A mistyped id stops the test here with the id in the message. Returning some default index
  // would fill another entry and blame the wrong effect.
  throw std::runtime_error("no entry " + id);
}

// What is left of one filled entry once its graph is gone: the builder with the labelled
// contributions, the returned hit with its element and kind, and the stats that expected values
// are scaled from.
struct Recorded {
  RecordingBuilder b;
  HitSpec hit;
  // Copied out of the graph so that the lambdas in the table can use them. A row such as half her
  // DEF then tests the ratio of 0.5, whatever the character's DEF happens to be.
  double hp = 0, def = 0, healing_bonus = 0, hp_base = 0, atk = 0;
};

// Fills the entry on the set-up's own graph with the given skill options.
Recorded record(const Scenario& s, const std::string& id, const ConfigValue& skill = {}) {
  // Scenario and skill options take different routes: the scenario's own config shapes this graph
  // through the character's effect, while skill goes straight to the entry. An option placed in
  // the wrong one does not reach the code that reads it.
  SimpleGraph g;
  build(g, s);
  Recorded r;
  // One call does two things: the contributions go into r.b through the last argument, and the
  // returned hit holds the element after any infusion, which some rows check.
  r.hit = fill_damage_entry(s.character(), g, entry_index(s.name, id), skill, r.b);
  // Read from the graph the entry was filled on, so buffs and ascension bonuses are in these stats
  // just as the entry saw them.
  r.hp = g.get_value(A::HP);
  r.def = g.get_value(A::DEF);
  r.healing_bonus = g.get_value(A::HealingBonus);
  r.hp_base = g.get_value(A::HPBase);
  r.atk = g.get_value(A::ATK);
  return r;
}

// One row: the set-up, the entry with its skill options, the factor and label to look under, and
// the value that should be there. The label must match the entry's text exactly, since it is the
// key for the lookup.
struct ExtraCase {
  const char* what;
  // Options that act through the graph belong here, such as Mavuika's fighting_spirit; those the
  // entry itself reads, such as her after_q, belong in skill below. One Crucible row needs both at
  // once.
  Scenario scenario;
  const char* entry;
  ConfigValue skill;
  F factor;
  const char* label;
  std::function<double(const Recorded&)> expected;
  // Empty unless the row is about infusion or a fixed damage type. The default lets the other rows
  // leave it out, and their element then goes unchecked.
  std::optional<Element> element = std::nullopt;
};

// The counterpart of the helper in the effects tests, but taking a Recorded. The unnamed namespace
// keeps the two, and the two tables called kCases, from clashing.
auto constant(double v) {
  return [v](const Recorded&) { return v; };
}

class EntryExtras : public ::testing::TestWithParam<ExtraCase> {};

TEST_P(EntryExtras, AddTheDocumentedNumbers) {
  const ExtraCase& t = GetParam();
  const Recorded r = record(t.scenario, t.entry, t.skill);
  // Only the contribution under this label is compared, so other bonuses on the same factor do not
  // disturb the row. Rows expecting 0 rely on the lookup giving 0 when the entry adds nothing
  // there.
  EXPECT_NEAR(r.b.get(t.factor, t.label), t.expected(r), 1e-9) << t.what;
  // Rows without an element skip this check. Where it is set, it can catch an infusion that adds
  // its bonus but leaves the hit Physical, or the reverse.
  if (t.element) {
    EXPECT_EQ(r.hit.element, *t.element) << t.what;
  }
}

// A contribution is the extra part alone: Neuvillette's 160% is recorded as 0.6 x 0.1447 =
// 0.08682, and Yoimiya's 161.74% as 0.6359 x 0.6174. Table values are rounded before they are
// multiplied: four Ayato stacks give 4 x 0.0111 = 0.0444, while the unrounded 0.011091 would give
// 0.044364, far outside the tolerance. A row that expects 0 carries the same label as a partner
// row where the effect applies, so the pair shows that the label is right and the condition is
// what removed the value.
const ExtraCase kCases[] = {
    {"Amber: Fiery Rain +10% crit", {C::Amber}, "Q2", {}, F::critical, "安柏天赋1：百发百中！", constant(0.1)},
    {"Amber below 20 ascended: no first passive", {C::Amber, 0, {}, {}, 20}, "Q1", {}, F::critical,
     "安柏天赋1：百发百中！", constant(0.0)},
    {"Candace crown: Hydro, 20% more", {C::Candace}, "Normal1", config("Candace", {{"crown", 1}}), F::bonus,
     "坎蒂丝：赤冕祝祷", constant(0.2), Element::Hydro},
    {"Candace crown: 0.5% per 1000 Max HP", {C::Candace}, "Normal31", config("Candace", {{"crown", 1}}), F::bonus,
     "坎蒂丝天赋2：漫沙陨穹", [](const Recorded& r) { return 0.005 * r.hp / 1000; }},
    {"Candace without crown stays Physical", {C::Candace}, "Normal4", {}, F::bonus, "坎蒂丝：赤冕祝祷",
     constant(0.0), Element::Physical},
    {"Candace crown spares charged attacks", {C::Candace}, "Charged", config("Candace", {{"crown", 1}}), F::bonus,
     "坎蒂丝：赤冕祝祷", constant(0.0), Element::Physical},
    {"Dehya C1: skill +3.6% Max HP", {C::Dehya, 1}, "E1", {}, F::hp_ratio, "一命：皎洁之火铓辉灿漫", constant(0.036)},
    {"Dehya C1: burst +6% Max HP", {C::Dehya, 1}, "Q2", {}, F::hp_ratio, "一命：皎洁之火铓辉灿漫", constant(0.06)},
    {"Dehya C2: field +50% at rate 0.5 is 25%", {C::Dehya, 2}, "E3", config("Dehya", {{"c2_rate", 0.5}}), F::bonus,
     "二命：净沙利刃明映万乘", constant(0.25)},
    {"Dehya C6: burst crit damage 15% per stack", {C::Dehya, 6}, "Q1", config("Dehya", {{"c6_stack", 3.5}}),
     F::critical_damage, "六命：燎燃利爪裂帛斫金", constant(0.15 * 3.5)},
    {"Dehya C6: burst crit +10%", {C::Dehya, 6}, "Q2", {}, F::critical, "六命：燎燃利爪裂帛斫金", constant(0.1)},
    {"Diluc infused: Pyro with 20%", {C::Diluc}, "Charged2", config("Diluc", {{"pyro", 1}}), F::bonus,
     "迪卢克天赋2：熔毁之翼", constant(0.2), Element::Pyro},
    {"Diluc without infusion stays Physical", {C::Diluc}, "Normal1", {}, F::bonus, "迪卢克天赋2：熔毁之翼",
     constant(0.0), Element::Physical},
    {"Furina: four drained members, 140% of a Salon Member", {C::Furina}, "E2",
     config("Furina", {{"hp_above50_count", 4}}), F::hp_ratio, "芙宁娜：孤心沙龙",
     constant(0.4 * 0.1073)},  // Usher 0.10728 at level 10
    {"Furina second passive: 0.7% per 1000 Max HP", {C::Furina}, "E4", {}, F::bonus, "芙宁娜天赋2：无人听的自白",
     [](const Recorded& r) { return std::min(r.hp / 1000 * 0.007, 0.28); }},
    {"Furina C6 Pneuma: 18% + 25% Max HP, Hydro", {C::Furina, 6}, "Normal1",
     config("Furina", {{"c6_after_e", 1}, {"c6_pneuma", 1}}), F::hp_ratio, "六命：「诸君听我颂，共举爱之杯！」",
     constant(0.18 + 0.25), Element::Hydro},
    {"Furina C6: a plunge's fall has no Pneuma part", {C::Furina, 6}, "Plunging1",
     config("Furina", {{"c6_after_e", 1}, {"c6_pneuma", 1}}), F::hp_ratio, "六命：「诸君听我颂，共举爱之杯！」",
     constant(0.18)},
    {"Furina C6 spares the Arkhe", {C::Furina, 6}, "A1", config("Furina", {{"c6_after_e", 1}}), F::hp_ratio,
     "六命：「诸君听我颂，共举爱之杯！」", constant(0.0)},
    {"Ayato: 4 Namisen stacks", {C::KamisatoAyato}, "ENormal2", config("KamisatoAyato", {{"e_stack", 4}}),
     F::hp_ratio, "绫人：浪闪", constant(4 * 0.0111)},  // 0.011091 at level 10
    {"Ayato below C2: at most 4 stacks", {C::KamisatoAyato, 1}, "ENormal1",
     config("KamisatoAyato", {{"e_stack", 5}}), F::hp_ratio, "绫人：浪闪", constant(4 * 0.0111)},
    {"Ayato C2: 5 stacks", {C::KamisatoAyato, 2}, "ENormal1", config("KamisatoAyato", {{"e_stack", 5}}),
     F::hp_ratio, "绫人：浪闪", constant(5 * 0.0111)},
    {"Ayato C2, 3 stacks: half his base HP more", {C::KamisatoAyato, 2}, "ENormal3",
     config("KamisatoAyato", {{"e_stack", 3}}), F::hp, "二命：世有源泉",
     [](const Recorded& r) { return 0.5 * r.hp_base; }},
    {"Ayato in his burst: normal attacks +20%", {C::KamisatoAyato}, "Normal5", config("KamisatoAyato", {{"in_q", 1}}),
     F::bonus, "绫人：水囿", constant(0.2)},
    {"Klee: the spark's 50%", {C::Klee}, "ChargedWithTalent", {}, F::bonus, "可莉天赋1：砰砰礼物", constant(0.5)},
    {"Klee: a charged attack without spark", {C::Klee}, "Charged", {}, F::bonus, "可莉天赋1：砰砰礼物",
     constant(0.0)},
    {"Lyney: 5 Prop Surplus stacks", {C::Lyney}, "E1", config("Lyney", {{"prop_stack", 5}}), F::atk_ratio,
     "林尼：隐具余数", constant(5 * 0.9576)},
    {"Lyney: the hat's strike +80% ATK", {C::Lyney}, "A1", {}, F::atk_ratio, "林尼天赋1：惊险演出", constant(0.8)},
    {"Lyney vs Pyro, 1 Pyro teammate: 80%", {C::Lyney}, "Charged3",
     config("Lyney", {{"under_pyro", 1}, {"pyro_count", 1}}), F::bonus, "林尼天赋2：完场喝彩", constant(0.8)},
    {"Lyney vs Pyro, 3 Pyro teammates: capped at 100%", {C::Lyney}, "Q1",
     config("Lyney", {{"under_pyro", 1}, {"pyro_count", 3}}), F::bonus, "林尼天赋2：完场喝彩", constant(1.0)},
    {"Neuvillette: 3 Glories, 160% of Equitable Judgment", {C::Neuvillette}, "Charged2",
     config("Neuvillette", {{"talent1_stack", 3}}), F::hp_ratio, "那维莱特天赋1：古海孑遗的权柄",
     constant(0.6 * 0.1447)},  // 0.14467 at level 10
    {"Neuvillette: 1 Glory, 110%", {C::Neuvillette}, "Charged2", config("Neuvillette", {{"talent1_stack", 1}}),
     F::hp_ratio, "那维莱特天赋1：古海孑遗的权柄", constant(0.1 * 0.1447)},
    {"Neuvillette C2: 14% crit damage per Glory", {C::Neuvillette, 2}, "Charged2",
     config("Neuvillette", {{"talent1_stack", 2}}), F::critical_damage, "二命：律法的命诫", constant(0.28)},
    {"Nilou C1: Luminous Illusion +65%", {C::Nilou, 1}, "E41", {}, F::bonus, "一命：却月的轻舞", constant(0.65)},
    {"Nilou C1 spares the Water Wheel", {C::Nilou, 1}, "E42", {}, F::bonus, "一命：却月的轻舞", constant(0.0)},
    {"Nilou C4: burst +50%", {C::Nilou, 4}, "Q2", {}, F::bonus, "四命：挽漪的节音", constant(0.5)},
    {"Hydro Traveler Suffusion: Dewdrops +1.15% Max HP", {C::AetherHydro}, "E2",
     config("AetherHydro", {{"suffusion", 1}}), F::hp_ratio, "充盈", constant(0.0115)},  // 0.01152 at level 10
    {"Hydro Traveler without Suffusion", {C::AetherHydro}, "E2", {}, F::hp_ratio, "充盈", constant(0.0)},
    {"Hydro Traveler second passive: 45% of 30% Max HP drained", {C::AetherHydro}, "E1",
     config("AetherHydro", {{"hp_spent", 0.3}}), F::extra_damage, "天赋2：澄明的净水",
     [](const Recorded& r) { return 0.45 * 0.3 * r.hp; }},
    {"Hydro Traveler second passive spares the Dewdrops", {C::AetherHydro}, "E2",
     config("AetherHydro", {{"hp_spent", 0.3}}), F::extra_damage, "天赋2：澄明的净水", constant(0.0)},
    {"Pyro Traveler C6: Pyro with 40% crit damage", {C::AetherPyro, 6}, "Charged12",
     config("AetherPyro", {{"nightsoul", 1}}), F::critical_damage, "六命：永燃的圣火", constant(0.4), Element::Pyro},
    {"Pyro Traveler C5 stays Physical", {C::AetherPyro, 5}, "Normal1", config("AetherPyro", {{"nightsoul", 1}}),
     F::critical_damage, "六命：永燃的圣火", constant(0.0), Element::Physical},
    {"Pyro Traveler C6 outside Nightsoul's Blessing", {C::AetherPyro, 6}, "Normal1", {}, F::critical_damage,
     "六命：永燃的圣火", constant(0.0), Element::Physical},
    // Second passive: 3% of the dragon's 233.71% (Dark Decay) per 100 ATK.
    {"Durin Dark Decay dragon: 3% per 100 ATK", {C::Durin}, "Q4", config("Durin", {{"talent2", 1}}), F::atk_ratio,
     "天赋2：混沌如黑夜构成", [](const Recorded& r) { return std::min(0.0003 * r.atk, 0.75) * 2.3371; }},
    {"Durin White Flame dragon: 170.35%", {C::Durin}, "Q3", config("Durin", {{"talent2", 1}}), F::atk_ratio,
     "天赋2：混沌如黑夜构成", [](const Recorded& r) { return std::min(0.0003 * r.atk, 0.75) * 1.7035; }},
    {"Durin second passive capped at 75%", {C::Durin, 0, {}, {{BuffName::ATKFixed, config("ATKFixed", {{"value", 3000}})}}},
     "Q4", config("Durin", {{"talent2", 1}}), F::atk_ratio, "天赋2：混沌如黑夜构成", constant(0.75 * 2.3371)},
    {"Durin second passive spares the burst's own hits", {C::Durin}, "Q21", config("Durin", {{"talent2", 1}}),
     F::atk_ratio, "天赋2：混沌如黑夜构成", constant(0.0)},
    {"Durin C1 Darkness: burst + 150% ATK", {C::Durin, 1}, "Q22", config("Durin", {{"c1", 1}}), F::extra_damage,
     "一命：红土之逆", [](const Recorded& r) { return 1.5 * r.atk; }},
    {"Durin C1 Darkness: the Dark Decay dragon", {C::Durin, 1}, "Q4", config("Durin", {{"c1", 1}}), F::extra_damage,
     "一命：红土之逆", [](const Recorded& r) { return 1.5 * r.atk; }},
    {"Durin C1 spares Purity", {C::Durin, 1}, "Q11", config("Durin", {{"c1", 1}}), F::extra_damage, "一命：红土之逆",
     constant(0.0)},
    {"Durin C6: burst ignores 30% DEF", {C::Durin, 6}, "Q12", {}, F::def_penetration, "六命：双重诞生", constant(0.3)},
    {"Durin C6: Darkness ignores 70%", {C::Durin, 6}, "Q4", {}, F::def_penetration, "六命：双重诞生", constant(0.7)},
    {"Durin C6 spares the skill", {C::Durin, 6}, "E21", {}, F::def_penetration, "六命：双重诞生", constant(0.0)},
    {"Durin C5 ignores no DEF", {C::Durin, 5}, "Q4", {}, F::def_penetration, "六命：双重诞生", constant(0.0)},
    // Arcane Projection at burst level 10: 180% of the summoning member's ATK.
    {"Nicole's own Arcane Projection", {C::Nicole}, "Q2", {}, F::atk_ratio, "技能倍率", constant(1.8), Element::Pyro},
    {"Another member's Arcane Projection: its ATK and element", {C::Nicole}, "Q2",
     config("Nicole", {{"projection_atk", 3000}, {"projection_element", 6}}), F::extra_damage, "技能倍率",
     constant(1.8 * 3000), Element::Hydro},
    {"Another member's Arcane Projection leaves Nicole's ATK", {C::Nicole}, "Q2",
     config("Nicole", {{"projection_atk", 3000}}), F::atk_ratio, "技能倍率", constant(0.0), Element::Pyro},
    {"Arcane Projection: Unity, 600% of the member's ATK", {C::Nicole, 1}, "QC1",
     config("Nicole", {{"projection_atk", 2500}, {"projection_element", 0}}), F::extra_damage, "技能倍率",
     constant(6 * 2500), Element::Electro},
    {"Kokomi garment: normal attack + Max HP", {C::SangonomiyaKokomi}, "Normal2",
     config("SangonomiyaKokomi", {{"after_q", 1}}), F::hp_ratio, "珊瑚宫心海：海人化羽",
     constant(0.0871)},  // 0.08712 at level 10
    {"Kokomi garment: 15% of her healing bonus of Max HP", {C::SangonomiyaKokomi}, "Charged",
     config("SangonomiyaKokomi", {{"after_q", 1}}), F::hp_ratio, "珊瑚宫心海天赋2：真珠御呗",
     [](const Recorded& r) { return 0.15 * r.healing_bonus; }},
    {"Kokomi garment: the ripple + Max HP", {C::SangonomiyaKokomi}, "E1",
     config("SangonomiyaKokomi", {{"after_q", 1}}), F::hp_ratio, "珊瑚宫心海：海人化羽",
     constant(0.1277)},  // 0.127734 at level 10
    {"Thoma: Fiery Collapse +2.2% Max HP", {C::Thoma}, "Q2", {}, F::hp_ratio, "托马天赋2：烈火攻燔", constant(0.022)},
    {"Xingqiu C4 during Raincutter", {C::Xingqiu, 4}, "E12", config("Xingqiu", {{"c4", 1}}), F::bonus,
     "四命：孤舟斩蛟", constant(0.5)},
    {"Xingqiu below C4", {C::Xingqiu, 3}, "E11", config("Xingqiu", {{"c4", 1}}), F::bonus, "四命：孤舟斩蛟",
     constant(0.0)},
    {"Xinyan shielded: Physical +15%", {C::Xinyan}, "Normal1", config("Xinyan", {{"shield_rate", 1}}), F::bonus,
     "辛焱天赋2：「…这才是摇滚！」", constant(0.15)},
    {"Xinyan shield spares Pyro hits", {C::Xinyan}, "E1", config("Xinyan", {{"shield_rate", 1}}), F::bonus,
     "辛焱天赋2：「…这才是摇滚！」", constant(0.0)},
    {"Xinyan C2: burst Physical hit crit +100%", {C::Xinyan, 2}, "Q1", {}, F::critical, "二命：开场即兴段",
     constant(1.0)},
    {"Xinyan C6: charged attacks + half her DEF", {C::Xinyan, 6}, "Charged1", {}, F::atk, "六命：地狱里摇摆",
     [](const Recorded& r) { return 0.5 * r.def; }},
    {"Yanfei after her burst", {C::Yanfei}, "DmgTalent2", config("Yanfei", {{"after_q", 1}}), F::bonus,
     "烟绯：凭此结契", constant(0.544)},
    {"Yanfei: four seals, 20% Pyro", {C::Yanfei}, "Charged5", {}, F::bonus, "烟绯天赋1：关联条款", constant(0.2)},
    {"Yanfei: no seal", {C::Yanfei}, "Charged1", {}, F::bonus, "烟绯天赋1：关联条款", constant(0.0)},
    {"Yoimiya's skill: Pyro arrows at 161.74%", {C::Yoimiya}, "Normal1", config("Yoimiya", {{"after_e", 1}}),
     F::atk_ratio, "宵宫：焰硝庭火舞", constant(0.6359 * (1.6174 - 1)), Element::Pyro},  // 0.63585, 1.61744
    {"Gaming at half HP: Cloudstrider +20%", {C::Gaming, 0, config("Gaming", {{"hp_above50", 1}})}, "E1", {},
     F::bonus, "嘉明天赋2：祥烟瑞气", constant(0.2)},
    {"Gaming C6: Cloudstrider crit damage +40%", {C::Gaming, 6}, "E1", {}, F::critical_damage, "六命：百兽俱驯",
     constant(0.4)},
    {"Gaming infused", {C::Gaming}, "Normal3", config("Gaming", {{"pyro", 1}}), F::bonus, "嘉明天赋2：祥烟瑞气",
     constant(0.0), Element::Pyro},
    {"Arlecchino's Masque: fourth attack's two hits", {C::Arlecchino}, "Normal4",
     config("Arlecchino", {{"bond_of_life", 1.2}}), F::atk_ratio, "阿蕾奇诺：红死之宴", constant(2 * 2.38 * 1.2),
     Element::Pyro},
    {"Arlecchino C1: 100% more of the Bond", {C::Arlecchino, 1}, "Normal1",
     config("Arlecchino", {{"bond_of_life", 0.5}}), F::atk_ratio, "一命：「所有的仇与债皆由我偿…」", constant(0.5)},
    {"Arlecchino below 30% Bond: no Masque", {C::Arlecchino}, "Charged", config("Arlecchino", {{"bond_of_life", 0.2}}),
     F::atk_ratio, "阿蕾奇诺：红死之宴", constant(0.0), Element::Physical},
    {"Arlecchino C6: burst + 700% ATK of the Bond", {C::Arlecchino, 6}, "Q1",
     config("Arlecchino", {{"bond_of_life", 0.8}}), F::atk_ratio, "六命：「自此以后，我们将共飨新生。」",
     constant(7 * 0.8)},
    {"Arlecchino's heal: 150% of the Bond", {C::Arlecchino}, "QHeal1", config("Arlecchino", {{"bond_of_life", 1.2}}),
     F::hp_ratio, "阿蕾奇诺：生命之契", constant(1.5 * 1.2)},
    {"Mualani: 3 Wavechaser stacks, 45% Max HP", {C::Mualani, 0, config("Mualani", {{"talent2_stack", 3}})}, "Q1", {},
     F::hp_ratio, "玛拉妮天赋2：纳塔最好的向导", constant(0.45)},
    {"Mualani C4: burst +75%", {C::Mualani, 4}, "Q1", {}, F::bonus, "四命：鲨鲨主食是豚豚。", constant(0.75)},
    {"Mualani C1: +66% Max HP", {C::Mualani, 1}, "A_C1", {}, F::hp_ratio, "一命：悠闲的「梅兹特利」…",
     constant(0.66)},
    {"Mualani below C1: A_C1 is the Surging Bite", {C::Mualani}, "A_C1", {}, F::hp_ratio, "一命：悠闲的「梅兹特利」…",
     constant(0.0)},
    {"Mavuika: Sunfell Slice, 200 Fighting Spirit", {C::Mavuika, 0, config("Mavuika", {{"fighting_spirit", 200}})},
     "Q1", {}, F::atk_ratio, "玛薇卡：战意", constant(200 * 0.0288)},
    {"Mavuika in the Crucible: Flamestrider normal attack", {C::Mavuika, 0, config("Mavuika", {{"fighting_spirit", 200}})},
     "ENormal3", config("Mavuika", {{"after_q", 1}}), F::atk_ratio, "玛薇卡：死生之炉", constant(200 * 0.0051)},
    {"Mavuika in the Crucible: Flamestrider charged attack", {C::Mavuika, 0, config("Mavuika", {{"fighting_spirit", 100}})},
     "ECharged2", config("Mavuika", {{"after_q", 1}}), F::atk_ratio, "玛薇卡：死生之炉", constant(100 * 0.0102)},
    {"Mavuika C2: Sunfell Slice +120% ATK", {C::Mavuika, 2, config("Mavuika", {{"c2_rate", 1}})}, "Q1", {},
     F::atk_ratio, "二命：灰烬的代价", constant(1.2)},
    {"Mavuika C2: the Ring lowers DEF by 20%", {C::Mavuika, 2, config("Mavuika", {{"c2_rate", 1}})}, "E2", {},
     F::def_minus, "二命：灰烬的代价", constant(0.2)},
};

// The index in a test's name follows the row's place in the table, so a row inserted in the middle
// renumbers those after it. Refer to rows by their text rather than by number.
INSTANTIATE_TEST_SUITE_P(PyroHydro, EntryExtras, ::testing::ValuesIn(kCases));

// Sigewinne's held Bubblebalm: each tier bigger deals and heals 5% more of the
// same table (0.0228 Max HP at level 1, 0.04104 at 10).
TEST(SigewinneEntries, BiggerBubblebalmsScaleTheSameTable) {
  // No constellation or option is set, so the ratios below come from the talent table and the
  // tier's factor alone.
  const Scenario s{CharacterName::Sigewinne};
  // This tier shows the order of the steps: 0.04104 is rounded to 0.041 and then scaled to
  // 0.04305. Scaling first and rounding afterwards would give 0.0431, which the tight tolerance
  // rejects.
  EXPECT_NEAR(record(s, "E12").b.get(F::hp_ratio, "技能倍率"), 1.05 * 0.041, 1e-12);
  // Two tiers up the factor is 1.1 and not 1.05 squared, since both steps are counted from the
  // same base: 1.1 x 0.041 = 0.0451.
  EXPECT_NEAR(record(s, "E13").b.get(F::hp_ratio, "技能倍率"), 1.1 * 0.041, 1e-12);
  const Recorded heal = record(s, "EHeal13");
  // The healing entry shares the talent label with the damage entries, so its kind is checked as
  // well to make sure the id led to a heal.
  EXPECT_EQ(heal.hit.kind, HitKind::Heal);
  // The flat part of the heal is recorded as extra_damage and grows with the tier like the ratio
  // does: 1.1 x 593.2341 = 652.55751.
  EXPECT_NEAR(heal.b.get(F::extra_damage, "技能倍率"), 1.1 * 593.2341, 1e-9);
}

// One whole hit through the calculator's builder: Zelo's burst at level 90,
// talent level 10, on Apprentice's Notes against the default enemy. ATK is her
// base ATK plus the weapon's; Hydro bonus 20% of 132% recharge; crit 5% x 50%.
TEST(PyroHydroDamage, ZeloBurstByHand) {
  const Scenario s{CharacterName::Zelo};
  const CharacterCommon c = s.character();
  // The weapon must be the one the set-up equips. Nothing else adds ATK in this scenario, so base
  // ATK is also the total that the talent multiplies.
  const double atk = c.base_atk + create_weapon(WeaponName::ApprenticesNotes, 90, false, 1).base_atk;
  const double base = atk * 7.9632;
  // The same 0.264 that the effects test expects on the graph. Here it has to travel on from the
  // graph through the builder into the damage bonus.
  const double bonus = 0.2 * 1.32;
  // The factors are ratio, bonus, average crit and the default enemy. Crit averages to 1 + 0.05 x
  // 0.5 = 1.025, and the closing 0.5 and 0.9 are what that enemy lets through, so they change if
  // the default enemy or the character's level does. In total the expectation is about 4.643 times
  // ATK.
  const double expected = base * (1 + bonus) * (1 + 0.05 * 0.5) * 0.5 * 0.9;
  ComplicatedGraph g;
  // The effects must be on the graph before the entry is filled and before compute runs, because
  // both read it. Passing the same graph to both keeps the entry and the final formula on the same
  // stats.
  build(g, s);
  ComplicatedDamageBuilder b;
  const HitSpec h = fill_damage_entry(c, g, entry_index(CharacterName::Zelo, "Q1"), {}, b);
  // The character's level goes in separately because it belongs to the damage formula and not to
  // the graph or the builder.
  const DamageAnalysis a = b.compute(g, h, c.level, Enemy::default_enemy());
  EXPECT_NEAR(a.normal.expectation, expected, 1e-6);
  // The reaction result is optional, as not every element can vaporize. The assertion ends the
  // test before the next line would read an empty optional.
  ASSERT_TRUE(a.vaporize.has_value());
  // With no Elemental Mastery and no reaction bonus, vaporize triggered by Hydro is a plain factor
  // of 2 on the whole expectation, crit average included.
  EXPECT_NEAR(a.vaporize->expectation, expected * 2.0, 1e-6);  // Hydro vaporize, no mastery
}

// Barbara's skill heal per hit: 1.35% Max HP + 158.902 (level 10 at 4 decimals: 0.0135, 158.902),
// Max HP being her base with 24% ascension; no healing bonus.
TEST(PyroHydroDamage, BarbaraHealByHand) {
  // Barbara without options or constellations, so no healing bonus enters and the talent's two
  // parts can be checked as they are.
  const Scenario s{CharacterName::Barbara};
  const CharacterCommon c = s.character();
  SimpleGraph g;
  build(g, s);
  // The simple builder is run here where the Zelo test runs the detailed one, so each of the two
  // takes an entry all the way to a final number.
  SimpleDamageBuilder b;
  const HitSpec h = fill_damage_entry(c, g, entry_index(CharacterName::Barbara, "EHeal1"), {}, b);
  // The enemy is a required argument, yet a heal must come out untouched by it: the expected value
  // below has no defence or resistance factor.
  const DamageOutput out = b.compute(g, h, c.level, Enemy::default_enemy());
  // The ratio applies to Max HP and the flat part is added afterwards, unscaled. At 10000 Max HP
  // that would be 135 + 158.902 = 293.902.
  const double expected = c.base_hp * 1.24 * 0.0135 + 158.902;
  EXPECT_TRUE(out.is_heal);
  EXPECT_NEAR(out.normal.expectation, expected, 1e-9);
  // Heals cannot crit, so both results must be the same number. The comparison is exact because
  // any crit damage factor would separate them.
  EXPECT_EQ(out.normal.critical, out.normal.non_critical);
}

}  // namespace
}  // namespace zelo::pyro_hydro_test
