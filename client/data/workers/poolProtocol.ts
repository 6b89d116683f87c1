import type { EngineProgress } from "../engine/api";

// Messages between the page and a pooled engine worker. A pooled worker
// loads its engine once, says "ready", and then serves calls one after the
// other for as long as the page keeps it.

/** Page to worker: call `operation` ("Namespace.operation") with `args`. */
export type CallMessage = { type: "call"; id: number; operation: string; args: unknown[] };

/** Worker to page. An error without an id is a failed engine load. */
export type PoolReply =
  | { type: "ready" }
  | { type: "progress"; id: number; progress: EngineProgress }
  | { type: "answer"; id: number; result: unknown }
  | { type: "error"; id?: number; message: string };

export function isCall(v: unknown): v is CallMessage {
  const m = v as Partial<CallMessage> | null;
  return typeof m === "object" && m !== null && m.type === "call" && typeof m.id === "number" &&
    typeof m.operation === "string" && Array.isArray(m.args);
}
