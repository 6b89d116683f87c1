// Background colours of pictures and their drawn placeholders.
export const RARITY_COLORS: Readonly<Record<number, string>> = {
  1: "rgb(125,127,131)",
  2: "rgb(108,168,139)",
  3: "rgb(86,155,175)",
  4: "rgb(177,135,195)",
  5: "rgb(211,159,81)",
};

export const ELEMENT_COLORS: Readonly<Record<string, string>> = {
  Pyro: "#e2583e",
  Hydro: "#4cc2f1",
  Anemo: "#74c2a8",
  Electro: "#b380ff",
  Dendro: "#a5c83b",
  Cryo: "#9fd6e3",
  Geo: "#fab632",
  Physical: "#9a9a9a",
};

export function rarityColor(star: number): string {
  return RARITY_COLORS[star] ?? RARITY_COLORS[1]!;
}

export function elementColor(element: string): string {
  return ELEMENT_COLORS[element] ?? ELEMENT_COLORS.Physical!;
}

/** What a missing picture shows: the first character of a Chinese name, the initials of up to two words otherwise. */
export function initials(name: string): string {
  const s = name.trim();
  if (s === "") return "?";
  const first = [...s][0]!;
  if (/[\u3040-\u30ff\u3400-\u9fff]/.test(first)) return first;
  const words = s.split(/[\s\-·'’]+/).filter((w) => w !== "");
  // Small joining words ("of", "the") carry no initial when capitalised words are there.
  const capitalised = words.filter((w) => /^\p{Lu}/u.test(w));
  return (capitalised.length > 0 ? capitalised : words)
    .slice(0, 2)
    .map((w) => [...w][0]!.toUpperCase())
    .join("");
}
