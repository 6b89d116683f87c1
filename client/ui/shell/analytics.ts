import { uiSettings } from "../settings";

/** The page-view analytics tag, only when the build configures a service and a site key. */
export function installAnalytics(doc: Document = document): boolean {
  const src = uiSettings.analyticsScript;
  const key = uiSettings.analyticsSiteKey;
  if (!src || !key) return false;
  const script = doc.createElement("script");
  script.async = true;
  script.src = `${src}${src.includes("?") ? "&" : "?"}${encodeURIComponent(key)}`;
  doc.head.appendChild(script);
  return true;
}
