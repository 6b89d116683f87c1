import { describe, expect, it } from "vitest";
import { serviceWorkerSource, shellOf, type BuiltFile } from "../../web/shellFiles";

const build: BuiltFile[] = [
  { name: "index.html", bytes: "<!doctype html>" },
  { name: "assets/index-abc.js", bytes: "console.log(1)" },
  { name: "assets/zelo_engine-def.wasm", bytes: new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0]) },
  { name: "assets/index-abc.js.map", bytes: "{}" },
  { name: "sw.js", bytes: "const SHELL = {}" },
];

describe("the web build's shell", () => {
  it("lists every file the page loads, sorted, without the worker itself or source maps", () => {
    expect(shellOf(build).files).toEqual(["assets/index-abc.js", "assets/zelo_engine-def.wasm", "index.html"]);
  });

  it("has one id for the same files in any order, and another when any file changes", () => {
    const id = shellOf(build).build;
    expect(id).toMatch(/^[0-9a-f]{16}$/);
    expect(shellOf([...build].reverse()).build).toBe(id);
    const changed: [string, BuiltFile[]][] = [
      ["one byte of the engine module", build.map((f) => (f.name.endsWith(".wasm") ? { ...f, bytes: new Uint8Array([0, 97, 115, 109, 2, 0, 0, 0]) } : f))],
      ["a renamed file", build.map((f) => (f.name === "index.html" ? { ...f, name: "start.html" } : f))],
      ["a file more", [...build, { name: "icons/zelo-192.png", bytes: "png" }]],
      ["a file less", build.filter((f) => f.name !== "index.html")],
    ];
    for (const [what, files] of changed) expect(shellOf(files).build, what).not.toBe(id);
    // Neither the worker nor a source map is part of what the page gets.
    expect(shellOf(build.map((f) => (f.name === "sw.js" || f.name.endsWith(".map") ? { ...f, bytes: "other" } : f))).build).toBe(id);
  });

  it("never takes a name's end for the start of its bytes", () => {
    const a = shellOf([{ name: "a", bytes: "bc" }]).build;
    const b = shellOf([{ name: "ab", bytes: "c" }]).build;
    const c = shellOf([{ name: "a", bytes: "" }, { name: "b", bytes: "" }]).build;
    const d = shellOf([{ name: "a", bytes: "1:b:0:" }]).build;
    expect(new Set([a, b, c, d]).size).toBe(4);
  });

  it("refuses a build that wrote one name twice", () => {
    expect(() => shellOf([...build, { name: "index.html", bytes: "" }])).toThrow("the build wrote index.html twice");
  });

  it("gives the worker its shell as its first statement", () => {
    const shell = shellOf(build);
    const source = serviceWorkerSource(shell, "self.addEventListener('install', () => {});\n");
    const read = new Function(`${source.split("\n")[0]}; return SHELL;`) as () => unknown;
    expect(read()).toEqual(shell);
    expect(source.endsWith("self.addEventListener('install', () => {});\n")).toBe(true);
  });
});
