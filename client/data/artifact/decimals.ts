/**
 * `value` written with exactly `places` decimals, rounded half up on its
 * shortest decimal form (so 0.0155 and 0.01549999 both give "0.01550", while
 * toFixed would round the binary value 0.0155 = 0.015499999… down).
 */
export function fixedHalfUp(value: number, places = 5): string {
  if (!Number.isFinite(value)) return String(value);
  const negative = value < 0;
  const [mantissa = "0", exp = "0"] = Math.abs(value).toExponential().split("e");
  const [intPart = "0", frac = ""] = mantissa.split(".");
  let digits = intPart + frac;
  // Position of the decimal point within `digits`.
  let point = intPart.length + Number(exp);
  if (point <= 0) {
    digits = "0".repeat(1 - point) + digits;
    point = 1;
  }
  if (digits.length < point) digits += "0".repeat(point - digits.length);
  const keep = point + places;
  digits = digits.padEnd(keep + 1, "0");
  let kept = BigInt(digits.slice(0, keep));
  if (Number(digits[keep]) >= 5) kept += 1n;
  const s = kept.toString().padStart(places + 1, "0");
  const body = places > 0 ? `${s.slice(0, -places)}.${s.slice(-places)}` : s;
  return negative && kept !== 0n ? "-" + body : body;
}
