import { createArtifactStore, type ArtifactStore } from "../artifact/artifactStore";
import { createKumiStore, type KumiStore } from "../kumi/kumiStore";
import type { Catalogue } from "../preset/catalogue";
import { createPresetStore, type PresetStore } from "../preset/presetStore";
import type { Backend } from "../storage/backend";
import { createAccountStore, type AccountStore } from "./accountStore";

/** The page-local string store (Web Storage). */
export interface PageStorage {
  getItem(key: string): string | null;
  setItem(key: string, value: string): void;
  clear(): void;
}

/** Everything the account operations work on: one of each for the whole interface. */
export interface DataContext {
  backend: Backend;
  pageStorage: PageStorage;
  accounts: AccountStore;
  artifacts: ArtifactStore;
  presets: PresetStore;
  kumi: KumiStore;
  /** Set while an account's records are read into the stores: their savers stay quiet. */
  loading: { value: boolean };
  /** False when the stored data is of a schema this version does not know: nothing is written then. */
  writable: { value: boolean };
}

export function createDataContext(backend: Backend, pageStorage: PageStorage, catalogue: () => Catalogue): DataContext {
  const artifacts = createArtifactStore();
  return {
    backend,
    pageStorage,
    accounts: createAccountStore(),
    artifacts,
    presets: createPresetStore(catalogue),
    kumi: createKumiStore((id) => artifacts.getArtifact(id)?.position),
    loading: { value: false },
    writable: { value: true },
  };
}
