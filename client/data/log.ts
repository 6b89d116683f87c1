// Diagnostic log: lines meant for developers, never shown to the user.
export interface DiagnosticLog {
  info(...parts: unknown[]): void;
  error(...parts: unknown[]): void;
}

let current: DiagnosticLog = {
  info: (...p) => console.log(...p),
  error: (...p) => console.error(...p),
};

export function setDiagnosticLog(log: DiagnosticLog): void {
  current = log;
}

export function diag(): DiagnosticLog {
  return current;
}
