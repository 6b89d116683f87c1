import { importArtifactsInSlices } from "../../../../data/artifact/importArtifacts";
import { data } from "../../../../data/dataLayer";
import { uiSettings } from "../../../settings";
import { browserRuntime, ScannerControlClient } from "./controlClient";
import { createScanSession } from "./scanSession";

/** The interface's one scanner session: its authorised connection outlives the dialog. */
export const scanSession = createScanSession({
  client: new ScannerControlClient(browserRuntime(() => uiSettings.pluginSigningService)),
  // A scan holds thousands of artifacts: merged between frames, as a file is.
  importResult: async (result, deleteUnseen, backup) => void (await importArtifactsInSlices(data, result, deleteUnseen, backup)),
  gameTitles: { zh: uiSettings.gameTitleZh, en: uiSettings.gameTitleEn },
  log: (line) => console.log(line),
  setTimer: (fn, ms) => setTimeout(fn, ms),
  clearTimer: (h) => clearTimeout(h as ReturnType<typeof setTimeout>),
});

/** The runtime reports an old Windows ("NT 6"), which the scanner does not support. */
export const oldOperatingSystem = typeof navigator !== "undefined" && navigator.userAgent.includes("NT 6");
