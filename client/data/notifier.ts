// The data layer reports to the user only through this interface; the
// interface shell installs an implementation backed by its component kit.
export interface Notifier {
  error(message: string): void;
  warning(message: string): void;
  success(message: string): void;
  /** A transient notification with a title, shown for `durationMs`. */
  notify(title: string, message: string, durationMs: number): void;
  /** A confirmation box; resolves true on confirmation, false on cancel. */
  confirm(message: string, options: ConfirmOptions): Promise<boolean>;
}

export interface ConfirmOptions {
  title: string;
  confirmText: string;
  cancelText: string;
  kind: "warning" | "info";
}

/** Until the shell installs its own, messages go to the diagnostic console and confirmations are refused. */
const consoleNotifier: Notifier = {
  error: (m) => console.error(m),
  warning: (m) => console.warn(m),
  success: (m) => console.info(m),
  notify: (t, m) => console.info(`${t}: ${m}`),
  confirm: async () => false,
};

let current: Notifier = consoleNotifier;

export function setNotifier(n: Notifier): void {
  current = n;
}

export function notifier(): Notifier {
  return current;
}
