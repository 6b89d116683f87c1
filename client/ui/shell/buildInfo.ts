// Build-time facts shown by the shell.
export const BUILD_INFO = {
  productName: "Zelo",
  version: "5.30.0",
  revision: "ca32cf5",
  buildDate: "2025/7/13",
} as const;
