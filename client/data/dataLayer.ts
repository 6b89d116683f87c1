// The one instance of each store and of the storage facade, for the interface.
import { createDataContext, type PageStorage } from "./account/context";
import { catalogue } from "./catalogueSource";
import { Backend } from "./storage/backend";
import { directoryPickerAvailable, runtimeDirectoryPicker } from "./storage/directoryHandle";
import { FileBackend } from "./storage/fileBackend";
import { LocalBackend } from "./storage/localBackend";
import { broadcastTabChannel } from "./storage/tabChannel";

export const backend = new Backend(new LocalBackend(), new FileBackend(runtimeDirectoryPicker()));

/** Whether a mirror directory can be offered at all in this runtime. */
export const mirrorAvailable = directoryPickerAvailable();

export const data = createDataContext(backend, globalThis.localStorage as PageStorage, catalogue, broadcastTabChannel("zelo-store"));

let started: Promise<() => void> | null = null;

/** Start storage once (schema check, migration, loading, savers); later calls share the first. */
export function startDataLayer(): Promise<() => void> {
  started ??= import("./account/startStorage").then(({ startStorage }) => startStorage(data));
  return started;
}
