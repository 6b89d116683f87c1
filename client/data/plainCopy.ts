import { toRaw } from "vue";

/**
 * Deep copy into plain objects and arrays. Store values are reactive proxies,
 * which neither structured clone (storage, workers) nor JSON round-trips keep
 * cheaply; this strips them.
 */
export function plainCopy<T>(value: T): T {
  return copy(value) as T;
}

function copy(value: unknown): unknown {
  const raw = typeof value === "object" && value !== null ? toRaw(value) : value;
  if (Array.isArray(raw)) return raw.map(copy);
  if (raw instanceof Map) return new Map([...raw].map(([k, v]) => [k, copy(v)]));
  if (raw !== null && typeof raw === "object") {
    const out: Record<string, unknown> = {};
    for (const [k, v] of Object.entries(raw)) {
      if (v !== undefined) out[k] = copy(v);
    }
    return out;
  }
  return raw;
}
