import { describe, expect, it } from "vitest";
import { clampPage, pageSlice } from "../../ui/pages/artifacts/listPages";

const list = Array.from({ length: 95 }, (_, i) => i);

describe("artifact list pages", () => {
  it.each([
    [1, 0, 40],
    [3, 80, 95],
    [4, 80, 95], // past the end: the last page
    [0, 0, 40],
  ])("page %i shows entries %i to %i", (page, from, to) => {
    expect(pageSlice(list, page)).toEqual(list.slice(from, to));
  });

  it.each([
    [3, 95, 3],
    [3, 80, 2], // the last page emptied: one back
    [2, 0, 1],
  ])("page %i of %i entries stays page %i", (page, total, expected) => {
    expect(clampPage(page, total)).toBe(expected);
  });
});
