// Identifiers of artifacts and saved-combination items: uniform random
// integers in [0, 2^53 − 1). No collision check: at 3,000 records the chance
// of one is about 1e-9.
let random: () => number = Math.random;

export function newId(): number {
  return Math.floor(random() * Number.MAX_SAFE_INTEGER);
}

/** Tests replace the random source to get repeatable identifiers. */
export function setIdRandom(source: () => number): void {
  random = source;
}
