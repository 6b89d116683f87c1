// The figures of any artifacts as the page shows them once those artifacts are on it: the page's
// own figures, a compared set and the plot's points all come from here.
import type { ArtifactRecord } from "../../../data/artifact/record";
import type { AttributeNoReactive, DamageAnalysis, ZeloEngine } from "../../../data/engine/api";
import type { SetEffectConfig } from "../../../data/preset/setEffectConfig";
import { buildPresetRequest } from "../../../data/workers/requests";
import { activeSetEffects, engineArtifacts, setDefaults, type ActiveSetEffect } from "../../components/setup/records";
import { liveRecords, presetItemOf, type LiveRecords, type PlanState } from "./planState";

export type ArtifactLookup = (id: number) => ArtifactRecord | undefined;

export const chosenOf = (ids: readonly number[], lookup: ArtifactLookup): (ArtifactRecord | undefined)[] =>
  ids.map((id) => (id === -1 ? undefined : lookup(id)));

/** The set-effect options a new set of active effects starts from. */
export function defaultEdits(active: readonly ActiveSetEffect[]): Record<string, Record<string, unknown>> {
  const edits: Record<string, Record<string, unknown>> = {};
  for (const e of active) edits[e.configKey] = setDefaults(e.set);
  return edits;
}

const effectKeys = (chosen: readonly (ArtifactRecord | undefined)[]): string =>
  activeSetEffects(chosen).map((e) => e.configKey).join(",");

/**
 * The page's set-up with `ids` on it, as the page holds it after the switch: the edited set-effect
 * options stay only while the active effects do, and `shownResult` is the result number the page
 * shows (a result's artifacts are put on the page by choosing that result).
 */
export function withArtifacts(s: PlanState, ids: readonly number[], lookup: ArtifactLookup, shownResult = s.shownResult): PlanState {
  const next = chosenOf(ids, lookup);
  const sameEffects = effectKeys(next) === effectKeys(chosenOf(s.artifactIds, lookup));
  return {
    ...s,
    artifactIds: [...ids],
    shownResult,
    setEffectEdits: sameEffects ? s.setEffectEdits : defaultEdits(activeSetEffects(next)),
  };
}

/** What the live calls send for `ids` on the page. */
export function recordsWith(s: PlanState, ids: readonly number[], lookup: ArtifactLookup, defaults: SetEffectConfig, shownResult?: number): LiveRecords {
  return liveRecords(withArtifacts(s, ids, lookup, shownResult), chosenOf(ids, lookup), defaults);
}

export interface Figures {
  analysis: DamageAnalysis;
  attribute: AttributeNoReactive;
}

/** The damage table's analysis and the attribute panel for one set of live records. */
export function liveFigures(e: ZeloEngine, records: LiveRecords): Figures {
  return {
    analysis: e.CalculatorInterface.get_damage_analysis(records.calculator, records.infusion as never),
    attribute: e.CommonInterface.get_attribute(records.attribute),
  };
}

/**
 * The objective of the page's set-up on these artifacts, valued as the optimisation values its
 * results: the same request on these pieces alone, without minimums or set requirements (what is
 * worn now need not meet them). Undefined when nothing is worn.
 */
export function objectiveOf(e: ZeloEngine, s: PlanState, chosen: readonly (ArtifactRecord | undefined)[]): number | undefined {
  const artifacts = engineArtifacts(chosen);
  if (artifacts.length === 0) return undefined;
  const request = { ...buildPresetRequest(presetItemOf(s)), constraint: null, filter: null, algorithm: "Naive" as const };
  return e.OptimizeSingleWasm.optimize(request, artifacts)[0]?.value;
}
