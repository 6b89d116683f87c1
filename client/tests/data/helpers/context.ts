import { createDataContext, type DataContext, type PageStorage } from "../../../data/account/context";
import { tableOnlyCatalogue, type Catalogue } from "../../../data/preset/catalogue";
import { Backend } from "../../../data/storage/backend";
import { FileBackend } from "../../../data/storage/fileBackend";
import { LocalBackend } from "../../../data/storage/localBackend";
import { MemoryDirectory } from "./memoryDirectory";

export class MemoryPageStorage implements PageStorage {
  readonly items = new Map<string, string>();
  getItem(key: string): string | null {
    return this.items.get(key) ?? null;
  }
  setItem(key: string, value: string): void {
    this.items.set(key, value);
  }
  clear(): void {
    this.items.clear();
  }
}

export interface TestContext {
  ctx: DataContext;
  dir: MemoryDirectory;
  page: MemoryPageStorage;
}

export function testContext(catalogue: Catalogue = tableOnlyCatalogue()): TestContext {
  const dir = new MemoryDirectory();
  const page = new MemoryPageStorage();
  const backend = new Backend(new LocalBackend(), new FileBackend(async () => dir));
  return { ctx: createDataContext(backend, page, () => catalogue), dir, page };
}

/** Let watchers run and every write requested so far land. */
export async function settle(ctx: DataContext): Promise<void> {
  await new Promise((r) => setTimeout(r, 0));
  await ctx.backend.allReady();
}
