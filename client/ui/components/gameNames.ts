// Display names and pictures of the game's things, in the current language.
import { SET_TABLE, setPicture } from "../../data/artifact/setTable";
import { locale, localText, ta } from "../i18n";
import { fixedText } from "../i18n/fixedTexts";
import zhNames from "../meta/generated/a.zh-cn.json";
import { buffData, characterData, targetFunctionData, weaponData } from "../meta";
import { remotePicture } from "../settings";

export function characterName(name: string): string {
  const c = characterData[name];
  return c ? ta(c.nameLocale) || name : name;
}

export function weaponName(name: string): string {
  const w = weaponData[name];
  return w ? ta(w.nameLocale) || name : name;
}

// A weapon's passive, as the engine names a figure's source: "护摩之杖被动".
const PASSIVE_SUFFIXES: readonly [string, string][] = [["被动等效", "Passive (equivalent)"], ["被动", "Passive"]];
let weaponsByZhName: Map<string, string> | null = null;

/**
 * The source of a figure the engine names in Chinese, in the current language: the fixed
 * sources and weapon passives; any other source keeps the engine's name.
 */
export function sourceName(zh: string): string {
  if (locale.value !== "en") return zh;
  const fixed = fixedText(zh);
  if (fixed !== zh) return fixed;
  for (const [suffix, en] of PASSIVE_SUFFIXES) {
    if (!zh.endsWith(suffix)) continue;
    weaponsByZhName ??= new Map(Object.values(weaponData).map((w) => [(zhNames as string[])[w.nameLocale] ?? "", w.name]));
    const weapon = weaponsByZhName.get(zh.slice(0, -suffix.length));
    return weapon === undefined ? zh : `${weaponName(weapon)} ${en}`;
  }
  return zh;
}

export function targetFunctionName(name: string): string {
  const f = targetFunctionData[name];
  return f ? ta(f.nameLocale) || name : name;
}

export function buffName(name: string): string {
  const b = buffData[name];
  return b ? ta(b.nameLocale) || name : name;
}

export function setName(key: string): string {
  return localText(SET_TABLE[key]?.name) || key;
}

export function characterPicture(name: string): string {
  return remotePicture(characterData[name]?.avatar ?? "");
}

export function weaponPicture(name: string): string {
  return remotePicture(weaponData[name]?.url ?? "");
}

/** The set's picture, or "" for a set outside the table. */
export function setPictureOf(key: string): string {
  try {
    return setPicture(key);
  } catch {
    return "";
  }
}
