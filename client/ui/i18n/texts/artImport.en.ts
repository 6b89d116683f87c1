// Texts of the artifact import dialog's results and the export in the scanners' format.
import { PROBLEM_TEXTS_EN } from "../../../data/transfer/formatProblem";

export default {
  exportGood: "Export (GOOD)",
  // The program's fixed text, in both languages; the reason after it is translated.
  wrongFormat: "Wrong format",
  summary: "{added} added, {upgraded} upgraded, {unchanged} unchanged",
  removed: ", {n} removed",
  skipped: {
    unknownSet: {
      one: "{n} artifact of an unknown set was not imported",
      other: "{n} artifacts of unknown sets were not imported",
    },
    rarity: {
      one: "{n} artifact of rarity {key} was not imported: the game's main-stat values for it are not known",
      other: "{n} artifacts of rarity {key} were not imported: the game's main-stat values for them are not known",
    },
    slot: {
      one: "{n} artifact was not imported: its set has no such piece",
      other: "{n} artifacts were not imported: their sets have no such pieces",
    },
  },
  refused: {
    one: "{n} artifact was not imported: the game cannot give it",
    other: "{n} artifacts were not imported: the game cannot give them",
  },
  problem: { ...PROBLEM_TEXTS_EN },
};
