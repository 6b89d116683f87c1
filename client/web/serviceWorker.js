// The web build's service worker. The build puts SHELL = { build, files }
// before this code: the build's id and every file it wrote, relative to this
// script. Each build keeps its files in a cache of its own and answers only
// from it, so a page never gets files of two builds; a new build waits until
// the page asks for it (the user chose to reload).
/* global SHELL */
const PREFIX = "zelo-shell-";
const CACHE = PREFIX + SHELL.build;
const base = new URL("./", self.location.href).href;
const page = new URL("index.html", base).href;

self.addEventListener("install", (event) => {
  // Past the browser's own cache: a file kept from an earlier build would mix two builds.
  const requests = SHELL.files.map((f) => new Request(new URL(f, base).href, { cache: "reload" }));
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(requests)));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    (async () => {
      const earlier = (await caches.keys()).filter((k) => k.startsWith(PREFIX) && k !== CACHE);
      await Promise.all(earlier.map((k) => caches.delete(k)));
      // The first build on this device takes the page that installed it, so
      // that pages opened later in this visit load offline too.
      if (earlier.length === 0) await self.clients.claim();
    })(),
  );
});

self.addEventListener("message", (event) => {
  if (event.data && event.data.type === "zelo-activate-new-build") self.skipWaiting();
});

/** The page's address with or without index.html and a query: the app's one page. */
function isPage(url) {
  const address = url.origin + url.pathname;
  return address === base || address === page;
}

/**
 * Answers with the same headers the desktop host sends, so that the page is
 * cross-origin isolated and the shares of a search can meet. Safe: every
 * file the page loads is its own (same origin).
 */
function isolated(response) {
  if (response.type === "opaque" || response.type === "opaqueredirect" || response.status === 0) return response;
  const headers = new Headers(response.headers);
  headers.set("Cross-Origin-Opener-Policy", "same-origin");
  headers.set("Cross-Origin-Embedder-Policy", "require-corp");
  if (response.url.endsWith(".wasm")) headers.set("Content-Type", "application/wasm");
  return new Response(response.body, { status: response.status, statusText: response.statusText, headers });
}

async function answer(request) {
  const cache = await caches.open(CACHE);
  const url = new URL(request.url);
  const kept = isPage(url) ? await cache.match(page) : await cache.match(request);
  return isolated(kept ?? (await fetch(request)));
}

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || !request.url.startsWith(base)) return;
  event.respondWith(answer(request));
});
