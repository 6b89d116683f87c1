// Sub-stat values no sum of the game's roll tiers gives are flagged, never
// refused, and a value the game can give is never flagged.
import { readFileSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { describe, expect, it } from "vitest";
import { subStatRollsAt, subStatTiers } from "../../../data/artifact/artifactCheck";
import { reachableByRolls, suspiciousSubStats } from "../../../data/artifact/rollSums";
import { SUB_STAT_KEYS } from "../../../data/artifact/stats";
import { goodToBatch } from "../../../data/transfer/goodFormat";
import { filterArtifacts } from "../../../ui/pages/artifacts/slotFilter";
import { artifact } from "../helpers/artifacts";
import { stores } from "../helpers/stores";

// A feather (main stat ATK) with one sub stat of its rarity's top roll beside `sub`.
const piece = (sub: { name: string; value: number }, level = 20, star = 5) =>
  artifact({
    position: "feather",
    level,
    star,
    mainTag: { name: "attackStatic", value: star === 5 ? 311 : 232 },
    normalTags: [{ name: "recharge", value: star === 5 ? 0.065 : 0.052 }, sub],
  });

describe("sums of roll tiers", () => {
  it("reaches every sum of as many shown tiers as the level allows, for every sub stat and both rarities", () => {
    for (const key of SUB_STAT_KEYS) {
      for (const star of [4, 5]) {
        const tiers = subStatTiers(key, star)!;
        const most = subStatRollsAt(star === 5 ? 20 : 16);
        let sums = [0];
        for (let k = 1; k <= most; k++) {
          sums = sums.flatMap((s) => tiers.map((t) => s + t));
          // A sum as the game would show it: rounded to its unit.
          for (const s of new Set(sums.map((x) => Math.round(x * 1e6) / 1e6))) {
            expect(reachableByRolls(key, star, s, most), `${key} ${star}★ ${s} in ${k}`).toBe(true);
          }
        }
      }
    }
  });

  it.each([
    // Between two rolls' reach: above the largest single roll, below the smallest pair.
    ["critical", 0.056, 20, 5],
    ["attackPercentage", 0.07, 20, 5],
    ["elementalMastery", 30, 20, 5],
    ["lifeStatic", 250, 20, 5],
    ["lifeStatic", 350, 4, 5],
    ["defendStatic", 23, 16, 4],
    ["criticalDamage", 0.101, 8, 5],
  ])("flags %s %d at +%d (%d★)", (name, value, level, star) => {
    expect(suspiciousSubStats(piece({ name, value }, level, star))).toEqual([name]);
  });

  it.each([
    ["critical", 0.054, 20],
    ["critical", 0.105, 20],
    ["lifeStatic", 209, 0],
    ["lifeStatic", 478, 4], // 209 + 269
    ["elementalMastery", 16, 0],
    ["elementalMastery", 42, 8], // 19 + 23
    ["defendPercentage", 0.219, 20], // 7.3 * 3
  ])("does not flag %s %d at +%d", (name, value, level) => {
    expect(suspiciousSubStats(piece({ name, value }, level))).toEqual([]);
  });

  it("leaves a damaged piece to its own mark", () => {
    expect(suspiciousSubStats(piece({ name: "elementalMastery", value: 500 }, 0))).toEqual([]);
  });

  it("flags nothing of a real scan", () => {
    const scan = JSON.parse(readFileSync(fileURLToPath(new URL("../../../../tests/fixtures/good_scan.json", import.meta.url)), "utf8"));
    const pieces = Object.values(goodToBatch(scan).batch).flat();
    expect(pieces.length).toBeGreaterThan(40);
    expect(pieces.filter((p) => suspiciousSubStats(p).length > 0)).toEqual([]);
  });
});

describe("suspicious pieces in the store and on the artifacts page", () => {
  it("are counted and filtered, and still used by every computation", () => {
    const d = stores();
    d.artifacts.addArtifact(piece({ name: "elementalMastery", value: 42 }));
    d.artifacts.addArtifact(piece({ name: "elementalMastery", value: 30 }));
    const [fine, odd] = [...d.artifacts.state.artifacts.values()];
    expect(d.artifacts.suspiciousCount.value).toBe(1);
    expect(d.artifacts.suspicious.value.get(odd!.id)).toEqual(["elementalMastery"]);
    expect(d.artifacts.usableRecords().map((a) => a.id).sort()).toEqual([fine!.id, odd!.id].sort());
    const list = d.artifacts.artifactsByPosition.value.feather;
    expect(filterArtifacts(list, { sets: [], mainStats: [], onlyLevel16: true, onlySuspicious: true }).map((a) => a.id)).toEqual([odd!.id]);
    expect(filterArtifacts(list, { sets: [], mainStats: [], onlyLevel16: true }).map((a) => a.id)).toEqual([fine!.id, odd!.id]);
  });
});
