// The engine writes an absent optional result value as null; the interface
// hands it back as undefined with the key kept. Only the fields that are
// optional by definition are converted: a null anywhere else is the engine's
// answer and stays.

const SLOTS = ["flower", "feather", "sand", "goblet", "head"] as const;
const REACTIONS = ["melt", "vaporize", "spread", "aggravate"] as const;

type Row = Record<string, unknown>;

function nullToUndefined<T extends Row>(row: T, keys: readonly string[]): T {
  for (const k of keys) {
    if (k in row && row[k] === null) (row as Row)[k] = undefined;
  }
  return row;
}

/** A combination's slot ids (single results and team entries). */
export function withOptionalSlots<T extends Row>(row: T): T {
  return nullToUndefined(row, SLOTS);
}

/** A damage analysis' reaction results. */
export function withOptionalReactions<T extends Row>(analysis: T): T {
  return nullToUndefined(analysis, REACTIONS);
}

export function optimizationResults<T extends Row>(rows: T[]): T[] {
  return rows.map(withOptionalSlots);
}

export function teamResult<T extends { artifacts: Row[][] }>(result: T): T {
  for (const team of result.artifacts) team.forEach(withOptionalSlots);
  return result;
}
