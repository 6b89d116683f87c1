import { beforeEach, describe, expect, it } from "vitest";
import { emptyBySlot } from "../../../data/artifact/artifactStore";
import { setIdRandom } from "../../../data/artifact/identity";
import { importArtifacts, importArtifactText, type Pace } from "../../../data/artifact/importArtifacts";
import { answerPrepare, ENTRIES_PER_MESSAGE, type PrepareAnswer, type PrepareRequest } from "../../../data/artifact/importWorkerBody";
import type { PrepareWorker, PrepareWorkerFactory } from "../../../data/artifact/prepareOffPage";
import type { ArtifactInput } from "../../../data/artifact/record";
import { plainCopy } from "../../../data/plainCopy";
import { FormatProblemError } from "../../../data/transfer/formatProblem";
import { goodFile, goodToBatch } from "../../../data/transfer/goodFormat";
import { artifact, collection, seeded } from "../helpers/artifacts";
import { recordNotifications } from "../helpers/recordingNotifier";
import { stores } from "../helpers/stores";

// Keeps the imports' diagnostics out of the output.
beforeEach(() => {
  recordNotifications();
});

function zeloText(entries: ArtifactInput[]): string {
  const b = { version: "1", ...emptyBySlot() } as Record<string, unknown>;
  for (const e of entries) (b[e.position] as unknown[]).push(e);
  return JSON.stringify(b);
}

const goodText = (entries: ArtifactInput[]) => JSON.stringify(goodFile(entries, (a) => (typeof a.equip === "string" ? a.equip : "")));

/** A worker run in place: messages are cloned both ways and delivered later, as a real one's are. */
function inPlaceWorker(log: PrepareAnswer[] = []): PrepareWorkerFactory {
  return () => {
    const w: PrepareWorker = {
      onmessage: null,
      onerror: null,
      terminate: () => undefined,
      postMessage(request: PrepareRequest) {
        setTimeout(() =>
          answerPrepare(structuredClone(request), (answer) => {
            log.push(answer);
            const data = structuredClone(answer);
            setTimeout(() => w.onmessage?.({ data }));
          }),
        );
      },
    };
    return w;
  };
}

/** A worker whose script cannot load. */
const failingWorker: PrepareWorkerFactory = () => {
  const w: PrepareWorker = {
    onmessage: null,
    onerror: null,
    terminate: () => undefined,
    postMessage: () => setTimeout(() => w.onerror?.({ message: "script failed to load" })),
  };
  return w;
};

const WORKERS: [string, PrepareWorkerFactory][] = [
  ["a worker", inPlaceWorker()],
  ["no worker", () => null],
  ["a worker that fails", failingWorker],
];

const quickPace = (onPause: () => void = () => undefined): Pace => {
  let t = 0;
  return { sliceMs: 5, now: () => t++, pause: async () => onPause() };
};

const upgraded = (list: ArtifactInput[]) => list.map((a) => ({ ...a, level: 20, normalTags: a.normalTags.map((s) => ({ ...s, value: s.value * 2 })) }));

describe("importArtifactText", () => {
  const base = collection(120, 3).filter((a) => a.level < 20);
  const cases: [string, ArtifactInput[], ArtifactInput[], boolean, boolean][] = [
    ["into an empty collection", [], collection(600, 5), false, false],
    ["the same file again, removing unseen", collection(60, 5), collection(200, 5), true, false],
    ["upgrades, additions and twins", base, [...upgraded(base.slice(0, 30)), ...collection(40, 9), ...collection(40, 9)], false, true],
    ["with entries of unknown sets", [], [...collection(20, 2), artifact({ setName: "noSuchSet" })], true, false],
  ];
  const table = WORKERS.flatMap(([how, worker]) => cases.map((c) => [how, ...c, worker] as const));

  it.each(table)("with %s, merges a file %s exactly as the one-go import of its batch", async (_how, _what, initial, entries, deleteUnseen, backup, worker) => {
    setIdRandom(seeded(11));
    const once = stores(initial);
    const onceResult = importArtifacts(once, JSON.parse(zeloText(entries)), deleteUnseen, backup);
    setIdRandom(seeded(11));
    const text = stores(initial);
    const imported = await importArtifactText(text, zeloText(entries), deleteUnseen, backup, quickPace(), worker);
    setIdRandom(Math.random);
    expect(imported).toEqual({ format: "zelo", result: onceResult, skipped: [] });
    // Same records, field order included: the stored text is the same too.
    expect(JSON.stringify(text.artifacts.allRecords())).toEqual(JSON.stringify(once.artifacts.allRecords()));
    expect(text.kumi.savedForm().map((k) => ({ ...k, title: k.title.replace(/\d+$/, "") }))).toEqual(
      once.kumi.savedForm().map((k) => ({ ...k, title: k.title.replace(/\d+$/, "") })),
    );
  });

  it.each(WORKERS)("with %s, reads a scan in the scanners' format as its converted batch", async (_how, worker) => {
    const scan = [...collection(300, 8), artifact({ equip: "HuTao" })];
    const file = JSON.parse(goodText(scan));
    file.artifacts.push({ ...file.artifacts[0], setKey: "NoSuchSet" });
    const { batch, skipped } = goodToBatch(file);
    setIdRandom(seeded(4));
    const once = stores();
    const onceResult = importArtifacts(once, batch, false, false);
    setIdRandom(seeded(4));
    const d = stores();
    const imported = await importArtifactText(d, JSON.stringify(file), false, false, quickPace(), worker);
    setIdRandom(Math.random);
    expect(imported).toEqual({ format: "good", result: onceResult, skipped });
    expect(skipped).toEqual([{ reason: "unknownSet", key: "NoSuchSet", count: 1 }]);
    expect(plainCopy(d.artifacts.allRecords())).toEqual(plainCopy(once.artifacts.allRecords()));
  });

  it("hands the entries over in parts, the collection's twins without digests", async () => {
    const log: PrepareAnswer[] = [];
    const stored = collection(100, 6);
    const d = stores(stored);
    const entries = [...stored, ...collection(2 * ENTRIES_PER_MESSAGE, 7)];
    const imported = await importArtifactText(d, zeloText(entries), false, false, quickPace(), inPlaceWorker(log));
    const parts = log.filter((a) => a.type === "entries");
    expect(parts.length).toBeGreaterThan(2);
    expect(parts.every((p) => p.entries.length <= ENTRIES_PER_MESSAGE)).toBe(true);
    const prepared = parts.flatMap((p) => p.entries);
    expect(prepared).toHaveLength(entries.length);
    expect(prepared.filter((p) => p.hash === undefined)).toHaveLength(imported.result.skip);
    expect(imported.result.skip).toBeGreaterThanOrEqual(100);
  });

  it.each<[string, string, Record<string, unknown>]>([
    ["not JSON", "{ flower: [", { code: "notJson" }],
    ["a bad entry", zeloText([artifact(), artifact({ level: 99 })]), { entry: "flower[1]", field: "level", code: "level" }],
    ["a bad scan", JSON.stringify({ format: "GOOD", version: 9, artifacts: [] }), { field: "version", code: "version" }],
  ])("refuses %s with its first problem, changing nothing", async (_what, text, problem) => {
    for (const [, worker] of WORKERS) {
      const d = stores([artifact()]);
      const before = d.artifacts.state.revision;
      const failure = await importArtifactText(d, text, true, false, quickPace(), worker).catch((e: unknown) => e);
      expect(failure).toBeInstanceOf(FormatProblemError);
      expect((failure as FormatProblemError).problem).toMatchObject(problem);
      expect([d.artifacts.artifactsCount.value, d.artifacts.state.revision]).toEqual([1, before]);
    }
  });

  it("sees an artifact added while the file was read, and skips its twin in the file", async () => {
    const twin = artifact({ level: 12 });
    const d = stores(collection(40, 1));
    let added = false;
    const result = await importArtifactText(d, zeloText([...collection(30, 4), twin]), false, false, quickPace(), () => {
      const w = inPlaceWorker()()!;
      const post = w.postMessage.bind(w);
      w.postMessage = (request) => {
        // Stored while the worker reads: its hash text was not among those handed over.
        if (!added) d.artifacts.addArtifact(twin);
        added = true;
        post(request);
      };
      return w;
    });
    expect(result.result.skip).toBe(1);
    expect(d.artifacts.allRecords().filter((a) => a.level === 12 && a.setName === twin.setName && a.position === twin.position)).toHaveLength(1);
  });

  it("decides again when the collection changes between deciding and changing it", async () => {
    // An empty collection takes no pause to index: the first pause is the one before the change.
    const d = stores();
    const twin = artifact({ level: 12 });
    let pauses = 0;
    const pace = quickPace(() => {
      if (pauses++ === 0) d.artifacts.addArtifact(twin);
    });
    const imported = await importArtifactText(d, zeloText([...collection(30, 4), twin]), true, false, pace, inPlaceWorker());
    expect(imported.result).toMatchObject({ skip: 1, add: 30, remove: 0 });
    expect(d.artifacts.artifactsCount.value).toBe(31);
  });
});
