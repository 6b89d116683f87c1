import { ElLoading } from "element-plus";

/** Run `work` behind a full-window blocking overlay with a text; the overlay closes however it ends. */
export async function withOverlay<T>(text: string, work: () => Promise<T> | T): Promise<T> {
  const overlay = ElLoading.service({ fullscreen: true, lock: true, text });
  try {
    return await work();
  } finally {
    overlay.close();
  }
}
