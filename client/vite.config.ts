import { defineConfig } from "vite";
import vue from "@vitejs/plugin-vue";
import { programVersion } from "./scripts/programVersion.mjs";

// The host serves dist/ from memory, so every asset must be bundled locally.
export default defineConfig({
  plugins: [vue()],
  define: { __ZELO_VERSION__: JSON.stringify(programVersion()) },
  base: "/",
  build: {
    outDir: "dist",
    emptyOutDir: true,
    chunkSizeWarningLimit: 4096,
  },
  worker: { format: "es" },
});
