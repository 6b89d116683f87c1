/** The program's version from the top CMakeLists.txt. */
export function programVersion(root?: URL): string;
