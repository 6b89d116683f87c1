import { describe, expect, it } from "vitest";
import { mergeIdLists, mergeKeyed } from "../../../data/storage/mergeRecords";
import { mergeStored } from "../../../data/account/recordForms";

interface R {
  id: string;
  v: number;
}
const r = (id: string, v = 0): R => ({ id, v });
const keyOf = (x: R) => x.id;

describe("mergeKeyed", () => {
  it.each<[string, R[], R[], R[], R[]]>([
    ["nothing changed", [r("a")], [r("a")], [r("a")], [r("a")]],
    ["ours added", [r("a")], [r("a"), r("b")], [r("a")], [r("a"), r("b")]],
    ["theirs added, after ours", [r("a")], [r("a"), r("o")], [r("a"), r("t")], [r("a"), r("o"), r("t")]],
    ["ours removed", [r("a"), r("b")], [r("b")], [r("a"), r("b")], [r("b")]],
    ["theirs removed", [r("a"), r("b")], [r("a"), r("b")], [r("b")], [r("b")]],
    ["ours changed", [r("a")], [r("a", 1)], [r("a")], [r("a", 1)]],
    ["theirs changed", [r("a")], [r("a")], [r("a", 2)], [r("a", 2)]],
    ["both changed: ours wins", [r("a")], [r("a", 1)], [r("a", 2)], [r("a", 1)]],
    ["ours removed what theirs changed: kept", [r("a")], [], [r("a", 2)], [r("a", 2)]],
    ["theirs removed what ours changed: kept", [r("a")], [r("a", 1)], [], [r("a", 1)]],
    ["both removed", [r("a")], [], [], []],
  ])("%s", (_what, base, ours, theirs, expected) => {
    expect(mergeKeyed(base, ours, theirs, keyOf)).toEqual(expected);
  });
});

describe("mergeIdLists", () => {
  it.each<[string, number[], number[], number[], number[]]>([
    ["both added", [1], [1, 2], [1, 3], [1, 2, 3]],
    ["theirs removed, ours added", [1, 2], [1, 2, 4], [2], [2, 4]],
    ["ours removed, theirs kept", [1, 2], [2], [1, 2], [2]],
  ])("%s", (_what, base, ours, theirs, expected) => {
    expect(mergeIdLists(base, ours, theirs)).toEqual(expected);
  });
});

describe("mergeStored", () => {
  it("merges artifacts by id across slots, keeping records of older versions that have no id", () => {
    const base = { flower: [{ id: 1, level: 0 }], feather: [], sand: [], cup: [], head: [] };
    const ours = { flower: [{ id: 1, level: 4 }], feather: [{ id: 2, level: 0 }], sand: [], cup: [], head: [] };
    const theirs = { flower: [{ id: 1, level: 0 }, { level: 20 }], feather: [], sand: [], cup: [], head: [{ id: 3, level: 0 }] };
    expect(mergeStored("artifacts", base, ours, theirs)).toEqual({
      flower: [{ id: 1, level: 4 }, { level: 20 }],
      feather: [{ id: 2, level: 0 }],
      sand: [],
      cup: [],
      head: [{ id: 3, level: 0 }],
    });
  });

  it("merges presets by name and a folder's title and children from both sides", () => {
    expect(mergeStored("presets", { a: { n: 1 } }, { a: { n: 1 }, b: { n: 2 } }, { c: { n: 3 } })).toEqual({ b: { n: 2 }, c: { n: 3 } });
    const dir = (title: string, children: number[]) => ({ id: 0, dir: true, title, children });
    expect(mergeStored("kumi", [dir("x", [5])], [dir("renamed", [5, 6])], [dir("x", [7])])).toEqual([dir("renamed", [6, 7])]);
  });
});
