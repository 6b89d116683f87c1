export interface BackendMeta {
  version: number;
  lastModified: number;
}

export const BACKEND_META_VERSION = 1;

export function newMeta(now: number = Date.now()): BackendMeta {
  return { version: BACKEND_META_VERSION, lastModified: now };
}

export function sameMeta(a: BackendMeta | null, b: BackendMeta | null): boolean {
  if (a === null || b === null) return a === b;
  return a.version === b.version && a.lastModified === b.lastModified;
}

export function isBackendMeta(v: unknown): v is BackendMeta {
  return (
    typeof v === "object" &&
    v !== null &&
    typeof (v as BackendMeta).version === "number" &&
    typeof (v as BackendMeta).lastModified === "number"
  );
}
