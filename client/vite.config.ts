import { defineConfig } from "vite";
import vue from "@vitejs/plugin-vue";

// The host serves dist/ from memory, so every asset must be bundled locally.
export default defineConfig({
  plugins: [vue()],
  base: "/",
  build: {
    outDir: "dist",
    emptyOutDir: true,
    chunkSizeWarningLimit: 4096,
  },
  worker: { format: "es" },
});
