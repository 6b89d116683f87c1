import { setNotifier, type ConfirmOptions, type Notifier } from "../../../data/notifier";
import { setDiagnosticLog } from "../../../data/log";

export interface Recorded {
  errors: string[];
  warnings: string[];
  successes: string[];
  notes: string[];
  confirms: { message: string; options: ConfirmOptions }[];
  log: string[];
  /** Answer of the next confirmation boxes. */
  answer: boolean;
}

/** Installs a notifier and a diagnostic log that record what they are given. */
export function recordNotifications(): Recorded {
  const r: Recorded = { errors: [], warnings: [], successes: [], notes: [], confirms: [], log: [], answer: true };
  const n: Notifier = {
    error: (m) => r.errors.push(m),
    warning: (m) => r.warnings.push(m),
    success: (m) => r.successes.push(m),
    notify: (t, m) => r.notes.push(`${t}: ${m}`),
    confirm: async (message, options) => {
      r.confirms.push({ message, options });
      return r.answer;
    },
  };
  setNotifier(n);
  const line = (...p: unknown[]) => r.log.push(p.map((x) => (x instanceof Error ? x.message : typeof x === "string" ? x : JSON.stringify(x))).join(" "));
  setDiagnosticLog({ info: line, error: line });
  return r;
}
