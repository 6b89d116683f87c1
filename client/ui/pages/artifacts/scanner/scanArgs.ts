/** The options form of the scanner dialog. */
export interface ScanOptions {
  "min-level": number;
  "min-star": number;
  number: number;
}

export const DEFAULT_SCAN_OPTIONS: Readonly<ScanOptions> = { "min-level": 0, "min-star": 5, number: 0 };

const ORDER: (keyof ScanOptions)[] = ["min-level", "min-star", "number"];

/** "--name value " for every option that is not 0, in the fixed order. */
export function scanArgv(options: ScanOptions): string {
  return ORDER.map((k) => [k, Number(options[k])] as const)
    .filter(([, v]) => Number.isFinite(v) && v !== 0)
    .map(([k, v]) => `--${k} ${v} `)
    .join("");
}
