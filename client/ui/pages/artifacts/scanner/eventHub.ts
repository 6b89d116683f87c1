export type Listener = (data: unknown) => void;

/** Named events with any number of listeners each; delivered in registration order. */
export class EventHub {
  private readonly listeners = new Map<string, Listener[]>();

  on(name: string, fn: Listener): void {
    this.listeners.set(name, [...(this.listeners.get(name) ?? []), fn]);
  }

  off(name: string, fn: Listener): void {
    const left = (this.listeners.get(name) ?? []).filter((l) => l !== fn);
    if (left.length > 0) this.listeners.set(name, left);
    else this.listeners.delete(name);
  }

  once(name: string, fn: Listener): void {
    const wrapper: Listener = (d) => {
      this.off(name, wrapper);
      fn(d);
    };
    this.on(name, wrapper);
  }

  removeAll(name: string): void {
    this.listeners.delete(name);
  }

  emit(name: string, data: unknown): void {
    // A copy: listeners that remove themselves do not skip their neighbours.
    for (const fn of [...(this.listeners.get(name) ?? [])]) fn(data);
  }

  count(name: string): number {
    return this.listeners.get(name)?.length ?? 0;
  }
}
