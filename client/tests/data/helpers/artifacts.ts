import type { ArtifactInput } from "../../../data/artifact/record";
import { SET_KEYS, setSlots } from "../../../data/artifact/setTable";
import { SLOTS } from "../../../data/artifact/slots";
import { SUB_STAT_KEYS, rollTiers, STATS } from "../../../data/artifact/stats";

/** A piece the game gives: a main stat named by `overrides` takes the place of the same sub stat (the game never rolls both). */
export function artifact(overrides: Partial<ArtifactInput> = {}): ArtifactInput {
  const a = plainArtifact(overrides);
  if (!overrides.normalTags) a.normalTags = a.normalTags.map((s) => (s.name === a.mainTag.name ? { name: "recharge", value: 0.065 } : s));
  return a;
}

function plainArtifact(overrides: Partial<ArtifactInput>): ArtifactInput {
  return {
    setName: "crimsonWitch",
    position: "flower",
    mainTag: { name: "lifeStatic", value: 4780 },
    normalTags: [
      { name: "critical", value: 0.039 },
      { name: "criticalDamage", value: 0.14 },
      { name: "attackPercentage", value: 0.053 },
      { name: "elementalMastery", value: 19 },
    ],
    level: 20,
    star: 5,
    ...overrides,
  };
}

/** A small deterministic generator, so that large fixtures are the same every run. */
export function seeded(seed: number): () => number {
  let s = seed >>> 0;
  return () => {
    s = (s + 0x6d2b79f5) >>> 0;
    let t = s;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

/** `n` varied, valid artifacts of every set, slot, rarity and level. */
export function collection(n: number, seed = 1): ArtifactInput[] {
  const rnd = seeded(seed);
  const pick = <T>(list: readonly T[]): T => list[Math.floor(rnd() * list.length)]!;
  const out: ArtifactInput[] = [];
  for (let i = 0; i < n; i++) {
    const setName = pick(SET_KEYS);
    const slotKey = pick(setSlots(setName));
    const slot = SLOTS.find((s) => s.key === slotKey)!;
    const main = pick(slot.mainStats);
    const star = pick([4, 5]);
    const subs = SUB_STAT_KEYS.filter((k) => k !== main)
      .sort(() => rnd() - 0.5)
      .slice(0, 2 + Math.floor(rnd() * 3))
      .map((name) => ({ name, value: pick(rollTiers(name, star)) }));
    out.push({
      setName,
      position: slot.key,
      mainTag: { name: main, value: star === 5 ? STATS.get(main)!.mainMax5 : STATS.get(main)!.mainMax4 },
      normalTags: subs,
      level: Math.floor(rnd() * (star * 4 + 1)),
      star,
      omit: rnd() < 0.1,
      ...(rnd() < 0.05 ? { equip: pick(["HuTao", "Xingqiu", "Bennett"]) } : {}),
      ...(rnd() < 0.05 ? { scannerNote: `extra ${i}` } : {}),
    });
  }
  return out;
}
