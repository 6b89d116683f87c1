// The web build's additions to the interface: the manifest and its icons,
// the tags that point at them, and the service worker with the list of every
// file the build wrote.
import { readdirSync, readFileSync, writeFileSync } from "node:fs";
import { join, relative, resolve, sep } from "node:path";
import { fileURLToPath } from "node:url";
import type { Plugin } from "vite";
import { ICON_SIZES, iconFile, THEME_COLOR, webManifest } from "./manifest";
import { SERVICE_WORKER_FILE, serviceWorkerSource, shellOf, type BuiltFile } from "./shellFiles";

const MANIFEST_FILE = "manifest.webmanifest";
const here = (name: string) => fileURLToPath(new URL(name, import.meta.url));

/** Every file under `dir`, by its path relative to it. */
function filesUnder(dir: string): BuiltFile[] {
  return readdirSync(dir, { recursive: true, withFileTypes: true })
    .filter((e) => e.isFile())
    .map((e) => {
      const path = join(e.parentPath, e.name);
      return { name: relative(dir, path).split(sep).join("/"), bytes: readFileSync(path) };
    });
}

export function webBuildPlugin(): Plugin {
  let outDir = "";
  return {
    name: "zelo-web-build",
    apply: "build",
    enforce: "post",
    transformIndexHtml() {
      return [
        { tag: "link", attrs: { rel: "manifest", href: `./${MANIFEST_FILE}` }, injectTo: "head" },
        { tag: "meta", attrs: { name: "theme-color", content: THEME_COLOR }, injectTo: "head" },
        { tag: "link", attrs: { rel: "icon", type: "image/png", href: `./${iconFile(192)}` }, injectTo: "head" },
        { tag: "link", attrs: { rel: "apple-touch-icon", href: `./${iconFile(192)}` }, injectTo: "head" },
      ];
    },
    configResolved(config) {
      outDir = resolve(config.root, config.build.outDir);
    },
    generateBundle() {
      const emit = (fileName: string, source: string | Uint8Array) => this.emitFile({ type: "asset", fileName, source });
      for (const size of ICON_SIZES) emit(iconFile(size), readFileSync(here(iconFile(size))));
      emit(MANIFEST_FILE, `${JSON.stringify(webManifest(), null, 2)}\n`);
    },
    // Once the build is written (the page, its workers and the engine
    // module, whichever plugin emitted them): the worker lists what is there.
    writeBundle: {
      order: "post",
      handler() {
        const shell = shellOf(filesUnder(outDir));
        writeFileSync(join(outDir, SERVICE_WORKER_FILE), serviceWorkerSource(shell, readFileSync(here("serviceWorker.js"), "utf8")));
      },
    },
  };
}
