import { EventHub } from "./eventHub";

export const PLUGIN_PORT = 32333;
export const CHECK_TIME_LIMIT_MS = 800;
export const SIGNING_TIME_LIMIT_MS = 2000;
export const LAUNCH_FRAME_LIFETIME_MS = 1000;
export const PLUGIN_SCHEME = "cocogoat-control:";
export const NOT_CONNECTED = "WebSocket not connected";

export interface GameWindow {
  title: string;
  hWnd: number;
}

export interface UpgradeProgress {
  total?: number;
  downloaded?: number;
  msg?: string;
}

/** What the client needs from the runtime; tests hand in their own. */
export interface ControlRuntime {
  fetch(url: string, init: RequestInit): Promise<Response>;
  openSocket(url: string): WebSocket;
  /** Open an address in a hidden frame, removed after `lifetimeMs`. */
  openHidden(url: string, lifetimeMs: number): void;
  randomUUID(): string;
  now(): number;
  random(): number;
  origin(): string;
  /** The plug-in makers' signing service; empty: not used. */
  signingService(): string;
}

interface SocketMessage {
  id?: string;
  action?: string;
  data?: unknown;
}

/**
 * Client of the scanner's local control plug-in: HTTP on 127.0.0.1 with a
 * bearer token, and a websocket whose messages arrive as named events.
 */
export class ScannerControlClient {
  readonly port = PLUGIN_PORT;
  token: string;
  hwnd = 0;
  version = "";
  readonly events = new EventHub();
  private socket: WebSocket | null = null;
  private readonly pending = new Set<(e: Error) => void>();

  constructor(private readonly rt: ControlRuntime) {
    this.token = rt.randomUUID();
  }

  get baseUrl(): string {
    return `http://127.0.0.1:${this.port}`;
  }

  get connected(): boolean {
    return this.socket !== null;
  }

  /** One HTTP request to the plug-in, abandoned after `timeoutMs` when given. */
  async request(method: string, path: string, body?: unknown, timeoutMs?: number): Promise<Response> {
    const headers: Record<string, string> = { Authorization: `Bearer ${this.token}` };
    // No Content-Type without a body: an empty one is never sent.
    if (body !== undefined) headers["Content-Type"] = "application/json";
    const controller = new AbortController();
    const timer = timeoutMs === undefined ? undefined : setTimeout(() => controller.abort(), timeoutMs);
    try {
      return await this.rt.fetch(this.baseUrl + path, {
        method,
        headers,
        body: body === undefined ? undefined : JSON.stringify(body),
        signal: controller.signal,
      });
    } finally {
      if (timer !== undefined) clearTimeout(timer);
    }
  }

  /** Whether the plug-in answers; keeps its version. */
  async check(): Promise<boolean> {
    try {
      const res = await this.request("GET", "/", undefined, CHECK_TIME_LIMIT_MS);
      if (!res.ok) return false;
      const body = (await res.json()) as { version?: unknown };
      this.version = typeof body.version === "string" ? body.version : String(body.version ?? "");
      return true;
    } catch {
      return false;
    }
  }

  /** Ask the system to start the plug-in through its URL scheme. */
  async launch(): Promise<void> {
    const query = new URLSearchParams({ "register-token": this.token, "register-origin": this.rt.origin() });
    let url = `${PLUGIN_SCHEME}//launch?${query}`;
    const signing = this.rt.signingService();
    if (signing) {
      try {
        const res = await this.rt.fetch(`${signing}${signing.includes("?") ? "&" : "?"}${query}`, {
          method: "GET",
          signal: AbortSignal.timeout(SIGNING_TIME_LIMIT_MS),
        });
        if (res.status === 201) {
          const signed = ((await res.json()) as { url?: unknown }).url;
          // An outside answer may only lead to the plug-in's own scheme, never to a page.
          if (typeof signed === "string" && signed.startsWith(PLUGIN_SCHEME)) url = signed;
        }
      } catch {
        // Unsigned launch instead.
      }
    }
    this.rt.openHidden(url, LAUNCH_FRAME_LIFETIME_MS);
  }

  /** The user's permission for this page: false when refused (401). */
  async authorize(): Promise<boolean> {
    if (this.socket) return true;
    const res = await this.request("POST", "/token");
    if (res.status === 401) return false;
    if (!res.ok) throw new Error(`the plug-in answered ${res.status} to the token request`);
    const body = (await res.json()) as { token?: unknown; hwnd?: unknown };
    if (typeof body.token !== "string" || body.token === "") throw new Error("the plug-in handed back no token");
    this.token = body.token;
    this.hwnd = typeof body.hwnd === "number" ? body.hwnd : 0;
    await this.openSocket();
    return true;
  }

  private openSocket(): Promise<void> {
    const url = `ws://127.0.0.1:${this.port}/ws/${encodeURIComponent(this.token)}`;
    const socket = this.rt.openSocket(url);
    return new Promise((resolve, reject) => {
      socket.onopen = () => {
        this.socket = socket;
        resolve();
      };
      socket.onerror = () => reject(new Error("the plug-in's websocket could not be opened"));
      socket.onclose = () => {
        if (this.socket === socket) this.socket = null;
        // Nobody will answer the calls still waiting on this socket.
        for (const fail of [...this.pending]) fail(new Error(NOT_CONNECTED));
        reject(new Error("the plug-in's websocket closed"));
      };
      socket.onmessage = (ev: MessageEvent) => this.deliver(ev.data);
    });
  }

  private deliver(raw: unknown): void {
    let msg: SocketMessage;
    try {
      msg = JSON.parse(String(raw)) as SocketMessage;
    } catch {
      console.error("[webcontrol] unreadable message from the plug-in");
      return;
    }
    if (typeof msg !== "object" || msg === null) return;
    const name = msg.id ?? msg.action;
    if (typeof name === "string") this.events.emit(name, msg.data);
  }

  /** One API call over the websocket; resolves with the answer's `data`. */
  invoke(method: string, url: string, query?: Record<string, string>, body?: unknown): Promise<unknown> {
    const socket = this.socket;
    if (!socket) return Promise.reject(new Error(NOT_CONNECTED));
    const id = Math.round(1000 * this.rt.now() + 1000 * this.rt.random()).toString(16);
    const fullUrl = query ? `${url}?${new URLSearchParams(query)}` : url;
    const data: Record<string, unknown> = { url: fullUrl, method };
    if (body !== undefined) data.body = JSON.stringify(body);
    return new Promise((resolve, reject) => {
      const fail = (e: Error) => {
        this.pending.delete(fail);
        this.events.removeAll(id);
        reject(e);
      };
      this.pending.add(fail);
      this.events.once(id, (answer) => {
        this.pending.delete(fail);
        resolve(answer);
      });
      socket.send(JSON.stringify({ id, action: "api", data }));
    });
  }

  async listWindows(): Promise<GameWindow[]> {
    const answer = (await this.invoke("GET", "/api/windows")) as { body?: unknown };
    return Array.isArray(answer?.body) ? (answer.body as GameWindow[]) : [];
  }

  async activateWindow(hwnd: number): Promise<void> {
    await this.invoke("PATCH", `/api/windows/${hwnd}`);
  }

  async startUpgrade(): Promise<number | undefined> {
    const answer = (await this.invoke("POST", "/api/upgrade/Nimbra")) as { status?: number };
    return answer?.status;
  }

  async upgradeProgress(): Promise<UpgradeProgress> {
    const answer = (await this.invoke("GET", "/api/upgrade/Nimbra")) as { body?: UpgradeProgress };
    return answer?.body ?? {};
  }

  async startScan(argv: string): Promise<void> {
    await this.invoke("POST", "/api/Nimbra", undefined, { argv });
  }

  /** The scan result: an artifact file. */
  async fetchResult(): Promise<unknown> {
    const res = await this.request("GET", "/api/Nimbra");
    if (!res.ok) throw new Error(`the plug-in answered ${res.status}`);
    return res.json();
  }
}

/** The browser's runtime for the client. */
export function browserRuntime(signingService: () => string): ControlRuntime {
  return {
    fetch: (url, init) => fetch(url, init),
    openSocket: (url) => new WebSocket(url),
    openHidden: (url, lifetimeMs) => {
      const frame = document.createElement("iframe");
      frame.style.display = "none";
      frame.src = url;
      document.body.appendChild(frame);
      setTimeout(() => frame.remove(), lifetimeMs);
    },
    randomUUID: randomUuid,
    now: () => Date.now(),
    random: () => Math.random(),
    origin: () => location.origin,
    signingService,
  };
}

/** A random version-4 UUID text, also where the runtime lacks crypto.randomUUID. */
export function randomUuid(): string {
  if (typeof crypto.randomUUID === "function") return crypto.randomUUID();
  const b = crypto.getRandomValues(new Uint8Array(16));
  b[6] = (b[6]! & 0x0f) | 0x40;
  b[8] = (b[8]! & 0x3f) | 0x80;
  const h = [...b].map((x) => x.toString(16).padStart(2, "0")).join("");
  return `${h.slice(0, 8)}-${h.slice(8, 12)}-${h.slice(12, 16)}-${h.slice(16, 20)}-${h.slice(20)}`;
}
