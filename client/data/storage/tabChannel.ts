/** What a tab tells the others after it has written a key. */
export interface TabMessage {
  key: string;
}

/** Messages between the tabs of the program; a tab does not hear its own. */
export interface TabChannel {
  post(message: TabMessage): void;
  listen(listener: (message: TabMessage) => void): () => void;
}

/** A channel that reaches nobody: a single page, or a runtime without BroadcastChannel. */
export const noTabChannel: TabChannel = {
  post: () => undefined,
  listen: () => () => undefined,
};

function isTabMessage(v: unknown): v is TabMessage {
  return typeof v === "object" && v !== null && typeof (v as TabMessage).key === "string";
}

/** The runtime's BroadcastChannel under `name`, opened on first use. */
export function broadcastTabChannel(name: string, scope: unknown = globalThis): TabChannel {
  const Channel = (scope as { BroadcastChannel?: typeof BroadcastChannel }).BroadcastChannel;
  if (typeof Channel !== "function") return noTabChannel;
  let channel: BroadcastChannel | null = null;
  const open = () => (channel ??= new Channel(name));
  return {
    post: (message) => open().postMessage(message),
    listen(listener) {
      const handler = (e: MessageEvent) => {
        if (isTabMessage(e.data)) listener(e.data);
      };
      open().addEventListener("message", handler);
      return () => open().removeEventListener("message", handler);
    },
  };
}
