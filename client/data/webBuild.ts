// Whether this is the web build (`vite build --mode web`): a page on any
// static server, with hash addresses, a service worker and no desktop host.
export const WEB_BUILD = import.meta.env.MODE === "web";
