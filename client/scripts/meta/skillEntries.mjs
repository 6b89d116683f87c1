// Display texts of the engine's damage-entry identifiers ("Normal51", "Charged",
// "E2", "Q1"...). Common shapes get the game's usual wording; the rest show the
// identifier in words.
const t = (zh, en) => ({ zh, en });
const ZH_NUM = ["", "一", "二", "三", "四", "五", "六", "七", "八", "九"];

function words(id) {
  return id
    .replace(/([a-z])([A-Z0-9])/g, "$1 $2")
    .replace(/([A-Z])([A-Z][a-z])/g, "$1 $2")
    .replace(/_/g, " ")
    .trim();
}

const PLUNGES = [
  t("下坠期间伤害", "Plunge DMG"),
  t("低空坠地冲击伤害", "Low Plunge DMG"),
  t("高空坠地冲击伤害", "High Plunge DMG"),
];

export function skillEntryText(id) {
  let m;
  if ((m = /^Normal(\d)(\d)?$/.exec(id))) {
    const hit = Number(m[1]);
    const part = m[2] ? `-${m[2]}` : "";
    return t(`${ZH_NUM[hit]}段伤害${part}`, `${hit}-Hit DMG${m[2] ? ` (${m[2]})` : ""}`);
  }
  if (id === "Normal") return t("普通攻击伤害", "Normal Attack DMG");
  if (id === "Charged") return t("重击伤害", "Charged Attack DMG");
  if ((m = /^Charged(\d)(\d)?$/.exec(id))) {
    const part = m[2] ? `-${m[2]}` : "";
    return t(`重击伤害${m[1]}${part}`, `Charged Attack DMG ${m[1]}${part}`);
  }
  if ((m = /^Plunging([123])$/.exec(id))) return PLUNGES[Number(m[1]) - 1];
  if ((m = /^E(\d+)$/.exec(id))) return t(`技能伤害${m[1]}`, `Skill DMG ${m[1]}`);
  if ((m = /^Q(\d+)$/.exec(id))) return t(`爆发伤害${m[1]}`, `Burst DMG ${m[1]}`);
  const w = words(id);
  return t(w, w);
}
