// The cell where the shares of one search meet: it only rises, answers the
// best value any share brought, and keeps values exactly.
import { describe, expect, it } from "vitest";
import { exchangeAt, isMeetingPoint, newMeetingPoint } from "../../../data/workers/meetingPoint";

describe("meeting point", () => {
  it("starts empty, only rises and answers the best value brought so far", () => {
    const cell = newMeetingPoint()!;
    expect(isMeetingPoint(cell)).toBe(true);
    const steps: [number, number][] = [
      [-Infinity, -Infinity], // a share with nothing yet learns nothing
      [-3.5, -3.5], // a negative value is a value
      [21984.512345678901, 21984.512345678901], // kept to the last bit
      [100, 21984.512345678901], // a lower value does not lower it
      [21984.512345678901, 21984.512345678901],
      [NaN, 21984.512345678901], // nothing that is not a value gets in
      [23443.0, 23443.0],
    ];
    for (const [mine, answer] of steps) expect(exchangeAt(cell, mine)).toBe(answer);
  });

  it("is shared by every holder of the cell", () => {
    const cell = newMeetingPoint()!;
    const copy = structuredClone(cell);
    exchangeAt(copy, 7);
    expect(exchangeAt(cell, 1)).toBe(7);
  });

  it("is refused when it is not an eight-byte shared cell", () => {
    for (const v of [new ArrayBuffer(8), new SharedArrayBuffer(16), 8, null]) expect(isMeetingPoint(v)).toBe(false);
  });
});
