// Placeholder start page: exercises module loading (this file imports
// another), history-style routing and the web view's persistent storage.
import { routeTitle } from "./routes.js";

function showRoute() {
  document.getElementById("route").textContent =
    `Route ${location.pathname}: ${routeTitle(location.pathname)}`;
}

document.addEventListener("click", (event) => {
  const link = event.target.closest("a[data-route]");
  if (!link) return;
  event.preventDefault();
  history.pushState({}, "", link.getAttribute("href"));
  showRoute();
});
window.addEventListener("popstate", showRoute);
showRoute();

const visits = Number(localStorage.getItem("zelo_placeholder_visits") || 0) + 1;
localStorage.setItem("zelo_placeholder_visits", String(visits));
document.getElementById("visits").textContent = `Opened ${visits} time(s) on this computer.`;
