// The editor's feature modules ship without type declarations; they are
// imported only for their registration.
declare module "monaco-editor/editor/contrib/*";
