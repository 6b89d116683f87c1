// The game data's characters: the rosters' file and, where the folder has it,
// the characters the game added later (newcomers/characters.json), in one
// table keyed by the engine's identifiers.
import { existsSync, readFileSync } from "node:fs";
import { join } from "node:path";

export function readGameCharacters(gamedataDir) {
  const read = (file) => JSON.parse(readFileSync(file, "utf8"));
  const later = join(gamedataDir, "newcomers", "characters.json");
  return { ...read(join(gamedataDir, "characters.json")), ...(existsSync(later) ? read(later) : {}) };
}
