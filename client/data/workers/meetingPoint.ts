// Where the shares of one search, each on a worker of its own, meet: a
// shared cell holding the best N-th value any share has reached. A share
// prunes with it as the engine's threads prune with each other's values, so
// the shares together do about the work of the whole search instead of
// each starting from nothing. Only where memory can be shared between
// workers (a cross-origin isolated page); elsewhere the shares run alone,
// with the same answers.

/** Whether this page can share memory with its workers. */
export function canShareMemory(): boolean {
  return typeof SharedArrayBuffer === "function" && (globalThis as { crossOriginIsolated?: boolean }).crossOriginIsolated !== false;
}

/** The cell shared by the workers of one run, or null where none can be. */
export function newMeetingPoint(): SharedArrayBuffer | null {
  if (!canShareMemory()) return null;
  const cell = new SharedArrayBuffer(8);
  new Float64Array(cell)[0] = -Infinity;
  return cell;
}

// One value and its bits, reused by every exchange (a search asks between its parts).
const value = new Float64Array(1);
const valueBits = new BigInt64Array(value.buffer);

/**
 * Raises the cell to `mine` when higher and answers the best value now in it.
 * The value crosses as its bits with compare-and-swap, so two workers
 * writing at once never leave a torn or a lowered value.
 */
export function exchangeAt(cell: SharedArrayBuffer, mine: number): number {
  const bits = new BigInt64Array(cell);
  for (;;) {
    const seen = Atomics.load(bits, 0);
    valueBits[0] = seen;
    const theirs = value[0]!;
    if (!(mine > theirs)) return theirs;
    value[0] = mine;
    if (Atomics.compareExchange(bits, 0, seen, valueBits[0]!) === seen) return mine;
  }
}

export function isMeetingPoint(v: unknown): v is SharedArrayBuffer {
  return typeof SharedArrayBuffer === "function" && v instanceof SharedArrayBuffer && v.byteLength === 8;
}
