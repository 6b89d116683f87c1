// What the run button sends and what it shows: the page's set-up turned into
// the formula run's records (the plan page's builders), and the result turned
// into output lines.
import type { ArtifactRecord } from "../../../data/artifact/record";
import type { EngineArtifact, RunInput, RunResult, ZeloEngine } from "../../../data/engine/api";
import type { SetEffectConfig } from "../../../data/preset/setEffectConfig";
import {
  activeSetEffects,
  buffsRecord,
  characterRecord,
  engineArtifacts,
  liveArtifactConfig,
  setDefaults,
  weaponRecord,
  type BuffState,
  type CharacterState,
  type WeaponState,
} from "../../components/setup/records";

export interface PlaygroundSetup {
  character: CharacterState;
  weapon: WeaponState;
  buffs: readonly BuffState[];
  /** One per slot in slot order; -1 is empty. */
  artifactIds: readonly number[];
}

export interface RunRequest {
  input: RunInput;
  artifacts: EngineArtifact[];
}

/** The chosen artifacts in slot order; an empty slot or an id the store no longer holds gives undefined. */
export function chosenArtifacts(
  ids: readonly number[],
  lookup: (id: number) => ArtifactRecord | undefined,
): (ArtifactRecord | undefined)[] {
  return ids.map((id) => (id === -1 ? undefined : lookup(id)));
}

/**
 * The options of the sets the chosen artifacts complete, under their "config_" keys. The page has
 * no editor for them, so they are the sets' defaults.
 */
export function completedSetParams(chosen: readonly (ArtifactRecord | undefined)[]): Record<string, Record<string, unknown>> {
  return Object.fromEntries(activeSetEffects(chosen).map((a) => [a.configKey, setDefaults(a.set)]));
}

export function buildRunRequest(
  setup: PlaygroundSetup,
  lookup: (id: number) => ArtifactRecord | undefined,
  defaultSetEffects: SetEffectConfig,
): RunRequest {
  const chosen = chosenArtifacts(setup.artifactIds, lookup);
  const active = activeSetEffects(chosen);
  return {
    input: {
      character: characterRecord(setup.character),
      weapon: weaponRecord(setup.weapon),
      buffs: buffsRecord(setup.buffs),
      artifact_config: liveArtifactConfig(defaultSetEffects, active, completedSetParams(chosen)),
      enemy: null,
    },
    artifacts: engineArtifacts(chosen),
  };
}

/** The lines a run appends: "[error]" or "[success]", then the message or the output, one line per "\n". */
export function outputLines(result: RunResult): string[] {
  return result.is_error ? ["[error]", ...result.error_msg.split("\n")] : ["[success]", ...result.output.split("\n")];
}

/** Runs the program on the page's engine; an engine failure (a record it cannot read) rejects. */
export async function runProgram(
  engine: () => Promise<ZeloEngine>,
  source: string,
  request: RunRequest,
): Promise<string[]> {
  const e = await engine();
  return outputLines(e.DSLInterface.run(source.trim(), request.input, request.artifacts));
}
