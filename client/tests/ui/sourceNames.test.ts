import { afterEach, describe, expect, it } from "vitest";
import { sourceName } from "../../ui/components/gameNames";
import { i18n } from "../../ui/i18n";

afterEach(async () => {
  await i18n.setLocale("zh-cn");
});

describe("the sources of a hit's figures", () => {
  it.each([
    ["角色基础攻击", "Character Base ATK"],
    ["武器副词条", "Weapon Sub Stat"],
    ["技能倍率", "Talent Multiplier"],
    ["护摩之杖被动", "Staff of Homa Passive"],
    ["冬极白星被动等效", "Polar Star Passive (equivalent)"],
    // Not a weapon: the engine's name stays rather than a wrong guess.
    ["某某被动", "某某被动"],
  ])("%s reads %s in English and as it is in Chinese", async (zh, en) => {
    await i18n.setLocale("en");
    expect(sourceName(zh)).toBe(en);
    await i18n.setLocale("zh-cn");
    expect(sourceName(zh)).toBe(zh);
  });
});
