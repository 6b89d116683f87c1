// Start-up: storage starts with the store modules, then the language, then
// the router and the application.
import ElementPlus from "element-plus";
import "element-plus/dist/index.css";
import { createApp } from "vue";
import { setCatalogue } from "../data/catalogueSource";
import { data, startDataLayer } from "../data/dataLayer";
import { setNotifier } from "../data/notifier";
import { WEB_BUILD } from "../data/webBuild";
import { catalogueFromJson } from "../data/preset/catalogue";
import { configureSettings } from "../data/settings";
import App from "./App.vue";
import { catalogueExport } from "./meta";
import { createAppRouter } from "./router";
import { uiSettings } from "./settings";
import { installAnalytics } from "./shell/analytics";
import { elementNotifier } from "./shell/notifier";
import { setOverlayContext } from "./shell/overlay";
import { startLanguage } from "./shell/startLanguage";
import { startWorkersSetting } from "./shell/workersSetting";
import { startWebApp } from "./shell/webApp";
import "./shell/global.css";

setNotifier(elementNotifier);
setCatalogue(catalogueFromJson(catalogueExport()));
if (uiSettings.pictureTemplate) {
  configureSettings({ artifactPictureTemplate: uiSettings.pictureTemplate.replaceAll("{path}", "artifact/{set}/{slot}") });
}
startWorkersSetting(data.pageStorage);
void startDataLayer().catch((e: unknown) => console.error("storage start-up failed:", e));
installAnalytics();

void startLanguage(data.pageStorage).then(() => {
  const app = createApp(App).use(ElementPlus).use(createAppRouter());
  setOverlayContext(app._context);
  app.mount("#app");
  // After the language: the new-build notice is shown in it.
  if (WEB_BUILD) void startWebApp();
});
