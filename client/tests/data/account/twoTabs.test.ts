import { afterEach, describe, expect, it } from "vitest";
import type { ArtifactRecord } from "../../../data/artifact/record";
import { DEFAULT_DIR_ID, type KumiDir } from "../../../data/kumi/kumiStore";
import type { PresetItem } from "../../../data/preset/presetItem";
import { accountKey } from "../../../data/storage/keys";
import { artifact } from "../helpers/artifacts";
import { recordNotifications } from "../helpers/recordingNotifier";
import { openPages, settlePages, tabHub, type Page } from "../helpers/tabs";

let pages: Page[] = [];
afterEach(() => pages.forEach((p) => p.stop()));

async function two(delivering: boolean): Promise<[Page, Page]> {
  recordNotifications();
  pages = await openPages(2, tabHub(delivering));
  return [pages[0]!, pages[1]!];
}

async function storedArtifacts(page: Page): Promise<ArtifactRecord[]> {
  const saved = (await page.ctx.backend.getItem(accountKey("artifacts", 1))) as Record<string, ArtifactRecord[]>;
  return Object.values(saved).flat();
}

const ids = (list: { id: number }[]) => list.map((a) => a.id).sort();

function preset(name: string): PresetItem {
  return {
    name,
    character: { name: "HuTao", level: 90, ascend: false, constellation: 0, skill1: 8, skill2: 8, skill3: 8, params: "NoConfig" },
    weapon: { name: "StaffOfHoma", level: 90, ascend: false, refine: 1, params: "NoConfig" },
    targetFunction: { name: "AmberDefault", params: "NoConfig" },
    buffs: [],
  } as unknown as PresetItem;
}

// Each case runs with the channel working (the other tab merges as soon as it hears)
// and with every message lost (only the merge before each write protects the data).
describe.each([
  ["tabs told of each write", true],
  ["tabs told nothing", false],
])("two tabs on one store, %s", (_how, delivering) => {
  it("keeps the artifacts both tabs added", async () => {
    const [a, b] = await two(delivering);
    const x = a.ctx.artifacts.addArtifact(artifact());
    await settlePages(pages);
    const y = b.ctx.artifacts.addArtifact(artifact({ level: 16 }));
    await settlePages(pages);
    expect(ids(await storedArtifacts(a))).toEqual([x, y].sort());
    expect(ids(b.ctx.artifacts.allRecords())).toEqual([x, y].sort());
    if (delivering) expect(ids(a.ctx.artifacts.allRecords())).toEqual([x, y].sort());
  });

  it("does not bring back an artifact the other tab removed, and keeps the other tab's edit", async () => {
    const [a, b] = await two(delivering);
    const x = a.ctx.artifacts.addArtifact(artifact());
    const w = a.ctx.artifacts.addArtifact(artifact({ level: 12 }));
    await settlePages(pages);
    // Both tabs now hold x and w (b reloads them if it was not told).
    if (!delivering) {
      b.ctx.artifacts.addArtifact(artifact({ level: 4 }));
      await settlePages(pages);
    }
    a.ctx.artifacts.removeArtifact(x);
    a.ctx.artifacts.lockArtifact(w);
    await settlePages(pages);
    const z = b.ctx.artifacts.addArtifact(artifact({ level: 8 }));
    await settlePages(pages);
    const stored = await storedArtifacts(b);
    expect(stored.some((r) => r.id === x)).toBe(false);
    expect(stored.find((r) => r.id === w)?.omit).toBe(true);
    expect(stored.some((r) => r.id === z)).toBe(true);
    expect(b.ctx.artifacts.getArtifact(x)).toBeUndefined();
  });

  it("keeps a preset deleted after a reload that brought the stored presets up to date", async () => {
    const [a] = await two(delivering);
    // Stored in an older form: loading drops the options of a set the catalogue no longer has.
    const older = (name: string) => ({ ...preset(name), artifactConfig: { configRetiredSet: { level: 1 } } }) as unknown as PresetItem;
    a.ctx.presets.addOrOverwrite("kept", older("kept"));
    a.ctx.presets.addOrOverwrite("gone", older("gone"));
    await settlePages(pages);
    const [reloaded] = await openPages(1, tabHub(delivering));
    pages.push(reloaded!);
    expect(JSON.stringify(reloaded!.ctx.presets.getPreset("gone")?.item)).not.toEqual(JSON.stringify(older("gone")));
    reloaded!.ctx.presets.deletePreset("gone");
    await settlePages(pages);
    const stored = (await reloaded!.ctx.backend.getItem(accountKey("presets", 1))) as Record<string, unknown>;
    expect(Object.keys(stored).sort()).toEqual(["kept"]);
  });

  it("keeps the presets both tabs saved", async () => {
    const [a, b] = await two(delivering);
    a.ctx.presets.addOrOverwrite("first", preset("first"));
    await settlePages(pages);
    b.ctx.presets.addOrOverwrite("second", preset("second"));
    await settlePages(pages);
    const stored = (await a.ctx.backend.getItem(accountKey("presets", 1))) as Record<string, unknown>;
    expect(Object.keys(stored).sort()).toEqual(["first", "second"]);
    expect(b.ctx.presets.count.value).toBe(2);
  });

  it("keeps the combinations both tabs put in one folder", async () => {
    const [a, b] = await two(delivering);
    const first = a.ctx.kumi.createKumi(DEFAULT_DIR_ID, "first")!;
    await settlePages(pages);
    const second = b.ctx.kumi.createKumi(DEFAULT_DIR_ID, "second")!;
    await settlePages(pages);
    const stored = (await a.ctx.backend.getItem(accountKey("kumi", 1))) as (KumiDir | { id: number })[];
    const folder = stored.find((k) => k.id === DEFAULT_DIR_ID) as KumiDir;
    expect([...folder.children].sort()).toEqual([first, second].sort());
    expect(stored.some((k) => k.id === first) && stored.some((k) => k.id === second)).toBe(true);
  });
});

describe("two tabs changing one folder at once", () => {
  it("merges both tabs' changes of a folder's children when neither has heard of the other's", async () => {
    const [a, b] = await two(false);
    const first = a.ctx.kumi.createKumi(DEFAULT_DIR_ID, "first")!;
    const second = b.ctx.kumi.createKumi(DEFAULT_DIR_ID, "second")!;
    await settlePages(pages);
    const stored = (await a.ctx.backend.getItem(accountKey("kumi", 1))) as (KumiDir | { id: number })[];
    const folder = stored.find((k) => k.id === DEFAULT_DIR_ID) as KumiDir;
    expect([...folder.children].sort()).toEqual([first, second].sort());
  });
});
