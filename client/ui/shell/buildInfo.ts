// Build-time facts shown by the shell: the version is the program's own, set by the build.
declare const __ZELO_VERSION__: string;

export const BUILD_INFO = {
  productName: "Zelo",
  version: __ZELO_VERSION__,
} as const;
