// Cancel for a worker busy in an engine call: it cannot read a message until
// the call returns, and a browser may let a terminated worker compute on for
// a second or two. The page sets a cell it shares with the workers; the
// engine reads it at its cancel checks (every few milliseconds) and ends the
// call. Where memory cannot be shared, ending the worker is all there is.
import { canShareMemory } from "./meetingPoint";

/** A run's stop cell, or null where none can be. */
export function newStopCell(): SharedArrayBuffer | null {
  return canShareMemory() ? new SharedArrayBuffer(4) : null;
}

export function stop(cell: SharedArrayBuffer): void {
  Atomics.store(new Int32Array(cell), 0, 1);
}

export function stopped(cell: SharedArrayBuffer): boolean {
  return Atomics.load(new Int32Array(cell), 0) !== 0;
}

export function isStopCell(v: unknown): v is SharedArrayBuffer {
  return typeof SharedArrayBuffer === "function" && v instanceof SharedArrayBuffer && v.byteLength === 4;
}
