/** The oldest plug-in this dialog can drive. */
export const MIN_PLUGIN_VERSION = "1.2.5";

/**
 * Dotted versions compared field by field; a missing or non-numeric field
 * counts as lower than any number. Negative: a < b.
 */
export function compareVersions(a: string, b: string): number {
  const pa = a.split(".");
  const pb = b.split(".");
  for (let i = 0; i < Math.max(pa.length, pb.length); i++) {
    const x = field(pa[i]);
    const y = field(pb[i]);
    if (x !== y) return x < y ? -1 : 1;
  }
  return 0;
}

function field(s: string | undefined): number {
  if (s === undefined || !/^\d+$/.test(s.trim())) return -1;
  return Number(s);
}
