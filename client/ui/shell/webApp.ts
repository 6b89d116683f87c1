// The web build's start: the service worker that keeps Zelo offline and
// offers the next build when one arrives, and the request that the browser
// keep the stores. The desktop window and `zelo --serve` never call it.
import { ElButton, ElNotification } from "element-plus";
import { h, ref } from "vue";
import { t } from "../i18n";

/** Whether the browser keeps the stores under storage pressure: unknown until it answers. */
export type Persistence = "asking" | "granted" | "denied" | "unsupported";
export const persistence = ref<Persistence>("asking");

export async function askPersistence(): Promise<void> {
  const storage = navigator.storage as StorageManager | undefined;
  if (!storage?.persist || !storage.persisted) {
    persistence.value = "unsupported";
    return;
  }
  persistence.value = "asking";
  try {
    persistence.value = (await storage.persisted()) || (await storage.persist()) ? "granted" : "denied";
  } catch {
    persistence.value = "denied";
  }
}

/** Tells the user that a new build is ready; "Reload" starts it (every open page then reloads). */
function offerNewBuild(waiting: ServiceWorker): void {
  const note = ElNotification({
    title: t("webApp.newBuildTitle"),
    message: h("div", [
      h("p", t("webApp.newBuildText")),
      h(ElButton, {
        type: "primary",
        size: "small",
        "data-test": "new-build-reload",
        onClick: () => {
          note.close();
          waiting.postMessage({ type: "zelo-activate-new-build" });
        },
      }, () => t("webApp.reload")),
    ]),
    duration: 0,
    customClass: "new-build-note",
  });
}

function watchForNewBuild(registration: ServiceWorkerRegistration): void {
  // Only where a build already controls the page: the first install is no news.
  if (!navigator.serviceWorker.controller) return;
  const offered = new Set<ServiceWorker>();
  const follow = (next: ServiceWorker | null) => {
    if (!next || offered.has(next)) return;
    const offer = () => {
      if (next.state !== "installed" || offered.has(next)) return;
      offered.add(next);
      offerNewBuild(next);
    };
    next.addEventListener("statechange", offer);
    offer();
  };
  // The browser may have found the new build before this page asked.
  follow(registration.waiting);
  follow(registration.installing);
  registration.addEventListener("updatefound", () => follow(registration.installing));
}

export async function startWebApp(): Promise<void> {
  void askPersistence();
  if (!("serviceWorker" in navigator)) return;
  const hadBuild = navigator.serviceWorker.controller !== null;
  // The new build took over (here or in another page of Zelo): load it whole.
  navigator.serviceWorker.addEventListener("controllerchange", () => {
    if (hadBuild) location.reload();
  });
  try {
    const registration = await navigator.serviceWorker.register("./sw.js", { scope: "./" });
    watchForNewBuild(registration);
    // Look for a new build at every start, not only when the browser chooses to.
    await registration.update().catch(() => undefined);
  } catch (e) {
    console.error("the service worker could not be registered:", e);
  }
}
