import { createArtifactStore, type ArtifactStore } from "../artifact/artifactStore";
import { createKumiStore, type KumiStore } from "../kumi/kumiStore";
import { createPageStore, type PageStore } from "../pages/pageStore";
import type { Catalogue } from "../preset/catalogue";
import { createPresetStore, type PresetStore } from "../preset/presetStore";
import type { Backend } from "../storage/backend";
import { noTabChannel, type TabChannel } from "../storage/tabChannel";
import { createAccountStore, type AccountStore } from "./accountStore";
import type { SeenValue } from "./sharedSave";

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
  /** The set-ups and last results of the pages that keep them. */
  pages: PageStore;
  /** Set while an account's records are read into the stores: their savers stay quiet. */
  loading: { value: boolean };
  /** False when the stored data is of a schema this version does not know: nothing is written then. */
  writable: { value: boolean };
  /** Why stored data cannot be reached at all (set with `writable` false): every change then tells it is not saved. */
  unreachable: { reason: string | null };
  /** Other tabs of the program on the same store. */
  tabs: TabChannel;
  /** Per stored key of the current account: what this tab last read or wrote there. */
  seen: Map<string, SeenValue>;
}

export function createDataContext(
  backend: Backend,
  pageStorage: PageStorage,
  catalogue: () => Catalogue,
  tabs: TabChannel = noTabChannel,
): DataContext {
  const artifacts = createArtifactStore();
  return {
    backend,
    pageStorage,
    accounts: createAccountStore(),
    artifacts,
    presets: createPresetStore(catalogue),
    kumi: createKumiStore((id) => artifacts.getArtifact(id)?.position),
    pages: createPageStore(),
    loading: { value: false },
    writable: { value: true },
    unreachable: { reason: null },
    tabs,
    seen: new Map(),
  };
}
