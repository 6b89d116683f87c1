// The navigation menu, in order: single entries and collapsible groups.
export interface MenuEntry {
  /** Text key in the `nav` section. */
  text: string;
  path: string;
  /** The account entry also shows the current account's name. */
  withAccount?: boolean;
}

export interface MenuGroup {
  text: string;
  id: string;
  items: (MenuEntry | MenuGroup)[];
}

export type MenuItem = MenuEntry | MenuGroup;

export function isGroup(item: MenuItem): item is MenuGroup {
  return "items" in item;
}

export const MENU: readonly MenuItem[] = [
  { text: "home", path: "/intro" },
  { text: "setup", path: "/setup" },
  { text: "account", path: "/account", withAccount: true },
  {
    text: "repo",
    id: "repo",
    items: [
      { text: "artifact", path: "/artifacts" },
      { text: "artifactGroup", path: "/artifacts-kumi" },
      { text: "preset", path: "/presets" },
    ],
  },
  {
    text: "computation",
    id: "computation",
    items: [
      { text: "calculator", path: "/calculate" },
      { text: "teamOptimize", path: "/team-optimization" },
      { text: "potential", path: "/potential" },
      { text: "bestSet", path: "/best-set" },
      { text: "db", path: "/character" },
    ],
  },
  { text: "other", id: "other", items: [{ text: "playground", path: "/playground" }] },
  {
    text: "about",
    id: "about",
    items: [
      { text: "help", id: "help", items: [{ text: "exportTools", path: "/help/export-tools" }] },
      { text: "links", path: "/tomodachi" },
    ],
  },
];

/** Every path the menu leads to, in menu order. */
export function menuPaths(items: readonly MenuItem[] = MENU): string[] {
  return items.flatMap((i) => (isGroup(i) ? menuPaths(i.items) : [i.path]));
}
