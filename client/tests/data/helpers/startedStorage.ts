import { afterEach } from "vitest";
import { startStorage } from "../../../data/account/startStorage";
import { settle, testContext } from "./context";
import { recordNotifications } from "./recordingNotifier";

/**
 * For a test file whose cases start the storage of a fresh context: returns the function that
 * starts one (notifications recorded), and stops its savers after each case.
 */
export function startedStorage() {
  let stop: (() => void) | undefined;
  afterEach(() => stop?.());
  return async () => {
    const rec = recordNotifications();
    const t = testContext();
    stop = await startStorage(t.ctx);
    await settle(t.ctx);
    return { ...t, rec };
  };
}
