// Texts the product fixes in Chinese (overlays, column titles, messages). They
// stay as they are in Chinese mode; English mode shows the English text here.
import { locale } from "./index";

export const FIXED_TEXTS_EN: Readonly<Record<string, string>> = {
  泽洛占卜中: "Zelo is working it out",
  "泽洛占卜中（可能需要数分钟）": "Zelo is working it out (this may take minutes)",
  没有符合条件的圣遗物: "No artifact combination meets the conditions",
  "没有圣遗物，请先添加圣遗物": "No artifacts: add artifacts first",
  "输入名称（重复名称将覆盖）": "Enter a name (a preset of the same name is replaced)",
  存为预设: "Save as preset",
  保存成功: "Saved",
  已保存: "Preset updated",
  添加BUFF: "Add BUFF",
  无BUFF: "No BUFF",
  附魔: "Infusion",
  无数据: "No data",
  无加成: "No bonus",
  融化: "Melt",
  蒸发: "Vaporize",
  蔓激化: "Spread",
  超激化: "Aggravate",
  治疗量: "Healing",
  护盾量: "Shield",
  攻击力: "ATK",
  攻击力倍率: "ATK ratio",
  防御力: "DEF",
  防御力倍率: "DEF ratio",
  生命值: "HP",
  生命值倍率: "HP ratio",
  元素精通: "Elemental Mastery",
  元素精通倍率: "Elemental Mastery ratio",
  其他: "Other",
  暴击率: "Crit Rate",
  暴击伤害: "Crit DMG",
  治疗加成: "Healing Bonus",
  伤害加成: "DMG Bonus",
  融化伤害加成: "Melt DMG Bonus",
  蒸发伤害加成: "Vaporize DMG Bonus",
  蔓激化伤害提升: "Spread DMG Increase",
  超激化伤害提升: "Aggravate DMG Increase",
  减防: "DEF Reduction",
  穿防: "DEF Ignored",
  基础伤害提升: "Base DMG Increase",
  伤害擢升: "DMG Elevation",
  减抗: "RES Reduction",
  请选择计算预设: "Choose a preset",
  最多支持8个成员: "At most 8 members",
  序号: "No.",
  套装: "Set",
  时之沙: "Sands",
  空之杯: "Goblet",
  理之冠: "Circlet",
  "值/百分数": "Value/percentage",
  散件: "No set",
  // Page titles (the document title and the narrow header).
  首页: "Home",
  设置: "Settings",
  账号: "Account",
  圣遗物: "Artifacts",
  圣遗物套装: "Artifact Groups",
  计算预设: "Presets",
  泽洛计算器: "Zelo Calculator",
  整队优化: "Team Optimization",
  圣遗物潜力: "Artifact Potential",
  套装优化: "Best Set",
  角色: "Character",
  导出工具汇总: "Export Tools",
  友情链接: "Links",
  // The playground's set-up.
  技能: "Talents",
  命之座: "Constellation",
  武器: "Weapon",
  精炼: "Refinement",
  运行: "Run",
  清除输出: "Clear Output",
  选择BUFF: "Select BUFF",
  选择圣遗物: "Select Artifact",
  // Sources of a hit's figures, as the engine names them.
  初始值: "Initial Value",
  角色基础攻击: "Character Base ATK",
  角色基础防御: "Character Base DEF",
  角色基础生命: "Character Base HP",
  角色副属性: "Character Ascension Stat",
  武器基础攻击: "Weapon Base ATK",
  武器副词条: "Weapon Sub Stat",
  技能倍率: "Talent Multiplier",
  // The two folders every account has.
  默认收藏夹: "Default Folder",
  游戏中导入: "Imported From the Game",
};

/** A text the product fixes in Chinese, in the current language. */
export function fixedText(zh: string): string {
  return locale.value === "en" ? (FIXED_TEXTS_EN[zh] ?? zh) : zh;
}

/** The line counting an optimisation's results ("共计算3组圣遗物搭配" in Chinese). */
export function resultCountText(n: number): string {
  if (locale.value !== "en") return `共计算${n}组圣遗物搭配`;
  return n === 1 ? "1 artifact combination computed" : `${n} artifact combinations computed`;
}
