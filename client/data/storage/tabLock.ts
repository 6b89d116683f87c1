/**
 * A lock held across every tab of the program while one of them reads a stored
 * value, merges and writes it back, so that no two tabs interleave those steps.
 */
export interface TabLock {
  run<T>(name: string, task: () => Promise<T>): Promise<T>;
}

interface LockManagerLike {
  request<T>(name: string, callback: () => Promise<T>): Promise<T>;
}

/** The Web Locks API: shared by every tab of one origin. */
export function webLock(locks: LockManagerLike): TabLock {
  return { run: (name, task) => locks.request(name, task) };
}

/** One queue per name inside this program instance: where the runtime has no Web Locks (tests, old web views). */
export function processLock(): TabLock {
  const tails = new Map<string, Promise<unknown>>();
  return {
    run<T>(name: string, task: () => Promise<T>): Promise<T> {
      const previous = tails.get(name) ?? Promise.resolve();
      const run = previous.then(task, task);
      const tail = run.then(
        () => undefined,
        () => undefined,
      );
      tails.set(name, tail);
      void tail.then(() => {
        if (tails.get(name) === tail) tails.delete(name);
      });
      return run;
    },
  };
}

const shared = processLock();

export function defaultTabLock(scope: unknown = globalThis): TabLock {
  const locks = (scope as { navigator?: { locks?: LockManagerLike } }).navigator?.locks;
  return locks && typeof locks.request === "function" ? webLock(locks) : shared;
}
