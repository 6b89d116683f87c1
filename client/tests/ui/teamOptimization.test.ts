import { describe, expect, it } from "vitest";
import type { ArtifactRecord } from "../../data/artifact/record";
import { tableOnlyCatalogue } from "../../data/preset/catalogue";
import type { PresetEntry, PresetItem } from "../../data/preset/presetItem";
import {
  addMember,
  choosePreset,
  freshMembers,
  MAX_MEMBERS,
  memberArtifacts,
  memberAttributeRequest,
  removeMember,
  resolveMembers,
  TOO_MANY_MEMBERS_TEXT,
} from "../../ui/pages/team-optimization/team";

const NO_FILTER = { include: [], exclude: [], excludeRainbow: false };

function art(id: number, position: ArtifactRecord["position"], setName = "gladiatorFinale"): ArtifactRecord {
  return { setName, position, mainTag: { name: "lifeStatic", value: 717 }, normalTags: [], level: 20, star: 5, omit: false, id, contentHash: String(id) };
}

function preset(name: string, extra: Partial<PresetItem> = {}): PresetEntry {
  const item = {
    name: "",
    character: { name: "Amber", level: 90, ascend: false, constellation: 0, skill1: 7, skill2: 7, skill3: 7, params: "NoConfig" },
    weapon: { name: "PolarStar", level: 90, ascend: false, refine: 1, params: "NoConfig" },
    targetFunction: { name: "AmberDefault", params: "NoConfig" },
    ...extra,
  } as PresetItem;
  return { name, item, version: 3 };
}

describe("team members", () => {
  it("starts with one empty member of weight 1, adds up to eight of weight 1, then refuses with the message", () => {
    const m = freshMembers();
    expect(m).toEqual({ presets: [""], weights: [1], setFilters: [NO_FILTER] });
    for (let i = 1; i < MAX_MEMBERS; i++) expect(addMember(m)).toBeNull();
    expect(m.presets).toHaveLength(8);
    expect(addMember(m)).toBe(TOO_MANY_MEMBERS_TEXT);
    expect(m.presets).toHaveLength(8);
    expect(m.weights).toEqual(Array(8).fill(1));
    expect(m.setFilters).toEqual(Array(8).fill(NO_FILTER));
  });

  it("removes a member with its weight and set filter, but never the only one", () => {
    const f = (name: string) => ({ include: [{ name, pieces: 4 as const }], exclude: [], excludeRainbow: false });
    const m = { presets: ["a", "b", "c"], weights: [0.1, 0.2, 0.3], setFilters: [f("a"), f("b"), f("c")] };
    removeMember(m, 1);
    expect(m).toEqual({ presets: ["a", "c"], weights: [0.1, 0.3], setFilters: [f("a"), f("c")] });
    removeMember(m, 0);
    removeMember(m, 0);
    expect(m).toEqual({ presets: ["c"], weights: [0.3], setFilters: [f("c")] });
  });

  it.each([
    ["a member without a preset", ["x", ""]],
    ["a preset deleted after being chosen", ["x", "gone"]],
  ])("refuses to start with %s", (_, names) => {
    const store = new Map([["x", preset("x")]]);
    expect(resolveMembers({ presets: names, weights: [1, 1], setFilters: [NO_FILTER, NO_FILTER] }, (n) => store.get(n))).toBeNull();
  });

  it("the same preset may serve two members, each with its own weight and set filter", () => {
    const p = preset("x");
    const rainbow = { ...NO_FILTER, excludeRainbow: true };
    const team = resolveMembers({ presets: ["x", "x"], weights: [1, 0.5], setFilters: [NO_FILTER, rainbow] }, (n) => (n === "x" ? p : undefined));
    expect(team).toEqual([
      { item: p.item, weight: 1, setFilter: NO_FILTER },
      { item: p.item, weight: 0.5, setFilter: rainbow },
    ]);
  });

  it("a chosen preset brings its own set filter to the member, to be changed on the page; one without brings an empty one", () => {
    const own = { include: [{ name: "crimsonWitch", pieces: 4 as const }], exclude: [], excludeRainbow: true };
    const store = new Map([
      ["with", preset("with", { constraint: { setFilter: own } })],
      ["without", preset("without")],
    ]);
    const m = freshMembers();
    addMember(m);
    choosePreset(m, 1, "with", (n) => store.get(n));
    expect(m).toEqual({ presets: ["", "with"], weights: [1, 1], setFilters: [NO_FILTER, own] });
    m.setFilters[1]!.excludeRainbow = false;
    expect(store.get("with")!.item.constraint!.setFilter!.excludeRainbow).toBe(true);
    choosePreset(m, 1, "without", (n) => store.get(n));
    expect(m.setFilters[1]).toEqual(NO_FILTER);
  });
});

describe("team solutions", () => {
  it("shows a member's artifacts in slot order, leaving out empty slots and deleted artifacts", () => {
    const store = new Map([art(1, "head"), art(2, "flower"), art(3, "cup")].map((a) => [a.id, a]));
    const shown = memberArtifacts({ head: 1, goblet: 3, flower: 2, sand: 99 }, (id) => store.get(id));
    expect(shown.map((a) => a.id)).toEqual([2, 3, 1]);
    expect(memberArtifacts(undefined, (id) => store.get(id))).toEqual([]);
  });

  it("asks for a member's panel with its preset's set-up, its switched-on buffs and its artifacts in engine form", () => {
    const p = preset("x", {
      buffs: [
        { name: "On", config: "NoConfig", lock: false },
        { name: "Off", config: "NoConfig", lock: true },
      ],
      artifactEffectMode: "custom",
      artifactConfig: { config_crimson_witch_of_flames: { level: 3 } },
    });
    const req = memberAttributeRequest(tableOnlyCatalogue(), p, [art(5, "cup", "crimsonWitch")]);
    expect(req.character).toEqual(p.item.character);
    expect(req.weapon).toEqual(p.item.weapon);
    expect(req.buffs).toEqual([{ name: "On", config: "NoConfig" }]);
    expect(req.artifacts).toEqual([expect.objectContaining({ id: 5, slot: "Goblet", set_name: "CrimsonWitchOfFlames" })]);
    expect(req.artifact_config!.config_crimson_witch_of_flames).toEqual({ level: 3 });
    // Every other set with options is present at its defaults.
    expect(Object.keys(req.artifact_config!).length).toBeGreaterThan(10);
  });
});
