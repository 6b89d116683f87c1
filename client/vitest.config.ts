import { defineConfig } from "vitest/config";
import { programVersion } from "./scripts/programVersion.mjs";

export default defineConfig({
  define: { __ZELO_VERSION__: JSON.stringify(programVersion()) },
  test: {
    environment: "node",
    include: ["tests/**/*.test.ts"],
    setupFiles: ["tests/data/setup.ts"],
    // Two shared cores: keep the pool small.
    poolOptions: { threads: { maxThreads: 2, minThreads: 1 }, forks: { maxForks: 2, minForks: 1 } },
  },
});
