// The party record's choices and defaults, shared by the editor and the pages.
import type { LunarContributor, Moonsign, PartyInterface } from "../../../data/engine/api";

export const MOONSIGNS: readonly Moonsign[] = ["None", "NascentGleam", "AscendantGleam"];
/** A strike counts four contributions, the computed character's among them. */
export const MAX_CONTRIBUTORS = 3;

export function newContributor(): LunarContributor {
  return { reaction: "LunarCharged", damage: 0, crit_rate: 0.5, crit_damage: 1 };
}

/** Lunar reactions happen only in a party with a Moonsign character, which gives at least Nascent Gleam. */
export function lunarParty(p: PartyInterface | undefined): boolean {
  return (p?.moonsign ?? "None") !== "None";
}
