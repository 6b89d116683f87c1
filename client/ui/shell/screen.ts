import { computed, ref } from "vue";

export const SMALL_UP_PX = 768;
export const MEDIUM_UP_PX = 992;

const width = ref(typeof window === "undefined" ? 1280 : window.innerWidth);
if (typeof window !== "undefined") {
  window.addEventListener("resize", () => {
    width.value = window.innerWidth;
  });
}

/** Window width classes the pages size their dialogs and controls by. */
export const screen = {
  width,
  smUp: computed(() => width.value >= SMALL_UP_PX),
  mdUp: computed(() => width.value >= MEDIUM_UP_PX),
};

/** Whether a user-agent text names a phone or tablet. */
export function isMobileOrTablet(userAgent: string): boolean {
  return /Mobi|Android|iPhone|iPad|iPod|Tablet|Silk|Kindle|PlayBook|BlackBerry|Opera Mini|IEMobile/i.test(userAgent);
}

/** True when the runtime is no phone or tablet (the scan button needs a desktop). */
export const isDesktop = typeof navigator === "undefined" ? true : !isMobileOrTablet(navigator.userAgent);
