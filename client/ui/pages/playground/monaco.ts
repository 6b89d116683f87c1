// The code editor, bundled with the program: the editor core, the few editing
// features a short formula needs, and only the editor's own background worker
// (no language services). The formula language and its theme are registered
// once, when this module is first loaded.
import * as monaco from "monaco-editor/editor/editor.api.js";
// The icon font of the find widget and the context menu.
import "monaco-editor/features/codicon/register.js";
import "monaco-editor/editor/contrib/bracketMatching/browser/bracketMatching.js";
import "monaco-editor/editor/contrib/clipboard/browser/clipboard.js";
import "monaco-editor/editor/contrib/comment/browser/comment.js";
import "monaco-editor/editor/contrib/contextmenu/browser/contextmenu.js";
import "monaco-editor/editor/contrib/cursorUndo/browser/cursorUndo.js";
import "monaco-editor/features/find/register.js";
import "monaco-editor/editor/contrib/linesOperations/browser/linesOperations.js";
import "monaco-editor/editor/contrib/multicursor/browser/multicursor.js";
import "monaco-editor/editor/contrib/wordOperations/browser/wordOperations.js";
import EditorWorker from "monaco-editor/editor/editor.worker.js?worker";
import { characterData } from "../../meta";
import { LANGUAGE_ID, THEME_ID, ZELO_THEME, zeloLanguage } from "./zeloLanguage";

type Environment = { getWorker(workerId: string, label: string): Worker };
(globalThis as unknown as { MonacoEnvironment?: Environment }).MonacoEnvironment = {
  getWorker: () => new EditorWorker(),
};

monaco.languages.register({ id: LANGUAGE_ID });
monaco.languages.setMonarchTokensProvider(LANGUAGE_ID, zeloLanguage(Object.keys(characterData)));
// Line comments for the toggle-comment command; the language has only "//".
monaco.languages.setLanguageConfiguration(LANGUAGE_ID, {
  comments: { lineComment: "//" },
  brackets: [["(", ")"], ["{", "}"], ["[", "]"]],
});
monaco.editor.defineTheme(THEME_ID, ZELO_THEME);

export { monaco };
