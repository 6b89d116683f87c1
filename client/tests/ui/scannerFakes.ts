import { ScannerControlClient, type ControlRuntime } from "../../ui/pages/artifacts/scanner/controlClient";

/** A websocket stand-in: records what is sent; the test opens it and delivers messages. */
export class FakeSocket {
  sent: unknown[] = [];
  onopen: (() => void) | null = null;
  onerror: (() => void) | null = null;
  onclose: (() => void) | null = null;
  onmessage: ((ev: { data: string }) => void) | null = null;
  constructor(readonly url: string) {}
  send(text: string): void {
    this.sent.push(JSON.parse(text));
  }
  open(): void {
    this.onopen?.();
  }
  message(value: unknown): void {
    this.onmessage?.({ data: typeof value === "string" ? value : JSON.stringify(value) });
  }
  close(): void {
    this.onclose?.();
  }
}

export interface Call {
  url: string;
  init: RequestInit;
}

export type Route = (url: string, init: RequestInit) => Response | Promise<Response>;

export function json(status: number, body: unknown): Response {
  return new Response(JSON.stringify(body), { status, headers: { "Content-Type": "application/json" } });
}

export function fakeRuntime(route: Route) {
  const calls: Call[] = [];
  const sockets: FakeSocket[] = [];
  const hidden: string[] = [];
  let signing = "";
  const rt: ControlRuntime = {
    fetch: async (url, init) => {
      calls.push({ url, init });
      return route(url, init);
    },
    openSocket: (url) => {
      const s = new FakeSocket(url);
      sockets.push(s);
      // Opened on the next turn, as a real socket would be.
      queueMicrotask(() => s.open());
      return s as unknown as WebSocket;
    },
    openHidden: (url) => void hidden.push(url),
    randomUUID: () => "00000000-0000-4000-8000-000000000000",
    now: () => 1_700_000_000_000,
    random: () => 0.5,
    origin: () => "http://127.0.0.1:5000",
    signingService: () => signing,
  };
  return {
    rt,
    calls,
    sockets,
    hidden,
    setSigning(s: string) {
      signing = s;
    },
    client: () => new ScannerControlClient(rt),
  };
}
