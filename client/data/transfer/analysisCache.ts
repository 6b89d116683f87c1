import { serviceCall } from "./webService";

export const ANALYSIS_MAX_AGE_MS = 3_600_000;

/** The character statistics of the web service, kept for an hour. */
export function createAnalysisCache<T = unknown>(now: () => number = Date.now) {
  let kept: { data: T; fetchedAt: number } | null = null;
  let pending: Promise<T> | null = null;

  async function fetchAnalysis(): Promise<T> {
    const res = await serviceCall({ method: "GET", path: "compute_result/analysis" });
    if (res.status !== 200) throw new Error(res.statusText);
    const body = (await res.json()) as { success?: unknown; msg?: unknown; data?: T };
    if (body.data === undefined || body.data === null || !body.success) {
      throw new Error(typeof body.msg === "string" ? body.msg : "");
    }
    kept = { data: body.data, fetchedAt: now() };
    return body.data;
  }

  return {
    get(): Promise<T> {
      if (kept && now() - kept.fetchedAt < ANALYSIS_MAX_AGE_MS) return Promise.resolve(kept.data);
      // Callers arriving while a fetch runs share it.
      pending ??= fetchAnalysis().finally(() => {
        pending = null;
      });
      return pending;
    },
  };
}
