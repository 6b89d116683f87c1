import { computed, reactive } from "vue";
import { diag } from "../log";
import { plainCopy } from "../plainCopy";
import type { Catalogue } from "./catalogue";
import { PRESET_VERSION, type PresetEntry, type PresetItem, type PresetsRecord } from "./presetItem";
import { upgradePresetItem } from "./presetUpgrade";

export type PresetStore = ReturnType<typeof createPresetStore>;

export function createPresetStore(catalogue: () => Catalogue) {
  const state = reactive({ presets: {} as PresetsRecord });

  const store = {
    state,
    /** The option lists presets are brought up to and checked against. */
    catalogue,
    allFlat: computed(() => Object.values(state.presets)),
    count: computed(() => Object.keys(state.presets).length),

    /** Take a stored record (null: none) and bring every item up to the catalogue. */
    init(record: unknown): void {
      if (record !== null && record !== undefined && (typeof record !== "object" || Array.isArray(record))) {
        throw new Error("the stored presets are not a record keyed by name");
      }
      const presets = { ...((record ?? {}) as PresetsRecord) };
      for (const entry of Object.values(presets)) {
        if (typeof entry !== "object" || entry === null) continue;
        try {
          entry.item = upgradePresetItem(catalogue(), entry.item);
        } catch (e) {
          diag().error("upgrade preset item failed", entry.name, e);
        }
      }
      state.presets = presets;
    },

    addOrOverwrite(name: string, item: PresetItem): void {
      // A name is a key of a plain record: this one would replace the record's prototype.
      if (name === "__proto__") throw new Error(`"${name}" cannot be a preset name`);
      state.presets[name] = { name, item: plainCopy(item), version: PRESET_VERSION };
    },

    getPreset(name: string): PresetEntry | undefined {
      return Object.prototype.hasOwnProperty.call(state.presets, name) ? state.presets[name] : undefined;
    },

    deletePreset(name: string): void {
      delete state.presets[name];
    },

    savedForm(): PresetsRecord {
      return plainCopy(state.presets);
    },
  };
  return store;
}
