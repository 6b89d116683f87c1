import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { configureSettings } from "../../../data/settings";
import { createAnalysisCache } from "../../../data/transfer/analysisCache";
import { artifactFileText } from "../../../data/transfer/artifactFile";
import { uploadComputeResult } from "../../../data/transfer/computeResultUpload";
import { createShareLink, openShareLink, pageAddressBase } from "../../../data/transfer/shareLink";
import { serviceCall, ServiceUnavailableError, setServiceFetch } from "../../../data/transfer/webService";
import { artifact } from "../helpers/artifacts";
import { recordNotifications } from "../helpers/recordingNotifier";
import { stores } from "../helpers/stores";

interface Call {
  url: string;
  init: RequestInit;
}

/** A fake web service: answers by path, records the calls. */
function fakeService(answer: (url: string, init: RequestInit) => Response | Promise<Response>) {
  const calls: Call[] = [];
  setServiceFetch(async (url, init) => {
    calls.push({ url, init });
    return answer(url, init);
  });
  return calls;
}

const json = (body: unknown, status = 200) => new Response(JSON.stringify(body), { status, statusText: status === 200 ? "OK" : "Bad" });

beforeEach(() => configureSettings({ serviceBase: "http://service.test", productAddress: "https://zelo.test" }));
afterEach(() => {
  configureSettings({ serviceBase: "", productAddress: "" });
  vi.useRealTimers();
});

describe("web service", () => {
  it("fails at once, without a request, when no service is configured", async () => {
    configureSettings({ serviceBase: "" });
    const calls = fakeService(() => json({}));
    await expect(serviceCall({ method: "GET", path: "repo/x" })).rejects.toBeInstanceOf(ServiceUnavailableError);
    expect(calls).toEqual([]);
  });

  it("gives up after 60 s", async () => {
    vi.useFakeTimers();
    fakeService((_url, init) => new Promise((_resolve, reject) => init.signal!.addEventListener("abort", () => reject(new Error("aborted")))));
    const call = serviceCall({ method: "GET", path: "compute_result/analysis" });
    const outcome = expect(call).rejects.toThrow(/within 60 s/);
    await vi.advanceTimersByTimeAsync(59_999);
    await vi.advanceTimersByTimeAsync(1);
    await outcome;
  });
});

describe("share links", () => {
  it("uploads the export text and forms the link from the returned code", async () => {
    const rec = recordNotifications();
    const d = stores();
    d.artifacts.addArtifact(artifact());
    const calls = fakeService(() => json({ code: "ab/c d" }));
    expect(await createShareLink(d.artifacts)).toBe("https://zelo.test/import?type=artifact&code=ab%2Fc%20d");
    expect(calls[0]!.url).toBe("http://service.test/api/repo/create");
    expect(calls[0]!.init.body).toBe(artifactFileText(d.artifacts));
    expect((calls[0]!.init.headers as Record<string, string>)["Content-Type"]).toBe("text/plain");
    expect(rec.notes).toEqual(["Creating: Zelo is creating share link"]);
  });

  it.each([
    ["another status", () => json({ code: "x" }, 500)],
    ["an unreachable service", () => Promise.reject(new TypeError("fetch failed"))],
  ])("shows no link and no message on %s", async (_w, answer) => {
    const rec = recordNotifications();
    fakeService(answer);
    expect(await createShareLink(stores().artifacts)).toBeNull();
    expect(rec.errors).toEqual([]);
  });

  it("forms the link's start from the page: the host's root, or for the web build its folder and the hash", () => {
    const cases: [pathname: string, web: boolean, base: string][] = [
      ["/", false, "https://h.test"],
      ["/artifacts", false, "https://h.test"],
      ["/", true, "https://h.test/#"],
      ["/games/zelo/", true, "https://h.test/games/zelo/#"],
      ["/games/zelo/index.html", true, "https://h.test/games/zelo/#"],
    ];
    for (const [pathname, web, base] of cases) expect(pageAddressBase({ origin: "https://h.test", pathname }, web), pathname).toBe(base);
  });

  it("opens the home page for another type and keeps the code inside one path segment", async () => {
    recordNotifications();
    const calls = fakeService(() => json({ content: JSON.stringify({ flower: [artifact()] }) }));
    const d = stores();
    expect(await openShareLink(d, { type: "preset", code: "x" })).toBe("home");
    expect(await openShareLink(d, { type: "artifact" })).toBe("home");
    expect(await openShareLink(d, { type: "artifact", code: "../../admin?x=1" })).toBe("artifact");
    expect(calls.map((c) => c.url)).toEqual(["http://service.test/api/repo/..%2F..%2Fadmin%3Fx%3D1"]);
  });

  it("asks before importing over a collection; \"否\" leaves it untouched", async () => {
    const rec = recordNotifications();
    rec.answer = false;
    fakeService(() => json({ content: JSON.stringify({ head: [artifact({ position: "head", mainTag: { name: "critical", value: 0.311 } })] }) }));
    const d = stores();
    const mine = d.artifacts.addArtifact(artifact());
    expect(await openShareLink(d, { type: "artifact", code: "c" })).toBe("artifact");
    expect(rec.confirms[0]).toMatchObject({ message: "检测到本地存在圣遗物，是否继续导入", options: { title: "注意", confirmText: "是", cancelText: "否" } });
    expect(d.artifacts.allRecords().map((a) => a.id)).toEqual([mine]);

    rec.answer = true;
    await openShareLink(d, { type: "artifact", code: "c" });
    // Confirmed: artifacts absent from the shared file are removed.
    expect(d.artifacts.allRecords().map((a) => a.position)).toEqual(["head"]);
  });

  it("logs an unknown code and opens the artifacts page unchanged", async () => {
    const rec = recordNotifications();
    fakeService(() => json({}, 404));
    const d = stores();
    expect(await openShareLink(d, { type: "artifact", code: "gone" })).toBe("artifact");
    expect(rec.log.some((l) => l.includes("status 404"))).toBe(true);
    expect(rec.errors).toEqual([]);
  });
});

describe("analysis cache", () => {
  it("keeps an answer for an hour, then fetches again", async () => {
    let now = 0;
    let n = 0;
    const calls = fakeService(() => json({ success: true, msg: "", data: { n: ++n } }));
    const cache = createAnalysisCache(() => now);
    expect(await cache.get()).toEqual({ n: 1 });
    now = 3_599_999;
    expect(await cache.get()).toEqual({ n: 1 });
    now = 3_600_000 + 1;
    expect(await cache.get()).toEqual({ n: 2 });
    expect(calls.map((c) => c.url)).toEqual(Array(2).fill("http://service.test/api/compute_result/analysis"));
  });

  it.each([
    ["another status", () => new Response("", { status: 503, statusText: "Service Unavailable" }), "Service Unavailable"],
    ["success false", () => json({ success: false, msg: "no data yet", data: {} }), "no data yet"],
    ["no data", () => json({ success: true }), ""],
  ])("fails on %s with the service's text", async (_w, answer, message) => {
    fakeService(answer);
    await expect(createAnalysisCache().get()).rejects.toThrow(new Error(message));
  });
});

describe("result upload", () => {
  it("sends only for collections with at least 100 level-20 artifacts, and swallows failures", async () => {
    recordNotifications();
    const calls = fakeService(() => Promise.reject(new TypeError("offline")));
    const config = { character: {} as never, weapon: {} as never, buffs: [], target_function: {} as never };
    await uploadComputeResult(99, config, []);
    expect(calls).toHaveLength(0);
    await expect(uploadComputeResult(100, config, [])).resolves.toBeUndefined();
    expect(JSON.parse(calls[0]!.init.body as string)).toEqual({ config: { buffs: [] , character: {}, weapon: {}, target_function: {} }, result_artifacts: [] });
  });
});
