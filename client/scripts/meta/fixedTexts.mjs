// Names and descriptions that the catalogue and the game data do not carry:
// the general buffs, the resonances, the general target functions, and the
// suffixes of the characters' own target functions.
const t = (zh, en) => ({ zh, en });

export const COMMON_BUFFS = {
  ATKPercentage: [t("攻击力%", "ATK%"), t("提高攻击力百分比", "Raises ATK by a percentage")],
  DEFPercentage: [t("防御力%", "DEF%"), t("提高防御力百分比", "Raises DEF by a percentage")],
  HPPercentage: [t("生命值%", "HP%"), t("提高生命值百分比", "Raises HP by a percentage")],
  ATKFixed: [t("固定攻击力", "Flat ATK"), t("提高固定攻击力", "Raises ATK by a flat amount")],
  DEFFixed: [t("固定防御力", "Flat DEF"), t("提高固定防御力", "Raises DEF by a flat amount")],
  HPFixed: [t("固定生命值", "Flat HP"), t("提高固定生命值", "Raises HP by a flat amount")],
  Critical: [t("暴击率", "Crit Rate"), t("提高暴击率", "Raises Crit Rate")],
  CriticalDamage: [t("暴击伤害", "Crit DMG"), t("提高暴击伤害", "Raises Crit DMG")],
  CustomBonus: [t("伤害加成", "DMG Bonus"), t("提高全部伤害加成", "Raises every DMG bonus")],
  ElementalMastery: [t("元素精通", "Elemental Mastery"), t("提高元素精通", "Raises Elemental Mastery")],
  Recharge: [t("元素充能效率", "Energy Recharge"), t("提高元素充能效率", "Raises Energy Recharge")],
  DEFMinus: [t("减防", "DEF Reduction"), t("降低敌人防御力", "Lowers the enemy's DEF")],
  ResMinus: [t("减抗", "RES Reduction"), t("降低敌人全抗性", "Lowers every resistance of the enemy")],
  HealingBonus: [t("治疗加成", "Healing Bonus"), t("提高治疗加成", "Raises Healing Bonus")],
  BaseDmg: [t("基础伤害提高", "Base DMG Increase"), t("提高伤害的基础值", "Adds a flat amount to the base damage")],
  AscendantGleamBonus: [
    t("月兆·满辉：非月兆角色", "Ascendant Gleam: non-Moonsign member"),
    t(
      "队伍处于月兆·满辉时，非月兆角色施放元素战技或元素爆发后，队伍中所有角色的月曜反应伤害提升：火、雷、冰每100攻击力0.9%，水每1000生命值上限0.6%，岩每100防御力1%，风、草每100元素精通2.25%，至多36%。元素与数值填写该角色的",
      "With Ascendant Gleam, after a non-Moonsign member uses a Skill or Burst, every member's Lunar Reaction DMG rises: Pyro, Electro, Cryo 0.9% per 100 ATK, Hydro 0.6% per 1,000 Max HP, Geo 1% per 100 DEF, Anemo, Dendro 2.25% per 100 EM, up to 36%. Enter that member's element and stat",
    ),
  ],
};

export const RESONANCE_BUFFS = {
  ResonancePyro2: [t("热诚之火", "Fervent Flames"), t("攻击力提高25%", "ATK +25%")],
  ResonanceHydro2: [t("愈疗之水", "Soothing Water"), t("生命值上限提高25%", "Max HP +25%")],
  ResonanceCryo2: [t("粉碎之冰", "Shattering Ice"), t("攻击冰元素附着或冻结状态下的敌人时，暴击率提高15%", "CRIT Rate +15% against enemies affected by Cryo or Frozen")],
  ResonanceGeo2: [t("坚定之岩", "Enduring Rock"), t("护盾强效提高15%；处于护盾庇护下或附近存在月结晶反应形成的月笼时，伤害提高15%，造成岩元素伤害后敌人岩抗降低20%", "Shield strength +15%; while shielded or with Moondrifts of Lunar-Crystallize nearby, DMG +15% and Geo RES −20% after Geo DMG")],
  ResonanceDendro2: [t("蔓生之草", "Sprawling Greenery"), t("元素精通提高50；触发反应（含月绽放）后进一步提高", "Elemental Mastery +50, more after reactions (Lunar-Bloom among them)")],
};

export const COMMON_TARGETS = {
  MaxATK: [t("最大攻击力", "Max ATK"), t("使攻击力最大", "Maximise ATK")],
  MaxDEF: [t("最大防御力", "Max DEF"), t("使防御力最大", "Maximise DEF")],
  MaxHP: [t("最大生命值", "Max HP"), t("使生命值最大", "Maximise HP")],
  MaxEM: [t("最大元素精通", "Max Elemental Mastery"), t("使元素精通最大", "Maximise Elemental Mastery")],
  MaxRecharge: [t("最大充能效率", "Max Energy Recharge"), t("使元素充能效率最大", "Maximise Energy Recharge")],
  PyroDamage: [t("火元素伤害", "Pyro DMG"), t("火元素伤害的期望或最大值", "Expected or maximum Pyro DMG")],
  CryoDamage: [t("冰元素伤害", "Cryo DMG"), t("冰元素伤害的期望或最大值", "Expected or maximum Cryo DMG")],
  HydroDamage: [t("水元素伤害", "Hydro DMG"), t("水元素伤害的期望或最大值", "Expected or maximum Hydro DMG")],
  ElectroDamage: [t("雷元素伤害", "Electro DMG"), t("雷元素伤害的期望或最大值", "Expected or maximum Electro DMG")],
  AnemoDamage: [t("风元素伤害", "Anemo DMG"), t("风元素伤害的期望或最大值", "Expected or maximum Anemo DMG")],
  DendroDamage: [t("草元素伤害", "Dendro DMG"), t("草元素伤害的期望或最大值", "Expected or maximum Dendro DMG")],
  GeoDamage: [t("岩元素伤害", "Geo DMG"), t("岩元素伤害的期望或最大值", "Expected or maximum Geo DMG")],
  PhysicalDamage: [t("物理伤害", "Physical DMG"), t("物理伤害的期望或最大值", "Expected or maximum Physical DMG")],
  MaxVaporize: [t("蒸发最大伤害", "Max Vaporize DMG"), t("蒸发反应伤害的最大值", "Largest Vaporize damage")],
  MaxMelt: [t("融化最大伤害", "Max Melt DMG"), t("融化反应伤害的最大值", "Largest Melt damage")],
  ExpectVaporize: [t("蒸发期望伤害", "Expected Vaporize DMG"), t("蒸发反应伤害的期望", "Expected Vaporize damage")],
  ExpectMelt: [t("融化期望伤害", "Expected Melt DMG"), t("融化反应伤害的期望", "Expected Melt damage")],
};

const SUFFIXES = {
  Default: [t("默认", "Default"), t("该角色的常用目标", "the usual objective of this character")],
  Damage: [t("伤害", "Damage"), t("以伤害为目标", "damage as the objective")],
  Dps: [t("输出", "DPS"), t("以持续输出为目标", "sustained damage as the objective")],
};

/** The name and description of a character's target function by its suffix, or null for an unknown suffix. */
export function characterTargetSuffix(suffix) {
  if (!Object.prototype.hasOwnProperty.call(SUFFIXES, suffix)) return null;
  const [name, description] = SUFFIXES[suffix];
  return { name, description };
}

/** The talent or constellation a character buff's name points at ("Talent1", "C4", "E", "EOrQ"...). */
export function buffPartOf(part, character) {
  const talents = character.talents ?? {};
  const pick = (entry, label) => (entry ? { name: entry.name, description: entry.description ?? label } : null);
  let m;
  if ((m = /^Talent(\d)$/.exec(part))) return pick(talents[`passive${m[1]}`]);
  if ((m = /^C(\d)/.exec(part))) return pick(character.constellations?.[Number(m[1]) - 1]);
  if (part === "EOrQ") {
    const e = talents.skill?.name;
    const q = talents.burst?.name;
    return { name: { zh: `${e?.zh}/${q?.zh}`, en: `${e?.en}/${q?.en}` }, description: null };
  }
  if (/^E\d*$/.test(part) || part === "Shield") return pick(talents.skill, null) && { name: talents.skill.name, description: null };
  if (/^Q\d*$/.test(part)) return talents.burst ? { name: talents.burst.name, description: null } : null;
  return null;
}
