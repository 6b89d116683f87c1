import { settings } from "../settings";

export const SERVICE_TIME_LIMIT_MS = 60_000;

export type FetchLike = (input: string, init: RequestInit) => Promise<Response>;

let fetchImpl: FetchLike = (input, init) => fetch(input, init);

/** Tests hand in a fake transport; nothing here reaches the network in tests. */
export function setServiceFetch(f: FetchLike): void {
  fetchImpl = f;
}

/** No web service is configured, or it did not answer in time. */
export class ServiceUnavailableError extends Error {
  constructor(message: string) {
    super(message);
    this.name = "ServiceUnavailableError";
  }
}

/** Address of a path below the service's "/api/"; `null` when no service is configured. */
export function serviceUrl(path: string): string | null {
  const base = settings.serviceBase.replace(/\/+$/, "");
  return base ? `${base}/api/${path.replace(/^\/+/, "")}` : null;
}

export interface ServiceRequest {
  method: "GET" | "POST";
  path: string;
  body?: string;
  contentType?: string;
}

/** One request to the web service, abandoned after 60 s. */
export async function serviceCall(req: ServiceRequest): Promise<Response> {
  const url = serviceUrl(req.path);
  if (url === null) throw new ServiceUnavailableError("no web service is configured");
  const controller = new AbortController();
  const timer = setTimeout(() => controller.abort(), SERVICE_TIME_LIMIT_MS);
  try {
    return await fetchImpl(url, {
      method: req.method,
      body: req.body,
      headers: req.contentType ? { "Content-Type": req.contentType } : undefined,
      signal: controller.signal,
    });
  } catch (e) {
    if (controller.signal.aborted) throw new ServiceUnavailableError(`no answer from ${url} within 60 s`);
    throw e;
  } finally {
    clearTimeout(timer);
  }
}
