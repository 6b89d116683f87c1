// The formula language's colouring in the code editor: a one-state tokenizer
// and the theme that colours its classes. Colouring never changes what runs.
import type { languages, editor } from "monaco-editor/editor/editor.api.js";

export const LANGUAGE_ID = "zeloDSL";
export const THEME_ID = "myTheme";

// Tried in this order of alternatives, unanchored at word ends, as the
// language has always been coloured ("crit0" shows as "crit" and "0").
export const PROPERTY_WORDS = [
  "normal", "transformative", "electro_charged", "swirl_cryo", "swirl_pyro", "swirl_hydro",
  "swirl_electro", "overload", "shatter", "superconduct", "super_conduct", "spread", "aggravate",
  "bloom", "hyperbloom", "burgeon", "burning", "expect", "expectation", "critical", "crit",
  "non_critical", "non_crit", "recharge", "em", "atk", "def", "hp", "crit0",
  // Longer words first: "lunar_charged_strike" before "lunar_charged".
  "lunar_charged_strike", "lunar_charged", "lunar_crystallize_strike", "lunar_crystallize", "moonsign",
  "secret_rite", "level",
] as const;

export const GLOBAL_WORDS = ["print", "min", "max", "type"] as const;

/** The tokenizer: rules tried in order at the current position, the first match giving the class. */
export function zeloLanguage(characterNames: readonly string[]): languages.IMonarchLanguage {
  return {
    characters: [...characterNames],
    tokenizer: {
      root: [
        [/prop|dmg/, "keyword"],
        [/\d+(\.\d+)?/, "number"],
        [new RegExp(PROPERTY_WORDS.join("|")), "prop"],
        [new RegExp(GLOBAL_WORDS.join("|")), "global"],
        [/[a-zA-Z]\w*/, { cases: { "@characters": "characters", "@default": "identifier" } }],
        [/\/\/.*/, "comment"],
      ],
    },
  };
}

export const ZELO_THEME: editor.IStandaloneThemeData = {
  base: "vs-dark",
  inherit: true,
  rules: [
    { token: "keyword", foreground: "FFA500" },
    { token: "number", foreground: "7A9EC2" },
    { token: "prop", foreground: "9E7BB0" },
    { token: "global", foreground: "A5C261" },
    { token: "characters", foreground: "99ff00" },
    { token: "identifier", foreground: "D3D3D3" },
  ],
  colors: { "editor.foreground": "#CCCCCC" },
};

export const DEFAULT_PROGRAM = [
  "dmg a = Amber.transformative",
  "overload = a.overload",
  "e = a.electro_charged",
  "result = overload * 10 + e * 8",
  "print(result)",
].join("\n");
