import { defineConfig } from "vite";
import vue from "@vitejs/plugin-vue";
import { programVersion } from "./scripts/programVersion.mjs";
import { webBuildPlugin } from "./web/vitePlugin";

// The host serves dist/ from memory, so every asset must be bundled locally.
// `vite build --mode web` writes the same interface to dist-web/ for any
// static server: relative addresses (a root or a sub-folder), a manifest and
// a service worker that keeps it offline.
export default defineConfig(({ mode }) => {
  const web = mode === "web";
  return {
    plugins: [vue(), ...(web ? [webBuildPlugin()] : [])],
    define: { __ZELO_VERSION__: JSON.stringify(programVersion()) },
    base: web ? "./" : "/",
    build: {
      outDir: web ? "dist-web" : "dist",
      emptyOutDir: true,
      chunkSizeWarningLimit: 4096,
    },
    worker: { format: "es" },
  };
});
