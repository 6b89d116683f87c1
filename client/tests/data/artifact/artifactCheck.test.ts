// The one artifact check through the interface's paths: the scanners' format
// reader, the program's own file, the store's changes and a stored collection
// from an earlier version. The cases are the table the engine's request
// decoder and command-line converter are tested with: the same pieces are
// refused with the same words.
import { readFileSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { describe, expect, it } from "vitest";
import { importArtifacts } from "../../../data/artifact/importArtifacts";
import type { ArtifactInput } from "../../../data/artifact/record";
import { buildSingleOptimizeRequest } from "../../../data/workers/requests";
import { goodToBatch, recordToGood } from "../../../data/transfer/goodFormat";
import { stores } from "../helpers/stores";

interface Case {
  what: string;
  record: Partial<ArtifactInput>;
  reason: string;
  good: boolean;
  form?: boolean;
}
const table = JSON.parse(readFileSync(fileURLToPath(new URL("../../../../tests/fixtures/bad_artifacts.json", import.meta.url)), "utf8")) as {
  fine: ArtifactInput[];
  cases: Case[];
  accepted: { what: string; record: Partial<ArtifactInput> }[];
};
const overFine = (fields: Partial<ArtifactInput>): ArtifactInput => ({ ...table.fine[0]!, ...fields });
const ownFile = (...records: ArtifactInput[]) => {
  const lists: Record<string, ArtifactInput[]> = { flower: [], feather: [], sand: [], cup: [], head: [] };
  for (const r of records) lists[r.position]!.push(r);
  return lists;
};
const goodFile = (...records: ArtifactInput[]) => ({ format: "GOOD", version: 2, source: "t", artifacts: records.map((r) => recordToGood(r, "")) });
const count = (batch: Record<string, unknown[]>) => Object.values(batch).reduce((n, l) => n + l.length, 0);

describe("the artifact check", () => {
  it.each(table.cases.filter((c) => c.good).map((c) => [c.what, c] as const))("the scanners' reader leaves out %s by name, the rest read", (_w, c) => {
    const { batch, refused } = goodToBatch(goodFile(...table.fine, overFine(c.record)));
    expect(count(batch)).toBe(table.fine.length);
    expect(refused).toHaveLength(1);
    expect(refused[0]!.reason).toBe(c.reason);
    expect(refused[0]!.entry).toBe(`artifacts[${table.fine.length}]`);
    expect(refused[0]!.piece).toBe(`GladiatorsFinale ${recordToGood(overFine(c.record), "").slotKey} +${overFine(c.record).level}`);
  });

  const checked = table.cases.filter((c) => !c.form);
  it.each(checked.map((c) => [c.what, c] as const))("an own file's %s is left out by name, the collection otherwise untouched", (_w, c) => {
    const d = stores();
    d.artifacts.addArtifact(table.fine[1]!);
    const result = importArtifacts(d, ownFile(...table.fine, overFine(c.record)), false, false);
    expect(result.refused.map((r) => r.reason)).toEqual([c.reason]);
    expect(result.add).toBe(table.fine.length - 1);
    expect(result.skip).toBe(1);
    expect(d.artifacts.artifactsCount.value).toBe(table.fine.length);
  });

  it.each(checked.map((c) => [c.what, c] as const))("the store refuses to keep %s, by adding or by changing", (_w, c) => {
    const d = stores();
    expect(() => d.artifacts.addArtifact(overFine(c.record))).toThrow(`not a valid artifact: ${c.reason}`);
    const id = d.artifacts.addArtifact(table.fine[0]!);
    expect(() => d.artifacts.updateArtifact(id, c.record)).toThrow(c.reason);
    expect(d.artifacts.getArtifact(id)).toMatchObject(table.fine[0]!);
  });

  it.each(table.accepted.map((c) => [c.what, c] as const))("every path keeps %s", (_w, c) => {
    expect(goodToBatch(goodFile(overFine(c.record))).refused).toEqual([]);
    const d = stores();
    expect(importArtifacts(d, ownFile(overFine(c.record)), false, false).refused).toEqual([]);
    expect(d.artifacts.artifactsCount.value).toBe(1);
  });

  it("keeps a damaged piece stored by an earlier version, counts and marks it, and leaves it out of optimisations", () => {
    const d = stores();
    const bad = table.cases.find((c) => c.what.startsWith("crit rate"))!;
    d.artifacts.init({ ...ownFile(...table.fine.map((r, i) => ({ ...r, id: i + 1 })), { ...overFine(bad.record), id: 99, position: "feather", mainTag: { name: "attackStatic", value: 311 } }) });
    expect(d.artifacts.artifactsCount.value).toBe(table.fine.length + 1);
    expect(d.artifacts.damagedCount.value).toBe(1);
    expect(d.artifacts.damaged.value.get(99)?.value).toBe("CriticalRate 5");
    const preset = { character: { name: "HuTao" }, weapon: { name: "StaffOfHoma" }, targetFunction: { name: "HuTaoDefault", params: {} } } as never;
    const { artifacts } = buildSingleOptimizeRequest(preset, d.artifacts, d.kumi);
    expect(artifacts.map((a) => a.id).sort()).toEqual([1, 2]);
    expect(d.artifacts.allEngineArtifacts().map((a) => a.id)).not.toContain(99);
  });
});
