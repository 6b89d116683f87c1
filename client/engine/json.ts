// Arguments to JSON text. Artifact ids may come as big integers: those a
// number holds exactly become numbers; larger ones are written as their
// decimal digits, a plain JSON number, so that the engine rejects them with
// its own message rather than this side inventing one.

const SAFE = BigInt(Number.MAX_SAFE_INTEGER);

export function argumentsToJson(args: readonly unknown[]): string {
  // Marks the big integers written as strings; random per call so that no
  // string of the request can pass for one.
  let marker: string | null = null;
  const text = JSON.stringify(args, (_key, value: unknown) => {
    if (typeof value !== "bigint") return value;
    if (value <= SAFE && value >= -SAFE) return Number(value);
    marker ??= `\u0001${Math.random().toString(36).slice(2)}${Date.now().toString(36)}:`;
    return marker + value.toString();
  });
  if (marker === null) return text;
  const quoted = new RegExp(`"${escapeRegExp(JSON.stringify(marker).slice(1, -1))}(-?\\d+)"`, "g");
  return text.replace(quoted, "$1");
}

function escapeRegExp(s: string): string {
  return s.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");
}
