const titles = { "/": "home", "/artifacts": "artifacts" };

export function routeTitle(path) {
  return titles[path] ?? "unknown route (the start page answers every path)";
}
