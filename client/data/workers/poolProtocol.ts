import type { EngineProgress } from "../engine/api";
import { isMeetingPoint } from "./meetingPoint";
import { isStopCell } from "./stopCell";

// Messages between the page and a pooled engine worker. A pooled worker
// loads its engine once, says "ready", and then serves calls one after the
// other for as long as the page keeps it.

/**
 * The collection a call takes, inserted into its arguments at `at`. The
 * worker keeps the last collection it was sent under `key`: the page sends
 * the JSON `text` only when the worker does not hold that collection yet.
 */
export type KeptCollection = { at: number; key: number; text?: string };

/**
 * Page to worker: call `operation` ("Namespace.operation") with `args`.
 * `meeting`: the cell where the shares of one search meet (meetingPoint.ts);
 * `stop`: the run's stop cell (stopCell.ts).
 */
export type CallMessage = {
  type: "call";
  id: number;
  operation: string;
  args: unknown[];
  collection?: KeptCollection;
  meeting?: SharedArrayBuffer;
  stop?: SharedArrayBuffer;
};

/** Worker to page. An error without an id is a failed engine load. */
export type PoolReply =
  | { type: "ready" }
  | { type: "progress"; id: number; progress: EngineProgress }
  | { type: "answer"; id: number; result: unknown }
  | { type: "error"; id?: number; message: string };

function isKeptCollection(v: unknown): v is KeptCollection {
  const c = v as Partial<KeptCollection> | null;
  return typeof c === "object" && c !== null && Number.isInteger(c.at) && c.at! >= 0 && typeof c.key === "number" &&
    (c.text === undefined || typeof c.text === "string");
}

export function isCall(v: unknown): v is CallMessage {
  const m = v as Partial<CallMessage> | null;
  return typeof m === "object" && m !== null && m.type === "call" && typeof m.id === "number" &&
    typeof m.operation === "string" && Array.isArray(m.args) && (m.collection === undefined || isKeptCollection(m.collection)) &&
    (m.meeting === undefined || isMeetingPoint(m.meeting)) &&
    (m.stop === undefined || isStopCell(m.stop));
}
