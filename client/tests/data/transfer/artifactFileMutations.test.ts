import { readFileSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { describe, expect, it } from "vitest";
import { artifactProblem } from "../../../data/artifact/validate";
import { artifactFileText, readAndImport } from "../../../data/transfer/artifactFile";
import { collection } from "../helpers/artifacts";
import { generator, mutate } from "../helpers/mutate";
import { recordNotifications } from "../helpers/recordingNotifier";
import { stores } from "../helpers/stores";

// Damaged files of both formats: an import either takes the file, storing
// only sound records, or refuses it with a reason and changes nothing; it
// never throws.

const FIXTURE = fileURLToPath(new URL("../../../../tests/fixtures/good_scan.json", import.meta.url));
const file = (text: string) => ({ text: async () => text });
const options = { deleteUnseen: false, backupImportFolder: false };

function zeloFile(): unknown {
  return JSON.parse(artifactFileText(stores(collection(12, 5)).artifacts));
}

function goodFile(): unknown {
  const scan = JSON.parse(readFileSync(FIXTURE, "utf8"));
  return { ...scan, artifacts: scan.artifacts.slice(0, 12) };
}

describe.each([
  ["the program's own file", zeloFile],
  ["a scanner file", goodFile],
])("importing random damage to %s", (_name, sound) => {
  it("stores only sound records, or refuses with a reason and keeps the collection", async () => {
    const outcomes = { imported: 0, refused: 0 };
    for (let seed = 1; seed <= 250; seed++) {
      const next = generator(seed);
      const damaged = sound();
      mutate(damaged, next);
      recordNotifications(); // keeps the refusals' diagnostics out of the output
      const d = stores(collection(5, 9));
      const before = artifactFileText(d.artifacts);
      const outcome = await readAndImport(d, file(JSON.stringify(damaged)), options);
      const at = `seed ${seed}`;
      if (outcome.kind === "imported") {
        outcomes.imported++;
        const stored = d.artifacts.allRecords();
        expect(stored.length, at).toBe(5 + outcome.result.add);
        for (const r of stored) expect(artifactProblem(r), at).toBeNull();
      } else {
        outcomes.refused++;
        expect(outcome.kind, at).toBe("wrongFormat");
        if (outcome.kind === "wrongFormat") expect(outcome.problem.code, at).toBeTruthy();
        expect(artifactFileText(d.artifacts), at).toBe(before);
      }
    }
    // Both outcomes occur, so neither branch above is vacuous.
    expect(outcomes.imported).toBeGreaterThan(10);
    expect(outcomes.refused).toBeGreaterThan(10);
  }, 120_000);
});
