// The web app manifest: what a browser needs to offer Zelo as an installed
// app. Every address is relative to the manifest, so the build works at any
// path of any host.

/** The icons, drawn from the desktop icon by web/icons.sh. */
export const ICON_SIZES = [192, 512] as const;

export const iconFile = (size: number): string => `icons/zelo-${size}.png`;

/** The icon's dark blue ground, for the title bar of the installed app. */
export const THEME_COLOR = "#21466b";
/** The page's own background, shown while the app starts. */
export const BACKGROUND_COLOR = "#ffffff";

export function webManifest(): Record<string, unknown> {
  return {
    id: "./",
    name: "Zelo",
    short_name: "Zelo",
    description: "Artifact optimiser and damage calculator that keeps your collection on your device",
    start_url: "./",
    scope: "./",
    display: "standalone",
    theme_color: THEME_COLOR,
    background_color: BACKGROUND_COLOR,
    icons: ICON_SIZES.map((size) => ({ src: iconFile(size), sizes: `${size}x${size}`, type: "image/png", purpose: "any" })),
  };
}
