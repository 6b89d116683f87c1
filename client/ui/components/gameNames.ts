// Display names and pictures of the game's things, in the current language.
import { SET_TABLE, setPicture } from "../../data/artifact/setTable";
import { localText, ta } from "../i18n";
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
