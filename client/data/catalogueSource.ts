import { tableOnlyCatalogue, type Catalogue } from "./preset/catalogue";

let current: Catalogue = tableOnlyCatalogue();

/** Install the engine's catalogue (from its catalogue export); presets are upgraded against it at load. */
export function setCatalogue(c: Catalogue): void {
  current = c;
}

export function catalogue(): Catalogue {
  return current;
}
