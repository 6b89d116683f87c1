// The program's version, as the build states it in the top CMakeLists.txt (what `zelo --version`
// prints), for the interface's build.
import { readFileSync } from "node:fs";

export function programVersion(root = new URL("../../", import.meta.url)) {
  const text = readFileSync(new URL("CMakeLists.txt", root), "utf8");
  const m = /project\(\s*zelo\s+VERSION\s+([0-9][0-9.]*)/i.exec(text);
  if (!m) throw new Error("the top CMakeLists.txt states no project version");
  return m[1];
}
